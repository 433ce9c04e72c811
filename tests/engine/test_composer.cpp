// The HTML window's document, composed from the page, the head and the settings.
#include "engine/HtmlComposer.h"

#include <gtest/gtest.h>

using namespace kelvano;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Baseline without a stationery file: the stationery is only the name "Original", the book's
// folder holds a blank that the BASE URL must give as %20, and the body tag carries a colour but
// no background, so bild stays empty.
ComposerInput sourceInput() {
    ComposerInput in;
    in.buch = QStringLiteral("/home/anna/Meine Texte/verse.htm");
    in.stationery = QStringLiteral("Original");
    // The head ends with the body start tag; the composer puts BASE before "</head>" and its own
    // style block before that tag, as the first test shows.
    in.dateiAnfang = QStringLiteral("<html>\r\n<head><title>Verse</title></head>\r\n<body bgcolor=\"#ffffcc\">");
    in.dateiEnde = QStringLiteral("</body>\r\n</html>");
    in.page = QStringLiteral("<p>Gott ist Liebe</p>");
    return in;
}

// Stationery file in an existing folder; index 2 of count 3 is what the status mark shows as
// "BW:2/3".
ComposerInput stationeryInput(const QString& path) {
    ComposerInput in = sourceInput();
    in.stationery = path;
    in.stationeryIsFile = true;
    in.stationeryFolderExists = true;
    in.stationeryIndex = 2;
    in.stationeryCount = 3;
    return in;
}

}  // namespace

TEST(Composer, SourceHeadWithoutStationeryGivesTheWholeDocument) {
    const ComposedPage out = composeHtmlPage(sourceInput());
    // Two comment lines, then BASE and CR LF before "</head>", the default style block for size
    // step 0, the body tag, the page on its own line and the tail.
    const QString expected =
        QStringLiteral("<!-- autom. erzeugt vom Programm Kelvano -->\r\n"
                       "<!--  Im E-Mailprogramm Text einfügen in Seite [Bearbeiten] -->\r\n"
                       "<html>\r\n"
                       "<head><title>Verse</title><BASE href=\"file:///home/anna/Meine%20Texte/\">\r\n"
                       "</head>\r\n"
                       "<style>\r\nbody, td {font-size:10pt;}\r\nh1 {font-size:18pt;}\r\nh2 {font-size:16pt;}\r\n"
                       "h3 {font-size:14pt;}\r\n</style>\r\n"
                       "<body bgcolor=\"#ffffcc\">\r\n"
                       "<p>Gott ist Liebe</p>\r\n"
                       "</body>\r\n</html>");
    EXPECT_EQ(out.document, expected);
    // A stationery that is not a file keeps its whole name; index and count are unset here, which
    // gives BW:0/0, and zoom equals the size step of 0.
    EXPECT_EQ(out.displayName, QStringLiteral("Original"));
    EXPECT_EQ(out.kindLabel, QStringLiteral(" HTML-Text Original"));
    EXPECT_EQ(out.stationeryMark, QStringLiteral(",  BW:0/0"));
    EXPECT_EQ(out.zoom, 0);
    EXPECT_TRUE(out.bild.isEmpty());
}

// BriefpapierXL.htm loses "Briefpapier" and ".htm" to give "XL", and that name brings a style
// block that opens with a 22 pt font rule.
TEST(Composer, XlStationeryUsesTheLargeFontRule) {
    ComposerInput in = stationeryInput(QStringLiteral("/daten/papier/BriefpapierXL.htm"));
    in.dateiAnfang = QStringLiteral("<html><head></head>\r\n<body background=\"rosen.svg\">");
    const ComposedPage out = composeHtmlPage(in);
    EXPECT_EQ(out.displayName, QStringLiteral("XL"));
    EXPECT_EQ(out.kindLabel, QStringLiteral(" HTML-Text XL"));
    EXPECT_TRUE(out.styleBlock.startsWith(QStringLiteral("<style>\r\nfont {font-size:22pt;}\r\n")));
    // In the document the relative picture gets the stationery folder as a file URL; bild keeps
    // the plain path.
    EXPECT_TRUE(out.document.contains(QStringLiteral("background=\"file:///daten/papier/rosen.svg\"")));
    EXPECT_EQ(out.bild, QStringLiteral("/daten/papier/rosen.svg"));
    EXPECT_EQ(out.stationeryMark, QStringLiteral(",  BW:2/3"));
}

// With step 1 the quoted "-1" and the bare 3 both come out as 4 and are not shifted again; 10
// keeps its value but its attribute name is lower-cased, the H2 tags are lower-cased and every pt
// value in the style block rises by one.
TEST(Composer, SizeStepShiftsQuotedAndBareSizesOnce) {
    ComposerInput in = sourceInput();
    in.sizeStep = 1;
    in.page = QStringLiteral("<font size=\"-1\">a</font><font size=3>b</font><FONT SIZE=10>c</FONT><H2>d</H2>");
    const ComposedPage out = composeHtmlPage(in);
    EXPECT_TRUE(out.document.contains(
        QStringLiteral("<font size=4>a</font><font size=4>b</font><FONT size=10>c</FONT><h2>d</h2>")))
        << out.document.toStdString();
    EXPECT_EQ(out.styleBlock, QStringLiteral("<style>\r\nbody, td {font-size:11pt;}\r\nh1 {font-size:19pt;}\r\n"
                                             "h2 {font-size:17pt;}\r\nh3 {font-size:15pt;}\r\n</style>\r\n"));
    EXPECT_EQ(out.zoom, 1);
}

