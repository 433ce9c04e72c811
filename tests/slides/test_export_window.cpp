// The export command on the real window with fakes: the written files, the questions, the mended
// faults, the abort and the failure report.
#include "platform/TextFile.h"
#include "slides/ExportQuestions.h"
#include "slides/SlideFiles.h"
#include "support/WindowFixture.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

using namespace kelvano;
using namespace kelvano::test;

namespace {

// Tests read panel 1 for the state message and panel 2 for the progress count.
QString panel(Window& w, int n) { return w.form->StatusBar1->Panels(n)->text(); }

// A missing file gives a marker that names the path instead of empty bytes, so a failed comparison
// shows which file was absent.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing " + path.toUtf8() + ">");
}

// A page as it must be on disk: its lines, each ended by CR LF, ASCII only.
QByteArray page(const QStringList& lines) { return toAsciiHtml(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")); }

// The style block every generated page carries in its head, right after the title.
const QStringList kStyle{
    "<style type=text/css>",
    "<!--",
    "A:link {font-family: verdana; color: Silver; text-decoration: underline;}",
    "A:visited {font-family: verdana;color: DarkGray; text-decoration: underline;}",
    "A:active {font-family: verdana;color: Lime; text-decoration: none;}",
    "A:hover {font-family: verdana;color: Lime; text-decoration: underline;}",
    "//-->",
    "</style>"};

// The expected start of slide and album pages: a generator comment, a blank line, html, head, the
// title and the style block, thirteen lines in all.
QStringList head(const QString& title) {
    return QStringList{"<!-- autom. erzeugt vom Programm Kelvano -->", "", "<html>", "<head>", "<title>" + title + "</title>"} +
           kStyle;
}

// The expected slide page body: the picture linked to itself by its encoded url, a footer with the
// name and 'Seite i/n', and links to the first page, previous, start page 000, next, last and the
// first album page. The caller passes prev, next and last, so each test spells out the wraparound
// it expects.
QStringList slideBody(const QString& name, const QString& url, int i, int n, const QString& prev, const QString& next,
                      const QString& last) {
    return {"</head>",
            "<body bgcolor=white text=Silver link=White vlink=Teal alink=Lime>",
            "<table align=CENTER valign=MIDDLE>",
            "<tr>",
            "<td height=100% colspan=3><a href=\"" + url + "\"><img src=\"" + url + "\" width=640 height=480 alt=\"" + name +
                "\" border=0></a></td>",
            "</tr>",
            "<tr>",
            "<td><font face=Arial size=1>&copy; 2026 Kelvano</font></td>",
            "<td align=CENTER><font color=DarkGray face=Arial size=1><b>" + name +
                "&nbsp;&nbsp; Seite: <font color=lime>" + QString::number(i) + "</font>/" + QString::number(n) +
                "</b></font></td>",
            "<td align=RIGHT>",
            "<font face=Arial size=3>",
            "<b><a title=Anfang href=diashow001.htm>|< </a>&nbsp;&nbsp;",
            "<a title=R&uuml;ckw&auml;rts href=" + prev + ">< </a>&nbsp;&nbsp;",
            "<a title=Startseite href=diashow000.htm> o</a>&nbsp;&nbsp;",
            "<a title=Vorw&auml;rts href=" + next + "> ></a>&nbsp;&nbsp;",
            "<a title=Ende href=" + last + "> >|</a>&nbsp;&nbsp;",
            "<a title=Album href=album001.htm> Album</a>",
            "</b></font>",
            "</tr>",
            "</table>",
            "</body>",
            "</html>"};
}

// The expected album page body: the thumbnails in one cell, 'Seite k/pages', the navigation lines
// the caller passes (empty for a single album page), and a link back to the first slide page.
QStringList albumBody(const QStringList& thumbnails, int k, int pages, const QStringList& navigation) {
    return QStringList{"</head>",
                       "<body bgcolor=white text=Silver link=Black vlink=Teal alink=Lime>",
                       "<font face=Arial>",
                       "<center><h1>Album</h1></center>",
                       "<table align=CENTER valign=MIDDLE>",
                       "<tr>",
                       "<td height=100% colspan=3>"} +
           thumbnails +
           QStringList{"</td>",
                       "</tr>",
                       "<tr>",
                       "<td><font face=Arial size=1>&copy; 2026 Kelvano</font></td>",
                       "<td align=CENTER><font color=DarkGray face=Arial size=1><b>&nbsp;&nbsp; Seite: <font color=lime>" +
                           QString::number(k) + "</font>/" + QString::number(pages) + "</b></font></td>",
                       "<td align=CENTER>",
                       "<font face=Arial size=3>"} +
           navigation +
           QStringList{"<a title=Album href=diashow001.htm> Diashow</a>", "</b></font>", "</td>", "</tr>", "</table>",
                       "</font>", "</body>", "</html>"};
}

// The expected thumbnail for a name that needs no escaping, where href, src and alt all carry the
// same text.
QString thumb(const QString& name) {
    return "<a href=\"" + name + "\"><img src=\"" + name + "\" width=120 height=80 alt=\"" + name + "\" border=0></a>";
}

// The drive of every folder is what the test says it is.
int g_driveType = slides::drive::Fixed;
// The probe lambda captures nothing and reads g_driveType each time it is called, so a second
// instance changes the answer of an installed probe. The destructor removes the probe.
class DriveType {
public:
    explicit DriveType(int type) {
        g_driveType = type;
        slides::setDriveTypeProbe([](const QString&) { return g_driveType; });
    }
    ~DriveType() { slides::setDriveTypeProbe(nullptr); }
};

// A window whose slide folder holds `names` (pictures as JPEG bytes, others as text), read already.
struct ExportFixture {
    // Members are built in declaration order, so the locale and the drive probe are in place
    // before the window is built.
    GermanLocale german;
    DriveType drive{slides::drive::Fixed};
    Window w;
    QString source;
    // prepare goes to the window's constructor, so settings are set before the constructor body
    // below runs.
    explicit ExportFixture(const QStringList& names, const std::function<void(SettingsStore&)>& prepare = {})
        : w(prepare) {
        const QByteArray jpeg = pictureBytes("JPG", QSize(16, 12));
        for (const QString& name : names)
            w.sandbox.file(QStringLiteral("Bilder/") + name, name.endsWith(QStringLiteral(".txt")) ? QByteArray("Notiz") : jpeg);
        source = w.sandbox.root.path() + QStringLiteral("/Bilder/");
        // DiashowOrdner is given a file inside the folder, Diashoweinlesen then reads the slide
        // list, and any messages from that reading are cleared so tests count only the export's
        // messages.
        w.settings().write(keys::DiashowOrdner, source + names.first());
        w.form->Diashoweinlesen();
        w.dialogs.messages.clear();
    }
    // 13 December 2026, 9:00:00, a Sunday (the fake clock's time).
    QString exportFolder() const { return source + QStringLiteral("Diashow  So 13-12-2026 09.00.00"); }
    QString out(const QString& name) const { return exportFolder() + u'/' + name; }
    // Answers queued before run are used first, so the answers to any earlier questions must be
    // queued before calling it.
    void run(MsgAnswer answer) {
        w.dialogs.answers.enqueue(answer);
        w.form->mnu(QStringLiteral("mnuExport"))->trigger();
    }
};

// Every href and src of every page names a file of the folder.
QStringList brokenLinks(const QString& folder) {
    // Collects every href or src, quoted or bare, decodes its percent escapes and reports 'page ->
    // target' when the folder has no such file.
    QStringList broken;
    const QRegularExpression link(QStringLiteral("(?:href|src)=(?:\"([^\"]*)\"|([^\\s>]+))"));
    QDirIterator pages(folder, {QStringLiteral("*.htm")}, QDir::Files);
    while (pages.hasNext()) {
        const QString path = pages.next();
        // Pages hold only ASCII bytes, so reading them as Latin-1 keeps them intact.
        const QString text = QString::fromLatin1(readAll(path));
        for (const QRegularExpressionMatch& m : link.globalMatch(text)) {
            const QString target = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
            // Decoding to UTF-8 lets encoded names with umlauts match the files on disk exactly.
            const QString file = QUrl::fromPercentEncoding(target.toLatin1());
            if (!QFileInfo(folder + u'/' + file).isFile()) broken << pages.fileName() + QStringLiteral(" -> ") + target;
        }
    }
    return broken;
}

}  // namespace

// One picture answered with Ja gives the start page 000, one slide page whose links all point to
// itself, one album page with no navigation, a byte-identical copy of the picture and the
// information file: five files in all.
TEST(Export, OnePictureWholeFiles) {
    ExportFixture f({QStringLiteral("Rose.JPG")});
    f.run(MsgAnswer::Yes);

    EXPECT_EQ(readAll(f.out("diashow000.htm")),
              page({"<!-- autom. erzeugt vom Programm Kelvano -->", "", "<html>", "<head>", "<title>Stopp Kelvano</title>",
                    "</head>", "<body>",
                    "<center><p>&nbsp</p><font face=arial><h1><a title=Diashow_Anfang href=diashow001.htm>Diashow</a></h1>"
                    "</font></center>",
                    "</body>", "</html>"}));
    EXPECT_EQ(readAll(f.out("diashow001.htm")),
              page(head("Rose.JPG") + slideBody("Rose.JPG", "Rose.JPG", 1, 1, "diashow001.htm", "diashow001.htm",
                                                "diashow001.htm")));
    EXPECT_EQ(readAll(f.out("album001.htm")), page(head("Rose.JPG") + albumBody({thumb("Rose.JPG")}, 1, 1, {})));
    EXPECT_EQ(readAll(f.out("Rose.JPG")), readAll(f.source + "Rose.JPG"));

    // The information file's name holds the source path with each slash turned into an underscore.
    const QString info = f.out("Diashow aus " + QString(f.source).replace(u'/', u'_') + ".txt");
    QByteArray expected;
    // The information file is expected in Windows-1252, not as ASCII HTML, with CR LF after every
    // line including the last.
    ASSERT_TRUE(toWindows1252(QStringList{"Info: ", "Diashow erstellt am: 13.12.26", "Kelvano©2026, Kelvano-Werkstatt", "",
                                          "Ursprungsordner: ", f.source, "", "Zielordner: ", f.exportFolder(), "",
                                          "Diashow-Seiten: 1", "",
                                          "Dieser Ordner enthält gesammelte Kopien und kann gelöscht werden.", ""}
                                  .join(QStringLiteral("\r\n")),
                              expected));
    EXPECT_EQ(readAll(info), expected);
    EXPECT_EQ(QDir(f.exportFolder()).entryList(QDir::Files).size(), 5);

    // The album is remembered, shown and its folder opened; the caption names it.
    EXPECT_EQ(f.w.settings().read(sections::MerkListe, u"Recent1", u""), f.out("album001.htm"));
    ASSERT_NE(f.w.html, nullptr);
    EXPECT_EQ(f.w.html->navigations.last(), f.out("album001.htm"));
    ASSERT_EQ(f.w.shell.calls.size(), 1);
    EXPECT_EQ(f.w.shell.calls.first().url, QUrl::fromLocalFile(f.exportFolder()));
    EXPECT_EQ(f.w.form->windowTitle(), "Siehe ? - " + f.exportFolder());
    EXPECT_FALSE(f.w.form->Timer1->isActive());
    EXPECT_EQ(panel(f.w, 2), QStringLiteral("gespeichert 1/1"));
}

// 120 pictures give 120 slide pages and 120 divided by 50, rounded up, that is 3 album pages
// holding 50, 50 and 20 thumbnails. Each album page's title is the name of its last thumbnail.
TEST(Export, HundredTwentyPicturesInThreeAlbumPages) {
    QStringList names;
    for (int i = 1; i <= 120; ++i) names << QStringLiteral("Bild%1.jpg").arg(i, 3, 10, QChar(u'0'));
    ExportFixture f(names);
    f.run(MsgAnswer::Yes);

    ASSERT_EQ(f.w.dialogs.messages.size(), 1);
    EXPECT_TRUE(f.w.dialogs.messages.first().text.contains(QStringLiteral("\r\nDiashow-Seiten: 120\r\n")));
    for (int i = 1; i <= 120; ++i) {
        EXPECT_TRUE(QFileInfo::exists(f.out(QStringLiteral("diashow%1.htm").arg(i, 3, 10, QChar(u'0'))))) << i;
        EXPECT_TRUE(QFileInfo::exists(f.out(names[i - 1]))) << i;
    }
    EXPECT_FALSE(QFileInfo::exists(f.out("diashow121.htm")));
    EXPECT_FALSE(QFileInfo::exists(f.out("album004.htm")));

    // The last slide page points back to 119 and forward, wrapping, to 001.
    EXPECT_EQ(readAll(f.out("diashow120.htm")),
              page(head("Bild120.jpg") + slideBody("Bild120.jpg", "Bild120.jpg", 120, 120, "diashow119.htm",
                                                   "diashow001.htm", "diashow120.htm")));
    auto thumbs = [&](int from, int to) {
        QStringList t;
        for (int i = from; i <= to; ++i) t << thumb(names[i - 1]);
        return t;
    };
    EXPECT_EQ(readAll(f.out("album001.htm")),
              page(head("Bild050.jpg") + albumBody(thumbs(1, 50), 1, 3,
                                                   {"<b><a title=Anfang href=album001.htm>|< </a>&nbsp;&nbsp;",
                                                    "<a title=R&uuml;ckw&auml;rts href=album003.htm>< </a>&nbsp;&nbsp;",
                                                    "<a title=Vorw&auml;rts href=album002.htm> ></a>&nbsp;&nbsp;",
                                                    "<a title=Ende href=album003.htm> >|</a>&nbsp;&nbsp;"})));
    EXPECT_EQ(readAll(f.out("album003.htm")),
              page(head("Bild120.jpg") + albumBody(thumbs(101, 120), 3, 3,
                                                   {"<b><a title=Anfang href=album001.htm>|< </a>&nbsp;&nbsp;",
                                                    "<a title=R&uuml;ckw&auml;rts href=album002.htm>< </a>&nbsp;&nbsp;",
                                                    "<a title=Vorw&auml;rts href=album001.htm> ></a>&nbsp;&nbsp;",
                                                    "<a title=Ende href=album003.htm> >|</a>&nbsp;&nbsp;"})));
    // The view shows the last album page written.
    EXPECT_EQ(f.w.html->navigations.last(), f.out("album003.htm"));
    EXPECT_EQ(f.w.form->DiaBilder.size(), 120);  // the list stays as it was
    EXPECT_TRUE(brokenLinks(f.exportFolder()).isEmpty()) << qPrintable(brokenLinks(f.exportFolder()).join(u'\n'));
}

// Each case sets the stored seconds, the stored transition and the checked state of menu item 12
// together. Only the first case gives Refresh and Page-Exit lines and the 'auflösen' wording in
// the question; album pages never carry either line.
TEST(Export, SecondsAndTransitionLines) {
    struct Case {
        const char* seconds;  // nullptr: unset
        const char* transition;
        bool refresh;
        bool pageExit;
    };
    const Case cases[] = {{"5", "12", true, true}, {nullptr, nullptr, false, false}, {"0", "0", false, false}};
    for (const Case& c : cases) {
        ExportFixture f({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")}, [&](SettingsStore& s) {
            if (c.seconds) s.write(keys::Sekunden, QString::fromUtf8(c.seconds));
            if (c.transition) s.write(keys::Bilduebergang, QString::fromUtf8(c.transition));
        });
        f.w.form->mnu(QStringLiteral("mnuBildübergang12"))->setChecked(c.pageExit);
        f.run(MsgAnswer::Yes);
        const QString question = f.w.dialogs.messages.last().text;
        EXPECT_TRUE(question.contains(QStringLiteral("\r\nHTML-Bildübergänge: ") +
                                      (c.pageExit ? QStringLiteral("auflösen") : QStringLiteral("Ohne Einstellung")) + "\r\n"));
        EXPECT_TRUE(question.contains(QStringLiteral("\r\nNächste Seite nach Sekunden: ") +
                                      (c.seconds ? QString::fromUtf8(c.seconds) : QStringLiteral("Ohne Einstellung")) +
                                      "\r\n"));
        const QString first = QString::fromLatin1(readAll(f.out("diashow001.htm")));
        const QString last = QString::fromLatin1(readAll(f.out("diashow003.htm")));
        EXPECT_EQ(first.contains(QStringLiteral("<meta http-equiv=Refresh content=\"5; URL=diashow002.htm\">\r\n")), c.refresh);
        EXPECT_EQ(last.contains(QStringLiteral("<meta http-equiv=Refresh content=\"5; URL=diashow001.htm\">\r\n")), c.refresh);
        // The check on the bare word rules out a Refresh line in any other form.
        EXPECT_EQ(first.contains(QStringLiteral("Refresh")), c.refresh);
        EXPECT_EQ(first.contains(QStringLiteral("<meta http-equiv=Page-Exit content=\"RevealTrans(Duration=2,Transition=12)\">\r\n")),
                  c.pageExit);
        EXPECT_EQ(first.contains(QStringLiteral("Page-Exit")), c.pageExit);
        EXPECT_FALSE(QString::fromLatin1(readAll(f.out("album001.htm"))).contains(QStringLiteral("http-equiv")));
    }
}

// Answer Nein copies every file of the folder and makes a slide page for each, text notes
// included, while the question's Ja line still counts only the single picture. The album's title
// is then the last file, Zettel.txt.
TEST(Export, AnswerNoTakesEveryFileOfTheFolder) {
    ExportFixture f({QStringLiteral("a.jpg"), QStringLiteral("Brief.txt"), QStringLiteral("Zettel.txt")});
    ASSERT_EQ(f.w.form->DiaBilder.size(), 1);
    f.run(MsgAnswer::No);
    EXPECT_TRUE(f.w.dialogs.messages.first().text.contains(QStringLiteral("Ja = NUR die 1 Bilddateien")));
    for (const char* name : {"diashow001.htm", "diashow002.htm", "diashow003.htm", "a.jpg", "Brief.txt", "Zettel.txt"})
        EXPECT_TRUE(QFileInfo::exists(f.out(QString::fromUtf8(name)))) << name;
    EXPECT_EQ(readAll(f.out("Zettel.txt")), QByteArray("Notiz"));
    const QString album = QString::fromLatin1(readAll(f.out("album001.htm")));
    EXPECT_TRUE(album.contains(thumb("Brief.txt")));
    EXPECT_TRUE(album.contains(QStringLiteral("<title>Zettel.txt</title>")));
    EXPECT_EQ(panel(f.w, 2), QStringLiteral("gespeichert 3/3"));
}

// Names with percent, hash, umlauts, quotes and markup must be copied under their own names,
// linked so that decoding finds them, and written only as ASCII, so a raw '<b>' from a name never
// reaches a page.
TEST(Export, NamesThatNeedEscapingStillLink) {
    const QStringList names{QStringLiteral("Rose.JPG"), QStringLiteral("100% #1.jpg"), QStringLiteral("Schöne Grüße & mehr.jpg"),
                            QStringLiteral("Er sagte \"Hallo\".jpg"), QStringLiteral("<b>fett.jpg")};
    ExportFixture f(names);
    f.run(MsgAnswer::Yes);
    for (const QString& name : names) EXPECT_TRUE(QFileInfo::exists(f.out(name))) << qPrintable(name);
    EXPECT_TRUE(brokenLinks(f.exportFolder()).isEmpty()) << qPrintable(brokenLinks(f.exportFolder()).join(u'\n'));
    QDirIterator pages(f.exportFolder(), {QStringLiteral("*.htm")}, QDir::Files);
    while (pages.hasNext()) {
        const QByteArray bytes = readAll(pages.next());
        EXPECT_FALSE(bytes.contains("<b>fett")) << qPrintable(pages.fileName());
        // This relies on char being signed, which makes any byte of 128 or more negative.
        for (char c : bytes) ASSERT_GE(c, 0) << "not ASCII: " << qPrintable(pages.fileName());
    }
    const QString album = QString::fromLatin1(readAll(f.out("album001.htm")));
    EXPECT_TRUE(album.contains(QStringLiteral("alt=\"Sch&#246;ne Gr&#252;&#223;e &amp; mehr.jpg\"")));
    EXPECT_TRUE(album.contains(QStringLiteral("src=\"100%25%20%231.jpg\"")));
    EXPECT_TRUE(album.contains(QStringLiteral("alt=\"Er sagte &quot;Hallo&quot;.jpg\"")));
}

// With the drive reported as CD-ROM, the first question offers saving below the home folder, and
// Cancel creates nothing in either place. With OK and then Ja, the export goes below HOME, and the
// information file is named after the home path.
TEST(Export, ReadOnlyMediumSavesBelowTheHomeFolder) {
    const QByteArray oldHome = qgetenv("HOME");
    ExportFixture f({QStringLiteral("a.jpg")});
    const QString home = f.w.sandbox.root.path() + QStringLiteral("/heim");
    QDir().mkpath(home);
    qputenv("HOME", home.toLocal8Bit());
    // Declared after the fixture, so it is destroyed first; the fixture's own DriveType then
    // removes the probe again.
    const DriveType cd(slides::drive::CdRom);

    // run queues Cancel, which answers the save-elsewhere question, so the export question is
    // never reached.
    f.run(MsgAnswer::Cancel);
    ASSERT_EQ(f.w.dialogs.messages.size(), 1);
    const MessageRequest& q = f.w.dialogs.messages.first();
    EXPECT_EQ(q.title, QStringLiteral("Kelvano - Diashow exportieren"));
    EXPECT_EQ(q.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_TRUE(q.defaultNegative);
    EXPECT_EQ(q.text, QStringLiteral("Lesen von: CD-ROM\r\n\r\nSpeichern nicht möglich.\r\nZum Speichern anderes Laufwerk / "
                                     "Festplatte wählen.\r\n\r\nAlternativ: \r\nUnterordner auf Festplatte speichern?"));
    EXPECT_EQ(QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(f.exportFolder()));

    f.w.dialogs.messages.clear();
    f.w.dialogs.answers.enqueue(MsgAnswer::Ok);
    f.run(MsgAnswer::Yes);
    ASSERT_EQ(f.w.dialogs.messages.size(), 2);
    EXPECT_TRUE(f.w.dialogs.messages.last().text.contains("\r\nOrdner: \r\n" + home + "/\r\n"));
    const QString target = home + QStringLiteral("/Diashow  So 13-12-2026 09.00.00");
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/album001.htm")));
    EXPECT_TRUE(QFileInfo::exists(target + "/Diashow aus " + QString(home + u'/').replace(u'/', u'_') + ".txt"));
    EXPECT_FALSE(QFileInfo::exists(f.exportFolder()));
    qputenv("HOME", oldHome);
}

// When the current slide list belongs to another folder, the command first asks to read the source
// folder again, and Cancel leaves the list untouched. With OK the folder is read again, giving two
// pictures, and exported.
TEST(Export, ListOfAnotherFolderIsReadAgainFirst) {
    ExportFixture f({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    const QString other = f.w.sandbox.file(QStringLiteral("Andere/x.jpg"), pictureBytes("JPG"));
    f.w.form->DiaBilder = QStringList{other};
    f.w.form->mnu(QStringLiteral("mnuExport"))->trigger();  // Cancel
    ASSERT_EQ(f.w.dialogs.messages.size(), 1);
    EXPECT_EQ(f.w.dialogs.messages.first().text,
              "Lesen von: Festplatte\r\n\r\nDiashow zuerst neu einlesen:\r\n\r\nOrdner: \r\n" + f.source + "\r\n");
    EXPECT_EQ(f.w.form->DiaBilder, QStringList{other});

    f.w.dialogs.answers.enqueue(MsgAnswer::Ok);
    f.run(MsgAnswer::Yes);
    EXPECT_EQ(f.w.form->DiaBilder.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(f.out("diashow002.htm")));
}

// A zero-delay timer clears loop.SearchFlag the first time the export lets events run, which stops
// it the way Esc would. The first slide page exists, but no album is written, the recent list,
// view and shell are left alone, and m_exporting is cleared.
TEST(Export, EscStopsItAndKeepsWhatWasWritten) {
    QStringList names;
    for (int i = 1; i <= 120; ++i) names << QStringLiteral("B%1.jpg").arg(i, 3, 10, QChar(u'0'));
    ExportFixture f(names);
    QTimer::singleShot(0, [&] { f.w.form->loop.SearchFlag = false; });
    f.run(MsgAnswer::Yes);
    EXPECT_EQ(panel(f.w, 1), QStringLiteral("Abgebrochen..."));
    EXPECT_TRUE(QFileInfo::exists(f.out("diashow001.htm")));
    EXPECT_FALSE(QFileInfo::exists(f.out("album001.htm")));
    EXPECT_EQ(f.w.settings().read(sections::MerkListe, u"Recent1", u"leer"), QStringLiteral("leer"));
    EXPECT_TRUE(f.w.html == nullptr || f.w.html->navigations.isEmpty());
    EXPECT_TRUE(f.w.shell.calls.isEmpty());
    EXPECT_FALSE(f.w.form->m_exporting);
}

// HOME is a plain file and the drive is CD-ROM, so the export folder would have to be made below a
// file, which fails. Panel 1 then reports the failure and panel 2 shows '?'.
TEST(Export, FailedWritingIsReported) {
    const QByteArray oldHome = qgetenv("HOME");
    ExportFixture f({QStringLiteral("a.jpg")});
    // A home "folder" that is a file: nothing can be created below it.
    const QString home = f.w.sandbox.file(QStringLiteral("keinOrdner"), "x");
    qputenv("HOME", home.toLocal8Bit());
    const DriveType cd(slides::drive::CdRom);
    // OK answers the save-below-home question, and run adds Ja for the export question.
    f.w.dialogs.answers.enqueue(MsgAnswer::Ok);
    f.run(MsgAnswer::Yes);
    EXPECT_EQ(panel(f.w, 1), QStringLiteral("Fehler beim Speichern."));
    EXPECT_EQ(panel(f.w, 2), QStringLiteral("?"));
    qputenv("HOME", oldHome);
}

// With nine entries, each one moves up a slot, the oldest value drops out and the album takes
// Recent9, so the count stays at nine.
TEST(Export, FullRecentListShiftsTheOldest) {
    ExportFixture f({QStringLiteral("a.jpg")});
    for (int n = 1; n <= 9; ++n) f.w.settings().write(sections::MerkListe, QStringLiteral("Recent%1").arg(n), QStringLiteral("/alt/%1.txt").arg(n));
    // Reads the stored entries so that Recentzahl reflects them before the export.
    f.w.form->RecentDateien();
    ASSERT_EQ(f.w.form->Recentzahl, 9);
    f.run(MsgAnswer::Yes);
    EXPECT_EQ(f.w.settings().read(sections::MerkListe, u"Recent9", u""), f.out("album001.htm"));
    EXPECT_EQ(f.w.settings().read(sections::MerkListe, u"Recent1", u""), QStringLiteral("/alt/2.txt"));
    EXPECT_EQ(f.w.form->Recentzahl, 9);
}

// A folder with no pictures still exports. After OK to reading the folder again, the question
// counts 0 pictures, and only the start page and the information file are written. The start page
// then takes the album's place in the recent list and the view.
TEST(Export, FolderWithoutPicturesGivesTheStartPageOnly) {
    ExportFixture f({QStringLiteral("Notiz.txt")});
    ASSERT_TRUE(f.w.form->DiaBilder.isEmpty());
    f.w.dialogs.answers.enqueue(MsgAnswer::Ok);  // read the folder again first
    f.run(MsgAnswer::Yes);
    ASSERT_EQ(f.w.dialogs.messages.size(), 2);
    EXPECT_TRUE(f.w.dialogs.messages.last().text.contains(QStringLiteral("Ja = NUR die 0 Bilddateien")));
    EXPECT_EQ(QDir(f.exportFolder()).entryList(QDir::Files),
              (QStringList{"Diashow aus " + QString(f.source).replace(u'/', u'_') + ".txt", "diashow000.htm"}));
    EXPECT_EQ(f.w.settings().read(sections::MerkListe, u"Recent1", u""), f.out("diashow000.htm"));
    EXPECT_EQ(f.w.html->navigations.last(), f.out("diashow000.htm"));
}
