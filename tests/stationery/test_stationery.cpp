// Stationery: the head of a page, which files count, and Hintergrund's choice in the window.
#include "stationery/Stationery.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace kelvano;
using namespace kelvano::test;

namespace {

// Feeds the lines to one StationeryHead in order and returns its text. Each line that addLine
// refuses is appended to unused when a list is given, so a test can see where the head stopped
// taking lines.
QString headOf(const QStringList& lines, bool fromSource = false, QStringList* unused = nullptr) {
    StationeryHead head(fromSource);
    for (const QString& line : lines)
        if (!head.addLine(line) && unused) unused->append(line);
    return head.text();
}

}  // namespace

// Each case lists a page's lines and the head expected from them. Taken lines are joined with
// "\r\n". Where a body tag is found, the head ends with the tag and no line end; without one,
// every line is kept with its line end. Outside source mode, the text behind the tag on its line
// goes before the tag, as "Willkommen" does in the first case. In source mode the head stops right
// after the tag, and "Vers 1" and "Vers 3" are dropped.
TEST(StationeryHead, TableOfPages) {
    const struct {
        const char* name;
        QStringList lines;
        bool fromSource;
        const char* head;
    } cases[] = {
        {"tag followed by text on its line",
         {"<html><head><title>T</title></head>", "<body background=\"b.svg\" text=\"#000080\">Willkommen", "<p>x</p>"},
         false,
         "<html><head><title>T</title></head>\r\nWillkommen\r\n<body background=\"b.svg\" text=\"#000080\">"},
        {"tag broken over two lines is taken whole",
         {"<head></head>", "<body bgcolor=red", " background=\"x.svg\">Text", "more"},
         false,
         "<head></head>\r\nText\r\n<body bgcolor=red\r\n background=\"x.svg\">"},
        {"no body at all", {"<html>", "<p>a</p>"}, false, "<html>\r\n<p>a</p>\r\n"},
        {"upper-case tag", {"<HEAD></HEAD><BODY BGCOLOR=\"#FFFFCC\">"}, false, "<HEAD></HEAD>\r\n<BODY BGCOLOR=\"#FFFFCC\">"},
        {"source itself ends at the tag",
         {"<html><head></head><BODY bgcolor=red><p>Vers 1</p><p>Vers 2</p>", "<p>Vers 3</p>"},
         true,
         "<html><head></head><BODY bgcolor=red>"},
    };
    // The case name goes with any failure, so a broken row can be told from the others.
    for (const auto& c : cases)
        EXPECT_EQ(headOf(c.lines, c.fromSource), QString::fromUtf8(c.head)) << c.name;

    // Once "<body>" has closed the head, addLine refuses both later lines, so both arrive in
    // unused in their order.
    QStringList unused;
    headOf({"<body>", "after", "later"}, false, &unused);
    EXPECT_EQ(unused, (QStringList{"after", "later"}));
}

// With the second argument true, only .htm and .html names holding "Briefpapier" in any case
// count, so the tip page and an .svg do not; with false, any .htm or .html name counts.
// withoutLastElement keeps the trailing slash and gives "/" for a name without one.
TEST(StationeryNames, WhichFilesCount) {
    EXPECT_TRUE(isStationeryName(QStringLiteral("Gruss-Briefpapier-A.htm"), true));
    EXPECT_TRUE(isStationeryName(QStringLiteral("BRIEFPAPIERXL.HTML"), true));
    EXPECT_FALSE(isStationeryName(QStringLiteral("TIPP_DES_TAGES.HTM"), true));
    EXPECT_FALSE(isStationeryName(QStringLiteral("Briefpapier-Rosen.svg"), true));
    EXPECT_TRUE(isStationeryName(QStringLiteral("irgendwas.HTML"), false));
    EXPECT_FALSE(isStationeryName(QStringLiteral("Briefpapier.txt"), false));
    EXPECT_EQ(withoutLastElement(QStringLiteral("/a/b/c.htm")), QStringLiteral("/a/b/"));
    EXPECT_EQ(withoutLastElement(QStringLiteral("Original")), QStringLiteral("/"));
    EXPECT_EQ(letterPattern(u'Q'), QStringLiteral("*briefpapier*Q.htm*"));
}

