// The export's names, page pieces, questions and target folder, as pure functions.
#include "slides/AlbumPages.h"
#include "slides/ExportQuestions.h"

#include <gtest/gtest.h>

using namespace kelvano;
using namespace kelvano::slides;

namespace {

const PageCommon kCommon{QStringLiteral("Kelvano"), 2026};

// Pages are built with CR LF line ends, so splitting on CR LF yields exactly their lines.
QStringList pageLines(const QString& page) { return page.split(QStringLiteral("\r\n")); }

// Returns the first line with the given start, or an empty string when none matches, which lets
// tests check that a line is absent.
QString lineStarting(const QString& page, const QString& start) {
    for (const QString& line : pageLines(page))
        if (line.startsWith(start)) return line;
    return {};
}

}  // namespace

// pageNumber pads to three digits and keeps growing past 999 without cutting digits.
// albumPageCount is the slide count divided by 50, rounded up: 50 gives 1, 51 gives 2, 120 gives
// 3, 1000 gives 20, and 0 gives 0.
TEST(AlbumPages, NumbersAndNames) {
    EXPECT_EQ(pageNumber(1), QStringLiteral("001"));
    EXPECT_EQ(pageNumber(42), QStringLiteral("042"));
    EXPECT_EQ(pageNumber(999), QStringLiteral("999"));
    EXPECT_EQ(pageNumber(1000), QStringLiteral("1000"));
    EXPECT_EQ(slidePageName(7), QStringLiteral("diashow007.htm"));
    EXPECT_EQ(albumPageName(12), QStringLiteral("album012.htm"));
    const std::pair<int, int> pages[] = {{0, 0}, {1, 1}, {50, 1}, {51, 2}, {120, 3}, {1000, 20}};
    for (const auto& [slides, albums] : pages) EXPECT_EQ(albumPageCount(slides), albums) << slides;
}

// urlOfName leaves letters, digits and -._~ as they are and percent-encodes the UTF-8 bytes of
// every other character in these cases. A space becomes %20, '%' itself becomes %25, and 'ö'
// becomes its two bytes %C3%B6, so a decoded link names the file exactly.
TEST(AlbumPages, NamesBecomeLinksThatNameTheirFileExactly) {
    const std::pair<const char*, const char*> cases[] = {
        {"Rose.JPG", "Rose.JPG"},
        {"100% #1.jpg", "100%25%20%231.jpg"},
        {"Schöne Grüße & mehr.jpg", "Sch%C3%B6ne%20Gr%C3%BC%C3%9Fe%20%26%20mehr.jpg"},
        {"Er sagte \"Hallo\".jpg", "Er%20sagte%20%22Hallo%22.jpg"},
        {"wer?wie.jpg", "wer%3Fwie.jpg"},
        {"a<b>'c'.bmp", "a%3Cb%3E%27c%27.bmp"},
        {"~_-.wmf", "~_-.wmf"},
        {"x:y;z=1+2.jpg", "x%3Ay%3Bz%3D1%2B2.jpg"},
    };
    for (const auto& [name, url] : cases) EXPECT_EQ(urlOfName(QString::fromUtf8(name)), QString::fromUtf8(url)) << name;
}