// Transition 23 puts a Page-Exit meta element with duration 3 straight after BASE, and the status
// mark gains ",  BÜ".
TEST(Composer, TransitionMetaFollowsTheBaseAddress) {
    ComposerInput in = sourceInput();
    in.transition = 23;
    const ComposedPage out = composeHtmlPage(in);
    EXPECT_TRUE(out.document.contains(
        QStringLiteral("<BASE href=\"file:///home/anna/Meine%20Texte/\">\r\n"
                       "<meta http-equiv=\"Page-Exit\" content=\"RevealTrans(Duration=3,Transition=23)\">\r\n"
                       "</head>")));
    EXPECT_EQ(out.stationeryMark, QStringLiteral(",  BW:0/0,  BÜ"));
}

TEST(Composer, EmptyPageShowsTheEmptyWindowText) {
    ComposerInput in = sourceInput();
    in.page.clear();
    const ComposedPage out = composeHtmlPage(in);
    EXPECT_TRUE(out.document.contains(
        QStringLiteral("<p><font face=Arial><b>HTML-Fenster </b> ist <font color=red> leer</font></font>")));
}

// Links starting with "#" get the source's file URL in front, keeping their quotes and attribute
// case; the "#" colour in the font tag is not a link and stays.
TEST(Composer, InPageLinksPointIntoTheSourceAndColoursStay) {
    ComposerInput in = sourceInput();
    in.page = QStringLiteral("<a HREF=\"#vers3\">3</a> <a href='#top'>^</a> <font color=\"#800000\">rot</font>");
    const ComposedPage out = composeHtmlPage(in);
    EXPECT_TRUE(out.document.contains(QStringLiteral(
        "<a HREF=\"file:///home/anna/Meine%20Texte/verse.htm#vers3\">3</a> "
        "<a href='file:///home/anna/Meine%20Texte/verse.htm#top'>^</a> <font color=\"#800000\">rot</font>")))
        << out.document.toStdString();
}

// A head without a body tag gives a fixed head titled Kelvano with BASE, the style block, an Arial
// size 2 body holding the page after "<p>", and only one leading comment line.
TEST(Composer, HeadWithoutBodyGivesTheSimpleDocument) {
    ComposerInput in = sourceInput();
    in.dateiAnfang = QStringLiteral("<p>kein Kopf</p>");
    in.page = QStringLiteral("Vers");
    const ComposedPage out = composeHtmlPage(in);
    const QString expected =
        QStringLiteral("<!-- autom. erzeugt vom Programm Kelvano -->\r\n<html>\r\n<head>\r\n<title>Kelvano</title>\r\n"
                       "<BASE href=\"file:///home/anna/Meine%20Texte/\">\r\n</head>") +
        out.styleBlock +
        QStringLiteral("<body>\r\n<FONT FACE=\"Arial\" SIZE=\"2\">\r\n<p>Vers\r\n</FONT>\r\n</body>\r\n</html>");
    EXPECT_EQ(out.document, expected);
}

// BASE is the book's folder with a trailing slash; blank, "#", "%", both quote marks and non-ASCII
// letters, the latter as UTF-8 bytes, are percent-encoded.
TEST(Composer, BaseAddressIsAQuotedWellFormedFileUrl) {
    const struct {
        const char* buch;
        const char* base;
    } cases[] = {
        {"/home/anna/Meine Texte/verse.htm", "<BASE href=\"file:///home/anna/Meine%20Texte/\">"},
        {"/t/a#b%c/v.htm", "<BASE href=\"file:///t/a%23b%25c/\">"},
        {"/t/Anna's \"Verse\"/v.htm", "<BASE href=\"file:///t/Anna%27s%20%22Verse%22/\">"},
        {"/t/Grüße/v.htm", "<BASE href=\"file:///t/Gr%C3%BC%C3%9Fe/\">"},
    };
    for (const auto& c : cases) {
        ComposerInput in = sourceInput();
        in.buch = QString::fromUtf8(c.buch);
        EXPECT_TRUE(composeHtmlPage(in).document.contains(QString::fromUtf8(c.base))) << c.buch;
    }
}