namespace {

// Each page has its own title, so a test tells by the title which file the head came from; the
// source's body tag has no attributes.
const QByteArray PaperA = "<html><head><title>A</title></head>\r\n<body bgcolor=\"#ffe0e0\">\r\n</body></html>\r\n";
const QByteArray PaperB = "<html><head><title>B</title></head>\r\n<body bgcolor=\"#e0ffe0\">\r\n</body></html>\r\n";
const QByteArray PaperM = "<html><head><title>M</title></head>\r\n<body bgcolor=\"#e0e0ff\">\r\n</body></html>\r\n";
const QByteArray Source = "<html><head><title>Q</title></head>\r\n<body><p>Vers eins</p>\r\n<p>Vers zwei</p>\r\n</body>\r\n</html>\r\n";

// Two of the three pages in the folder have stationery names and Mitte.html has not. The folder
// name holds a space, and folder ends in a slash so a file name can be appended. Buch points at
// the source text.
struct StationeryWindow : Window {
    QString folder, a, b, m, source;
    StationeryWindow() {
        a = sandbox.file(QStringLiteral("Papier Ordner/Gruss-Briefpapier-A.htm"), PaperA);
        b = sandbox.file(QStringLiteral("Papier Ordner/Gruss-Briefpapier-B.htm"), PaperB);
        m = sandbox.file(QStringLiteral("Papier Ordner/Mitte.html"), PaperM);
        folder = QFileInfo(a).absolutePath() + u'/';
        source = sandbox.file(QStringLiteral("Texte/verse.htm"), Source);
        form->Buch = source;
    }
};

}  // namespace

// With the stored page an existing file, Hintergrund takes that file's head into DateiAnfang, up
// to and with its body tag.
TEST(Hintergrund, StoredStationeryGivesItsHead) {
    StationeryWindow w;
    w.settings().write(keys::HtmlBriefpapier, w.m);
    w.form->Hintergrund();
    // The tag's line keeps its line end where the tag was taken out.
    EXPECT_EQ(w.form->pages.DateiAnfang.toStdString(),
              "<html><head><title>M</title></head>\r\n\r\n<body bgcolor=\"#e0e0ff\">");
}

// Both "Original" and a stored path that does not exist fall back to the head of Buch, cut right
// after its body tag. DateiAnfang is cleared each round, so the second round cannot pass on what
// the first left.
TEST(Hintergrund, WithoutStationeryTheSourceFramesItsPages) {
    StationeryWindow w;
    for (const char* stored : {"Original", "/weg/geloescht.htm"}) {
        w.settings().write(keys::HtmlBriefpapier, QString::fromUtf8(stored));
        w.form->pages.DateiAnfang.clear();
        w.form->Hintergrund();
        EXPECT_EQ(w.form->pages.DateiAnfang, QStringLiteral("<html><head><title>Q</title></head>\r\n<body>")) << stored;
    }
    // Neither stationery nor source: the last head stays.
    w.form->Buch = w.sandbox.root.path() + QStringLiteral("/fehlt.htm");
    w.form->pages.DateiAnfang = QStringLiteral("vorher");
    w.form->Hintergrund();
    EXPECT_EQ(w.form->pages.DateiAnfang, QStringLiteral("vorher"));
}