// htmlEscape turns <, >, double quote and & into entities. pageBytes adds a final CR LF and writes
// each non-ASCII character as a decimal reference, so 'ü' becomes &#252; and the euro sign becomes
// &#8364;.
TEST(AlbumPages, TextIsEscapedAndWrittenAsAscii) {
    EXPECT_EQ(htmlEscape(u"<b>\"Tom\" & Jerry</b>"), QStringLiteral("&lt;b&gt;&quot;Tom&quot; &amp; Jerry&lt;/b&gt;"));
    EXPECT_EQ(pageBytes(QStringLiteral("Grüße\r\n€")), QByteArray("Gr&#252;&#223;e\r\n&#8364;\r\n"));

    // A file name that contains markup must come out escaped in the title and alt text and
    // percent-encoded in href and src, so no script element reaches the page.
    const QString hostile = QStringLiteral("a\"><script>alert(1)</script> & ü.jpg");
    // From left to right, the values after the name are this page's number, the page count, the
    // transition number and the seconds text.
    const QString page = slidePage(kCommon, {hostile, 1, 1, 0, QStringLiteral("0")});
    EXPECT_FALSE(page.contains(QStringLiteral("<script>")));
    EXPECT_EQ(lineStarting(page, QStringLiteral("<title>")),
              QStringLiteral("<title>a&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt; &amp; ü.jpg</title>"));
    // The title still holds 'ü' as is; the conversion to ASCII happens only in pageBytes.
    EXPECT_EQ(lineStarting(page, QStringLiteral("<td height")),
              QStringLiteral("<td height=100% colspan=3><a href=\"a%22%3E%3Cscript%3Ealert%281%29%3C%2Fscript%3E%20%26%20%C3%BC.jpg\">"
                             "<img src=\"a%22%3E%3Cscript%3Ealert%281%29%3C%2Fscript%3E%20%26%20%C3%BC.jpg\" width=640 height=480 "
                             "alt=\"a&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt; &amp; ü.jpg\" border=0></a></td>"));
    // Thumbnails use a fixed 120 by 80 size, while the slide picture above uses 640 by 480.
    EXPECT_EQ(thumbnailLine(QStringLiteral("Rose.JPG")),
              QStringLiteral("<a href=\"Rose.JPG\"><img src=\"Rose.JPG\" width=120 height=80 alt=\"Rose.JPG\" border=0></a>"));
    // The start page links to the first slide page as it is written.
    EXPECT_TRUE(startPage(kCommon).contains(QStringLiteral("href=diashow001.htm>Diashow</a>")));
}

// In these cases a Page-Exit line appears for transitions 12, 23 and 5 and carries that number,
// and no line appears for 0 or -1. Refresh appears for '5', for ' 7 ' (trimmed to 7) and for '2.5'
// (kept as written). It does not appear for '0', for the unset phrase, or for '5 Sek.' paired with
// transition -1. On page 1 of 3 the Refresh target is page 002.
TEST(AlbumPages, TransitionAndRefreshLines) {
    struct Case {
        int transition;
        const char* seconds;
        bool pageExit;
        const char* refresh;  // the expected Refresh line, or nullptr for none
    };
    const Case cases[] = {
        {0, "Ohne Einstellung", false, nullptr},
        {0, "0", false, nullptr},
        {12, "5", true, "<meta http-equiv=Refresh content=\"5; URL=diashow002.htm\">"},
        {23, " 7 ", true, "<meta http-equiv=Refresh content=\"7; URL=diashow002.htm\">"},
        {-1, "5 Sek.", false, nullptr},
        {5, "2.5", true, "<meta http-equiv=Refresh content=\"2.5; URL=diashow002.htm\">"},
    };
    for (const Case& c : cases) {
        const QString page = slidePage(kCommon, {QStringLiteral("a.jpg"), 1, 3, c.transition, QString::fromUtf8(c.seconds)});
        const QString exit = lineStarting(page, QStringLiteral("<meta http-equiv=Page-Exit"));
        EXPECT_EQ(!exit.isEmpty(), c.pageExit) << c.transition;
        if (c.pageExit) {
            EXPECT_EQ(exit, QStringLiteral("<meta http-equiv=Page-Exit content=\"RevealTrans(Duration=2,Transition=%1)\">")
                                .arg(c.transition));
        }
        EXPECT_EQ(lineStarting(page, QStringLiteral("<meta http-equiv=Refresh")), QString::fromUtf8(c.refresh ? c.refresh : ""))
            << c.seconds;
    }
    // Both lines sit between the style and the end of the head, in this order.
    const QStringList lines = pageLines(slidePage(kCommon, {QStringLiteral("a.jpg"), 3, 3, 6, QStringLiteral("5")}));
    ASSERT_GE(lines.size(), 16);
    EXPECT_EQ(lines[12], QStringLiteral("</style>"));
    EXPECT_EQ(lines[13], QStringLiteral("<meta http-equiv=Page-Exit content=\"RevealTrans(Duration=2,Transition=6)\">"));
    EXPECT_EQ(lines[14], QStringLiteral("<meta http-equiv=Refresh content=\"5; URL=diashow001.htm\">"));
    EXPECT_EQ(lines[15], QStringLiteral("</head>"));
}

