/*
 * Builds the two plain texts of the help side: the fallback help page and the designer's
 * information text. infoText adds three source blocks through sourceLines, which looks at the real
 * file and formats its size with sizeText and its last change with changeText. The fallback help
 * ends its lines with CR LF. infoText uses LF for its own lines but CR LF inside the source and
 * package blocks.
 */
#include "desktop/HelpTexts.h"

#include "settings/SettingsStore.h"

#include <QFileInfo>

namespace kelvano::help {

namespace {
const QString CrLf = QStringLiteral("\r\n");
}

QString fallbackText(const QString& helpPath) {
    const QStringList lines{
        QStringLiteral("Hilfe"),
        QString(),
        QStringLiteral("Nicht gefunden:"),
        helpPath,
        QString(),
        QStringLiteral("Die Datei Hilfe.htm gelöscht, verschoben oder umbenannt?"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("Nur-Text :"),
        QStringLiteral("(*.txt) Einfachste Datei mit Nur-Text. In einem Textprogramm können Sie die Verse mit "
                       "Notizen ergänzen oder eine neue Datei mit einem neuen Thema erstellen. Siehe oben in der "
                       "Menü-Leiste unter Bearbeiten. Ein Vers je Zeile schreiben und die Datei im Format *.txt "
                       "speichern."),
        QStringLiteral("Nur-Text ist schneller. Die Dateien zum schnelleren Einlesen möglichst klein halten."),
        QString(),
        QStringLiteral("RTF-Text :"),
        QStringLiteral("(*.rtf) Rich Text Format. Im externen Textprogramm bearbeiten und im Format *.rtf "
                       "speichern."),
        QString(),
        QStringLiteral("HTML-Text :"),
        QStringLiteral("(*.htm, *.html) HTML-Dokument, Internetseite. Im externen Textprogramm bearbeiten und im "
                       "Format *.htm oder *.html speichern."),
        QString(),
    };
    // The last list entry is empty, so with the appended CR LF the text ends in two CR LF.
    return lines.join(CrLf) + CrLf;
}

QString sizeText(qint64 bytes, const QLocale& locale) {
    QLocale grouped = locale;
    // Grouping is forced on even where the passed locale omits it: 1,536,000 bytes are 1500 KB,
    // shown as "1.500 KB" in a German locale.
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    const qint64 kb = roundHalfEven(static_cast<double>(bytes) / 1024.0);
    QString text = grouped.toString(kb) + QStringLiteral(" KB");
    // Only a size that rounds to 0 KB adds the exact count, so 300 bytes give "0 KB (300 Byte)";
    // the byte count itself is not grouped.
    if (kb == 0) text += QStringLiteral(" (%1 Byte)").arg(bytes);
    return text;
}

QString changeText(const QDateTime& when, const QLocale& locale) {
    QString day = locale.standaloneDayName(when.date().dayOfWeek(), QLocale::ShortFormat);
    // A trailing dot on the abbreviated day is dropped. The date and time then follow a fixed
    // pattern, not the locale's.
    if (day.endsWith(u'.')) day.chop(1);
    return day + u' ' + when.toString(QStringLiteral("dd.MM.yyyy  HH:mm"));
}

QString sourceLines(int n, const SourceLine& source, const QLocale& locale) {
    QString path = source.stored;
    // The default path is used whenever the stored one is not a file, which includes an empty
    // stored path.
    if (!QFileInfo(path).isFile()) path = source.defaultPath;
    const QFileInfo file(path);
    QString second = QStringLiteral("    ");
    if (file.isFile()) {
        second += sizeText(file.size(), locale) + QStringLiteral("  ") + changeText(file.lastModified(), locale);
    } else {
        // When neither path is a file, the missing note goes on the first line and the second line
        // holds only blanks.
        path += CrLf + QStringLiteral("    Nicht gefunden!");
        second += QStringLiteral("  ");
    }
    return QString::number(n) + QStringLiteral("  ") + path + CrLf + second + CrLf;
}

QString infoText(const InfoInput& in, const QLocale& locale) {
    QString t;
    t += QStringLiteral("Produktname: \n");
    t += in.productName + QStringLiteral("  V. ") + in.version + QStringLiteral("\n\n");
    t += QStringLiteral("AD, Anno Domini, im Jahre des Herrn, ") + QString::number(in.year) +
         QStringLiteral(" n. Chr.\n\n");
    t += QStringLiteral("Verzeichnis: \n");
    t += in.programFile + QStringLiteral("\n\n");
    t += QStringLiteral("Copyright © ") + in.company + QStringLiteral(", ") + in.webAddress +
         QStringLiteral(". Alle Rechte vorbehalten.\n\n");
    t += QStringLiteral(
        "Dieses Begrüßungsprogramm begrüßt mit einem zufällig gelosten Wort oder Satz. Mit einem Symbol in "
        "Autostart (Einstellung siehe Menü Bearbeiten) wird dieses Programm mit jedem Computer-Neustart "
        "gestartet.\n\n");
    t += QStringLiteral("Beilage: Bibelausschnitte Lutherübersetzung 1912 [LU12]\n\n");
    t += QStringLiteral("Datei, Dateigröße, letzte Änderung: \n");
    for (int n = 1; n <= 3; ++n) t += sourceLines(n, in.sources[n - 1], locale);
    t += u'\n';
    t += QStringLiteral("Tasten: Abbrechen = ESC, Vorwärts = Leertaste, vor/zurück = Pfeiltasten auf "
                        "Zehnertastatur, Pause = Stopp, F1 = Hilfe\n");
    // The package block is added only when a package was found, and it ends without a line break.
    if (!in.package.isEmpty()) {
        t += CrLf + QStringLiteral("Es ist eine Datei zum Entpacken im Ordner. ") + CrLf +
             QStringLiteral("Siehe im Menü unter Datei > Öffnen, Dateityp *.exe: ") + CrLf + in.package;
    }
    return t;
}

}  // namespace kelvano::help