// Each case starts a fresh window, so no queued value or list from an earlier case is left over.
// With automatic change on and StartTipp false, one random value picks the letter: 0.0 gives A,
// 1.5/26 gives B and 16.5/26 gives Q, each value lying halfway into its 1/26 slot.
TEST(Hintergrund, QuickModePicksTheFileOfTheRandomLetter) {
    const struct {
        double r;
        const char* title;
    } cases[] = {{0.0, "A"}, {1.5 / 26.0, "B"}, {16.5 / 26.0, "M"}};  // "Q" has no file: the list entry
    for (const auto& c : cases) {
        StationeryWindow w;
        w.settings().write(keys::HtmlBriefpapier, w.a);
        w.settings().write(keys::BriefpapierwechselAutom, QStringLiteral("1"));
        w.form->StartTipp = false;
        w.form->Briefpapiere = QStringList{w.folder + QStringLiteral("Mitte.html")};
        w.form->BriefpapierIndex = 1;
        w.random.values.enqueue(c.r);
        w.form->Hintergrund();
        EXPECT_TRUE(w.form->pages.DateiAnfang.contains(QStringLiteral("<title>%1</title>").arg(QLatin1String(c.title))))
            << c.title << " " << w.form->pages.DateiAnfang.toStdString();
    }
}

// With StartTipp true and the list naming files in another folder, Hintergrund reads the list
// again from the stored page's folder. The index stays 2, and the head shown is B's, the second of
// the three entries.
TEST(Hintergrund, FullModeReadsTheListWhenItsEntryIsElsewhere) {
    StationeryWindow w;
    w.settings().write(keys::HtmlBriefpapier, w.m);
    w.settings().write(keys::BriefpapierwechselAutom, QStringLiteral("1"));
    w.form->StartTipp = true;
    w.form->Briefpapiere = QStringList{QStringLiteral("/anderswo/x.htm"), QStringLiteral("/anderswo/y.htm")};
    w.form->BriefpapierIndex = 2;
    w.form->Hintergrund();
    // Every "*.htm*" of a folder other than the program folder counts, in name order.
    EXPECT_EQ(w.form->Briefpapiere, (QStringList{w.a, w.b, w.m}));
    EXPECT_EQ(w.form->BriefpapierIndex, 2);
    EXPECT_TRUE(w.form->pages.DateiAnfang.contains(QStringLiteral("<title>B</title>")));
}

// In the program folder only stationery names count, so the tip page is left out. Status bar panel
// 2 shows the count, and wechsellöschen empties the list again.
TEST(Wechselseiteneinlesen, ProgramFolderCountsOnlyStationeryNames) {
    Window w;
    w.sandbox.file(QStringLiteral("program/BriefpapierXL.htm"), PaperA);
    w.sandbox.file(QStringLiteral("program/Herbst-Briefpapier.html"), PaperB);
    w.sandbox.file(QStringLiteral("program/TIPP_DES_TAGES.HTM"), Source);
    w.settings().write(keys::HtmlBriefpapier, QStringLiteral("Original"));
    w.form->Wechselseiteneinlesen();
    const QString program = w.sandbox.programDir + u'/';
    EXPECT_EQ(w.form->Briefpapiere,
              (QStringList{program + QStringLiteral("BriefpapierXL.htm"), program + QStringLiteral("Herbst-Briefpapier.html")}));
    EXPECT_EQ(w.form->StatusBar1->Panels(2)->text(), QStringLiteral("2"));

    w.form->wechsellöschen();
    EXPECT_TRUE(w.form->Briefpapiere.isEmpty());
}

// The stored page's folder holds only a .txt file, so the list stays empty and status bar panel 1
// says nothing was found.
TEST(Wechselseiteneinlesen, EmptyFolderSaysSo) {
    Window w;
    const QString empty = w.sandbox.file(QStringLiteral("leer/platzhalter.txt"), "x");
    w.settings().write(keys::HtmlBriefpapier, empty);
    w.form->Wechselseiteneinlesen();
    EXPECT_TRUE(w.form->Briefpapiere.isEmpty());
    EXPECT_EQ(w.form->StatusBar1->Panels(1)->text(), QStringLiteral("Kein Bild gefunden. Anderen Ordner wählen."));
}