// With styles in the head, the head and style tags are lower-cased and BASE goes right after
// "<head>", before those styles; the composer's block stands before a lower-cased "<body>", and
// the "<DIR>" after the body tag is dropped.
TEST(Composer, StyleAnchorTakesTheBaseWhenTheHeadHasStyles) {
    ComposerInput in = sourceInput();
    in.dateiAnfang = QStringLiteral("<HTML><HEAD><STYLE>p{}</STYLE></HEAD>\r\n<BODY><DIR>");
    const ComposedPage out = composeHtmlPage(in);
    EXPECT_TRUE(out.document.contains(QStringLiteral(
        "<HTML><head><BASE href=\"file:///home/anna/Meine%20Texte/\">\r\n<style>p{}</style></head>")))
        << out.document.toStdString();
    EXPECT_TRUE(out.document.contains(out.styleBlock + QStringLiteral("<body>")));
    EXPECT_FALSE(out.document.contains(QStringLiteral("<DIR>")));
}

// Only the relative "c d.svg" gets the stationery folder, its blank left unencoded unlike in BASE;
// the remote URL and the absolute path stay, and bild is the first background even when it is
// remote.
TEST(Composer, OnlyRelativeBackgroundsGetTheStationeryFolder) {
    ComposerInput in = stationeryInput(QStringLiteral("/p/Briefpapier Rot.htm"));
    in.dateiAnfang = QStringLiteral(
        "<head></head><table BACKGROUND=\"http://example.org/a.jpg\"><td background=\"/bilder/b.jpg\">"
        "<td background=\"c d.svg\">\r\n<body>");
    const ComposedPage out = composeHtmlPage(in);
    EXPECT_TRUE(out.document.contains(QStringLiteral("background=\"http://example.org/a.jpg\"")));
    EXPECT_TRUE(out.document.contains(QStringLiteral("background=\"/bilder/b.jpg\"")));
    EXPECT_TRUE(out.document.contains(QStringLiteral("background=\"file:///p/c d.svg\"")));
    EXPECT_EQ(out.bild, QStringLiteral("http://example.org/a.jpg"));
}

TEST(Composer, BildIsTheWholeFirstBackgroundValue) {
    const struct {
        const char* stationery;
        bool folderExists;
        const char* head;
        const char* bild;
    } cases[] = {
        // A dot in a folder name does not cut the value.
        {"/s/v1.2 Papier/Briefpapier.htm", true, "<body background=\"bg.svg\">", "/s/v1.2 Papier/bg.svg"},
        // Without a stationery folder a relative picture resolves in the source's folder.
        {"Original", false, "<body background=bild.jpeg text=red>", "/home/anna/Meine Texte/bild.jpeg"},
        {"Original", false, "<body background='/abs/x.gif'>", "/abs/x.gif"},
        {"Original", false, "<body bgcolor=red>", ""},
    };
    for (const auto& c : cases) {
        ComposerInput in = sourceInput();
        in.stationery = QString::fromUtf8(c.stationery);
        in.stationeryIsFile = c.folderExists;
        in.stationeryFolderExists = c.folderExists;
        // The body tag comes on its own line; an unquoted value ends at the blank, so "text=red"
        // is not part of the picture.
        in.dateiAnfang = QStringLiteral("<head></head>\r\n") + QString::fromUtf8(c.head);
        EXPECT_EQ(composeHtmlPage(in).bild, QString::fromUtf8(c.bild)) << c.head;
    }
}

// Step 0 changes nothing, upper case included. With step 1, "+1" gives 5, "+4" and 7 give 8, and a
// bare -3 comes back as "0"; with step -2, 3 gives 1, and 2 and -1 give 0. 12, -10, 8, "-4" and an
// empty size stay as they are.
TEST(Composer, FontSizeTable) {
    const struct {
        int step;
        const char* in;
        const char* out;
    } cases[] = {
        {0, "<FONT SIZE=3><H1>", "<FONT SIZE=3><H1>"},
        {1, "size=\"-3\" size=\"+4\" size=-3 size=+4 size=7", "size=2 size=8 size=\"0\" size=8 size=8"},
        {1, "Size=\"+1\" size=12 size=-10 size=1>", "size=5 size=12 size=-10 size=2>"},
        {-2, "size=3 size=\"1\" size=2 size=-1", "size=1 size=1 size=0 size=0"},
        {2, "<H3></H3>", "<h3></h3>"},
        {1, "size=\"12\" size=\"-4\" size=8 size=\"0\" size=", "size=\"12\" size=\"-4\" size=8 size=\"0\" size="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shiftHtmlFontSizes(QString::fromUtf8(c.in), c.step), QString::fromUtf8(c.out)) << c.in;
}

// Names drop "Briefpapier" wherever it stands and a lower-case .htm or .html ending; a name that
// is not a file comes back whole, even one that looks like a path.
TEST(Composer, DisplayNameOfTheStationery) {
    const struct {
        const char* path;
        bool isFile;
        const char* name;
    } cases[] = {
        {"/p/BriefpapierXL.htm", true, "XL"},
        {"/p/Gruss-Briefpapier-A.html", true, "Gruss--A"},
        {"/p/Rosen.HTM", true, "Rosen.HTM"},  // only the lower-case extension goes
        {"Original", false, "Original"},
        {"/weg/BriefpapierXL.htm", false, "/weg/BriefpapierXL.htm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stationeryDisplayName(QString::fromUtf8(c.path), c.isFile), QString::fromUtf8(c.name)) << c.path;
}
