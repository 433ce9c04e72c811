// The built-in help text and the information text, with real files for the list of sources.
#include "desktop/HelpTexts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kelvano;
using namespace kelvano::help;

namespace {

// A file of `bytes` bytes last changed at `when`.
QString makeFile(const QString& path, qint64 bytes, const QDateTime& when) {
    // The file is written and closed first. The modification time is set only after that, so that
    // the write cannot move it again.
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
    f.close();
    // setFileTime needs an open file, so the file is reopened after the close. The destructor of f
    // closes it again when the function returns.
    EXPECT_TRUE(f.open(QIODevice::ReadWrite));
    EXPECT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    return path;
}

// German gives the weekday abbreviations ("Mo", "So") and '.' as the thousands separator that the
// expectations below rely on.
const QLocale kGerman(QLocale::German, QLocale::Germany);

}  // namespace

// The text is split at CR LF, so any bare LF inside a line would stay in the element and fail the
// comparisons below.
TEST(HelpTexts, FallbackTextIsTheNineteenLinesAndAFinalLineEnd) {
    const QString text = fallbackText(QStringLiteral("/opt/kelvano/Hilfe.htm"));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Nineteen lines and the empty rest after the closing CR LF.
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[0], "Hilfe");
    EXPECT_EQ(lines[2], "Nicht gefunden:");
    EXPECT_EQ(lines[3], "/opt/kelvano/Hilfe.htm");
    EXPECT_EQ(lines[5], "Die Datei Hilfe.htm gelöscht, verschoben oder umbenannt?");
    EXPECT_EQ(lines[9], "Nur-Text :");
    EXPECT_EQ(lines[10], "(*.txt) Einfachste Datei mit Nur-Text. In einem Textprogramm können Sie die Verse mit "
                         "Notizen ergänzen oder eine neue Datei mit einem neuen Thema erstellen. Siehe oben in der "
                         "Menü-Leiste unter Bearbeiten. Ein Vers je Zeile schreiben und die Datei im Format *.txt "
                         "speichern.");
    EXPECT_EQ(lines[11], "Nur-Text ist schneller. Die Dateien zum schnelleren Einlesen möglichst klein halten.");
    EXPECT_EQ(lines[13], "RTF-Text :");
    EXPECT_EQ(lines[14], "(*.rtf) Rich Text Format. Im externen Textprogramm bearbeiten und im Format *.rtf speichern.");
    EXPECT_EQ(lines[16], "HTML-Text :");
    EXPECT_EQ(lines[17], "(*.htm, *.html) HTML-Dokument, Internetseite. Im externen Textprogramm bearbeiten und im "
                         "Format *.htm oder *.html speichern.");
    // These are the blank lines between the blocks. Index 19 is the empty piece after the closing
    // CR LF, and index 18 is the blank line written before it.
    for (int empty : {1, 4, 6, 7, 8, 12, 15, 18, 19}) EXPECT_TRUE(lines[empty].isEmpty()) << empty;
    EXPECT_TRUE(text.endsWith(QStringLiteral("speichern.\r\n\r\n")));
    // With CR LF endings, two line ends in a row read "\r\n\r\n" and never put two LF side by
    // side, so this catches a blank line written with a bare LF.
    EXPECT_FALSE(text.contains(QStringLiteral("\n\n")));
}

TEST(HelpTexts, SizesRoundToKilobytesWithGroupingAndShowBytesWhenThatIsNothing) {
    // Each row is the byte count, then the text expected under German and under the C locale. The
    // kilobyte value is bytes / 1024, rounded. For example, 1536 is 1.5, which rounds to 2, and
    // 2560 is 2.5, which also rounds to 2. Only when the rounded value is 0 are the bytes added in
    // parentheses, so 513 (just over half) already shows "1 KB".
    const std::tuple<qint64, const char*, const char*> cases[] = {
        {0, "0 KB (0 Byte)", "0 KB (0 Byte)"},
        {300, "0 KB (300 Byte)", "0 KB (300 Byte)"},
        // Halves go to the even neighbour, as the program rounds everywhere.
        {512, "0 KB (512 Byte)", "0 KB (512 Byte)"},
        {513, "1 KB", "1 KB"},
        {1536, "2 KB", "2 KB"},
        {2560, "2 KB", "2 KB"},
        {1234 * 1024, "1.234 KB", "1,234 KB"},
        {qint64(5) * 1024 * 1024 * 1024, "5.242.880 KB", "5,242,880 KB"},
    };
    // The same byte count must give the same digits in both locales and differ only in the
    // grouping sign: '.' in German and ',' in C.
    for (const auto& [bytes, german, c] : cases) {
        EXPECT_EQ(sizeText(bytes, kGerman), QString::fromUtf8(german)) << bytes;
        // Grouping also where the locale would leave it out by default.
        EXPECT_EQ(sizeText(bytes, QLocale::c()), QString::fromUtf8(c)) << bytes;
    }
}

// Only the weekday name follows the locale. The date stays dd.MM.yyyy even in English, and the
// seconds are dropped without rounding: 09:05:59 shows as 09:05.
TEST(HelpTexts, ChangeDateHasTheShortWeekdayAndTwoBlanksBeforeTheTime) {
    const QDateTime when(QDate(2026, 12, 13), QTime(9, 5, 59));
    EXPECT_EQ(changeText(when, kGerman), "So 13.12.2026  09:05");
    EXPECT_EQ(changeText(QDateTime(QDate(2003, 2, 14), QTime(23, 0)), QLocale(QLocale::English)), "Fri 14.02.2003  23:00");
}