// The previous link from the first page and the next link from the last page wrap around: on slide
// page 1 of 3 back goes to 003, and on album page 3 of 3 forward goes to 001. The Ende link names
// the last page.
TEST(AlbumPages, NavigationWrapsAround) {
    const QString first = slidePage(kCommon, {QStringLiteral("a.jpg"), 1, 3, 0, QString()});
    EXPECT_EQ(lineStarting(first, QStringLiteral("<a title=R&uuml;ckw")),
              QStringLiteral("<a title=R&uuml;ckw&auml;rts href=diashow003.htm>< </a>&nbsp;&nbsp;"));
    EXPECT_EQ(lineStarting(first, QStringLiteral("<a title=Vorw")),
              QStringLiteral("<a title=Vorw&auml;rts href=diashow002.htm> ></a>&nbsp;&nbsp;"));
    EXPECT_EQ(lineStarting(first, QStringLiteral("<a title=Ende")),
              QStringLiteral("<a title=Ende href=diashow003.htm> >|</a>&nbsp;&nbsp;"));

    const QString albumFirst = albumPage(kCommon, {}, QStringLiteral("x.jpg"), 1, 3);
    EXPECT_EQ(lineStarting(albumFirst, QStringLiteral("<a title=R&uuml;ckw")),
              QStringLiteral("<a title=R&uuml;ckw&auml;rts href=album003.htm>< </a>&nbsp;&nbsp;"));
    const QString albumLast = albumPage(kCommon, {}, QStringLiteral("x.jpg"), 3, 3);
    EXPECT_EQ(lineStarting(albumLast, QStringLiteral("<a title=Vorw")),
              QStringLiteral("<a title=Vorw&auml;rts href=album001.htm> ></a>&nbsp;&nbsp;"));
    // A single album page has no navigation of its own.
    EXPECT_TRUE(lineStarting(albumPage(kCommon, {}, QStringLiteral("x.jpg"), 1, 1), QStringLiteral("<b><a title=Anfang")).isEmpty());
}