// The queued answer is B. The dialog is asked once, shows the loaded page as ".../" plus its file
// name and starts on the stationery filter. After that, B is stored, the window is in HTML mode
// and B's head is read. The next trigger finds the answer queue empty, which the fake dialog takes
// as cancel.
TEST(StationeryCommands, ChoosingAPageStoresItAndShowsTheHtmlWindow) {
    StationeryWindow w;
    w.settings().write(keys::HtmlBriefpapier, w.m);
    w.dialogs.openAnswers.enqueue(w.b);
    w.form->mnu(QStringLiteral("mnuHTMHintergrund"))->trigger();
    ASSERT_EQ(w.dialogs.openRequests.size(), 1);
    const OpenFileRequest& r = w.dialogs.openRequests.first();
    EXPECT_EQ(r.title, QStringLiteral("Briefpapier öffnen"));
    EXPECT_EQ(r.fileName, QStringLiteral("Schon geladen = .../Mitte.html"));
    EXPECT_EQ(r.filter, QStringLiteral("Briefpapier (*Briefpapier*.htm;*.html)|*Briefpapier*.htm;*Briefpapier*.html|"
                                       "HTML Dokument, Internetseite (*.htm;*.html)|*.htm;*.html|"
                                       "Alle Dateien (*.*)|*.*|"));
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(w.settings().text(reads::HtmlBriefpapier), w.b);
    EXPECT_EQ(w.form->Fensterumstellung, mode::Html);
    EXPECT_TRUE(w.form->pages.DateiAnfang.contains(QStringLiteral("<title>B</title>")));

    // Cancel changes nothing; a file that is no HTML is not stored.
    w.form->mnu(QStringLiteral("mnuHTMHintergrund"))->trigger();
    EXPECT_EQ(w.settings().text(reads::HtmlBriefpapier), w.b);
    w.dialogs.openAnswers.enqueue(w.sandbox.file(QStringLiteral("bild.png"), "png"));
    w.form->mnu(QStringLiteral("mnuHTMHintergrund"))->trigger();
    EXPECT_EQ(w.settings().text(reads::HtmlBriefpapier), w.b);
}

// The standard item writes "Original", turns automatic change off and takes the head from Buch.
// The automatic-change item writes "1" when it was unchecked before the trigger and "0" when it
// was checked.
TEST(StationeryCommands, OriginalAndAutomaticChange) {
    StationeryWindow w;
    w.settings().write(keys::HtmlBriefpapier, w.a);
    w.settings().write(keys::BriefpapierwechselAutom, QStringLiteral("1"));
    w.form->mnu(QStringLiteral("mnuHTMHintergrundStandard"))->trigger();
    EXPECT_EQ(w.settings().text(reads::HtmlBriefpapier), QStringLiteral("Original"));
    EXPECT_EQ(w.settings().text(reads::BriefpapierwechselAutom), QStringLiteral("0"));
    EXPECT_EQ(w.form->pages.DateiAnfang, QStringLiteral("<html><head><title>Q</title></head>\r\n<body>"));

    QAction* autom = w.form->mnu(QStringLiteral("mnuBriefpapierwechselautom"));
    autom->setChecked(false);
    autom->trigger();
    EXPECT_EQ(w.settings().text(reads::BriefpapierwechselAutom), QStringLiteral("1"));
    autom->setChecked(true);
    autom->trigger();
    EXPECT_EQ(w.settings().text(reads::BriefpapierwechselAutom), QStringLiteral("0"));
}

// Each transition item writes its own number when it was unchecked before the trigger and "0" when
// it was checked, for all four numbers in turn.
TEST(StationeryCommands, TransitionItemsSwitchOnAndOff) {
    Window w;
    for (int number : {23, 12, 6, 5}) {
        QAction* item = w.form->mnu(QStringLiteral("mnuBildübergang%1").arg(number));
        item->setChecked(false);
        item->trigger();
        EXPECT_EQ(w.settings().text(reads::Bilduebergang), QString::number(number));
        item->setChecked(true);
        item->trigger();
        EXPECT_EQ(w.settings().text(reads::Bilduebergang), QStringLiteral("0"));
    }
}