// sourceLines takes a number, a pair (stored path, default path) and a locale. It gives "N  path",
// CR LF, then four blanks, the size, two blanks and the change date, then CR LF.
TEST(HelpTexts, SourceLinesTakeTheDefaultFileWhenTheStoredOneIsGone) {
    QTemporaryDir dir;
    const QDateTime when(QDate(2025, 3, 3), QTime(14, 30));
    const QString rtf = makeFile(dir.filePath("TIPP_DES_TAGES.RTF"), 300, when);
    const QString txt = makeFile(dir.filePath("eigene Verse.txt"), 3000, when);
    const QString missingDefault = dir.filePath("TIPP_DES_TAGES.HTM");

    // The stored weg.rtf was never created, so the default rtf is listed with its 300 bytes.
    EXPECT_EQ(sourceLines(2, {dir.filePath("weg.rtf"), rtf}, kGerman),
              "2  " + rtf + "\r\n    0 KB (300 Byte)  Mo 03.03.2025  14:30\r\n");
    // The stored file exists and is used, even though the default .TXT was never created. 3000
    // bytes are about 2.93 KB and show as 3 KB.
    EXPECT_EQ(sourceLines(1, {txt, dir.filePath("TIPP_DES_TAGES.TXT")}, kGerman),
              "1  " + txt + "\r\n    3 KB  Mo 03.03.2025  14:30\r\n");
    // Neither the stored file nor the default: the default's path, marked, and six blanks.
    EXPECT_EQ(sourceLines(3, {QString(), missingDefault}, kGerman),
              "3  " + missingDefault + "\r\n    Nicht gefunden!\r\n      \r\n");
    // A folder of that name is no file.
    QDir(dir.path()).mkdir(QStringLiteral("ordner.txt"));
    // A folder with the stored name is passed over just like a missing file, and the default txt
    // takes its place.
    EXPECT_EQ(sourceLines(1, {dir.filePath("ordner.txt"), txt}, kGerman), "1  " + txt + "\r\n    3 KB  Mo 03.03.2025  14:30\r\n");
}

TEST(HelpTexts, InfoTextLineByLine) {
    QTemporaryDir dir;
    const QDateTime when(QDate(2025, 3, 3), QTime(14, 30));
    const QString txt = makeFile(dir.filePath("TIPP_DES_TAGES.TXT"), 300, when);
    const QString rtf = makeFile(dir.filePath("TIPP_DES_TAGES.RTF"), 2048, when);
    InfoInput in;
    in.productName = QStringLiteral("Kelvano");
    in.version = QStringLiteral("2.1.162");
    in.year = 2027;
    in.programFile = QStringLiteral("/opt/kelvano/kelvano");
    in.company = QStringLiteral("Kelvano-Werkstatt");
    in.webAddress = QStringLiteral("www.kelvano.de");
    // The three sources are listed in this order and numbered 1 to 3. The second shows the same
    // fallback as in sourceLines, and the third shows the not-found form.
    in.sources = {SourceLine{txt, txt}, SourceLine{dir.filePath("gone.rtf"), rtf},
                  SourceLine{QString(), dir.filePath("TIPP_DES_TAGES.HTM")}};

    // The sections are joined with bare LF, while the embedded source lines keep their own CR LF
    // endings. 2048 bytes are exactly 2 KB, so no byte count is added.
    const QString expected =
        "Produktname: \nKelvano  V. 2.1.162\n\n"
        "AD, Anno Domini, im Jahre des Herrn, 2027 n. Chr.\n\n"
        "Verzeichnis: \n/opt/kelvano/kelvano\n\n"
        "Copyright © Kelvano-Werkstatt, www.kelvano.de. Alle Rechte vorbehalten.\n\n"
        "Dieses Begrüßungsprogramm begrüßt mit einem zufällig gelosten Wort oder Satz. Mit einem Symbol in Autostart "
        "(Einstellung siehe Menü Bearbeiten) wird dieses Programm mit jedem Computer-Neustart gestartet.\n\n"
        "Beilage: Bibelausschnitte Lutherübersetzung 1912 [LU12]\n\n"
        "Datei, Dateigröße, letzte Änderung: \n"
        "1  " + txt + "\r\n    0 KB (300 Byte)  Mo 03.03.2025  14:30\r\n"
        "2  " + rtf + "\r\n    2 KB  Mo 03.03.2025  14:30\r\n"
        "3  " + dir.filePath("TIPP_DES_TAGES.HTM") + "\r\n    Nicht gefunden!\r\n      \r\n"
        "\n"
        "Tasten: Abbrechen = ESC, Vorwärts = Leertaste, vor/zurück = Pfeiltasten auf Zehnertastatur, Pause = Stopp, "
        "F1 = Hilfe\n";
    EXPECT_EQ(infoText(in, kGerman), expected);

    // A non-empty package name appends a note after the final LF. The note uses CR LF between its
    // lines and has no line end after the file name.
    in.package = QStringLiteral("Beilage_Psalmen_entpacken.exe");
    EXPECT_EQ(infoText(in, kGerman), expected + "\r\nEs ist eine Datei zum Entpacken im Ordner. \r\n"
                                                "Siehe im Menü unter Datei > Öffnen, Dateityp *.exe: \r\n"
                                                "Beilage_Psalmen_entpacken.exe");
}