// Only the day name follows the locale (German 'Fr', English 'Fri'). The date and time digits keep
// one fixed order, with dashes in the date and dots in the time, after 'Diashow' and two spaces.
TEST(AlbumPages, FolderAndInformationFile) {
    const QDateTime friday(QDate(2003, 2, 14), QTime(10, 15, 30));
    EXPECT_EQ(exportFolderName(friday, QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("Diashow  Fr 14-02-2003 10.15.30"));
    EXPECT_EQ(exportFolderName(friday, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("Diashow  Fri 14-02-2003 10.15.30"));
    EXPECT_EQ(exportFolderName(QDateTime(QDate(2026, 1, 4), QTime(0, 0, 5)), QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("Diashow  So 04-01-2026 00.00.05"));

    // infoFileName replaces each slash, backslash and colon of the folder with an underscore, so
    // 'c:\' becomes 'c__'.
    EXPECT_EQ(infoFileName(QStringLiteral("/home/anna/Bilder/")), QStringLiteral("Diashow aus _home_anna_Bilder_.txt"));
    EXPECT_EQ(infoFileName(QStringLiteral("c:\\")), QStringLiteral("Diashow aus c__.txt"));
    EXPECT_EQ(infoFileLines(QStringLiteral("14.02.03"), QStringLiteral("Kelvano©2026, Werkstatt"),
                            QStringLiteral("/q/"), QStringLiteral("/q/Diashow  x"), 3),
              (QStringList{"Info: ", "Diashow erstellt am: 14.02.03", "Kelvano©2026, Werkstatt", "", "Ursprungsordner: ",
                           "/q/", "", "Zielordner: ", "/q/Diashow  x", "", "Diashow-Seiten: 3", "",
                           "Dieser Ordner enthält gesammelte Kopien und kann gelöscht werden."}));
}

// The question texts are joined from pieces with CR LF. readingFrom puts 'Lesen von: ' before the
// drive description. exportQuestion fills in the drive, transition name, seconds text, page count,
// source folder and subfolder name, and repeats the count in the Ja line.
TEST(ExportQuestions, Texts) {
    const QString r = readingFrom(driveTypeName(drive::CdRom));
    EXPECT_EQ(cannotSaveQuestion(r),
              QStringLiteral("Lesen von: CD-ROM\r\n\r\nSpeichern nicht möglich.\r\nZum Speichern anderes Laufwerk / "
                             "Festplatte wählen.\r\n\r\nAlternativ: \r\nUnterordner auf Festplatte speichern?"));
    EXPECT_EQ(readAgainQuestion(readingFrom(QStringLiteral("Festplatte")), QStringLiteral("/home/anna/Bilder/")),
              QStringLiteral("Lesen von: Festplatte\r\n\r\nDiashow zuerst neu einlesen:\r\n\r\nOrdner: \r\n/home/anna/Bilder/\r\n"));
    EXPECT_EQ(exportTitle(u"Kelvano"), QStringLiteral("Kelvano - Diashow exportieren"));

    const ExportQuestion q{QStringLiteral("Festplatte"), QStringLiteral("auflösen"), QStringLiteral("Ohne Einstellung"), 120,
                           QStringLiteral("/home/anna/Bilder/"), QStringLiteral("Diashow  Fr 14-02-2003 10.15.30")};
    EXPECT_EQ(exportQuestion(q),
              QStringLiteral("Lesen von: Festplatte\r\n\r\nDiashow mit HTML-Dateien erstellen:\r\n\r\n"
                             "Es werden programmunabhängige, internetfähige Seiten erstellt.\r\n"
                             "[Album001.htm], [Diashow001.htm], ... \r\n"
                             "Einstellungen siehe Menü-Leiste [Bearbeiten] \r\n"
                             "HTML-Bildübergänge: auflösen\r\n"
                             "Nächste Seite nach Sekunden: Ohne Einstellung\r\n"
                             "Diashow-Seiten: 120\r\n\r\n"
                             "Ordner: \r\n/home/anna/Bilder/\r\n"
                             "Unter-Ordner anlegen: \r\nDiashow  Fr 14-02-2003 10.15.30/\r\n\r\n"
                             "Ja = NUR die 120 Bilddateien komplett im neuen Unter-Ordner kopieren?\r\n"
                             "Nein = ALLE Dateien komplett im neuen Unter-Ordner kopieren?\r\n"));
}

// iso9660 and udf count as CD-ROM whether removable or not. nfs4, cifs and fuse.sshfs are Network,
// tmpfs is a RAM disk, ext4 is fixed, a removable vfat is Removable, and an empty name is Other.
// driveTypeName gives an empty text for Unreadable and for unknown numbers.
TEST(ExportQuestions, DriveTypesAndTheTargetFolder) {
    const std::tuple<const char*, bool, int> cases[] = {
        {"iso9660", false, drive::CdRom}, {"udf", true, drive::CdRom},       {"nfs4", false, drive::Network},
        {"cifs", false, drive::Network},  {"fuse.sshfs", false, drive::Network}, {"tmpfs", false, drive::RamDisk},
        {"ext4", false, drive::Fixed},    {"vfat", true, drive::Removable},  {"", false, drive::Other},
    };
    for (const auto& [fs, removable, type] : cases) EXPECT_EQ(driveTypeOf(fs, removable), type) << fs;
    EXPECT_EQ(driveTypeName(drive::Other), QStringLiteral("Unbekannte Laufwerksart"));
    EXPECT_EQ(driveTypeName(drive::Removable), QStringLiteral("Diskette"));
    EXPECT_EQ(driveTypeName(drive::Fixed), QStringLiteral("Festplatte"));
    EXPECT_EQ(driveTypeName(drive::Network), QStringLiteral("Network / Netzwerk"));
    EXPECT_EQ(driveTypeName(drive::RamDisk), QStringLiteral("RAM Disk"));
    EXPECT_EQ(driveTypeName(drive::Unreadable), QString());
    EXPECT_EQ(driveTypeName(9), QString());

    // When the second argument is true, the base becomes the home folder with a trailing slash
    // added. Otherwise the source folder is returned unchanged.
    EXPECT_EQ(targetBaseFolder(QStringLiteral("/media/cdrom/Bilder/"), true, QStringLiteral("/home/anna")),
              QStringLiteral("/home/anna/"));
    EXPECT_EQ(targetBaseFolder(QStringLiteral("/home/anna/Bilder/"), false, QStringLiteral("/home/anna")),
              QStringLiteral("/home/anna/Bilder/"));
    // The information file's name follows the home folder by the same rule.
    EXPECT_EQ(infoFileName(targetBaseFolder(QStringLiteral("/cd/"), true, QStringLiteral("/home/anna"))),
              QStringLiteral("Diashow aus _home_anna_.txt"));
}
