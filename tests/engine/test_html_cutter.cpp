// The cutting of an HTML body into pages: the rules in their order, and the faults the program no
// longer has (refrains lost, "<br>" verses collapsing, "<html>" taken for a heading, glued lines,
// lower-cased spacer lines, one-line documents).
#include "engine/HtmlPageCutter.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>

using namespace kelvano;

namespace {

// Result of one run: the pages cut, the head before the body, the tail from "</body>" on, and
// whether the body end was seen before finish().
struct Cut {
    QStringList pages;
    QString head;
    QString tail;
    bool ended = false;
};

// Feeds lines until the first false from addLine; bodyEnded is taken before finish(), and head and
// tail only after it.
Cut cutLines(const QStringList& lines) {
    Cut c;
    // The cutter appends into the list it is given while lines arrive, not only at finish().
    HtmlPageCutter cutter(c.pages);
    for (const QString& l : lines)
        if (!cutter.addLine(l)) break;
    c.ended = cutter.bodyEnded();
    cutter.finish();
    c.head = cutter.head();
    c.tail = cutter.tail();
    return c;
}

// name only labels a failure; the tests are named by their index.
struct Case {
    const char* name;
    QStringList lines;
    QStringList pages;
};

// Tail expected when the last two lines are "</body>" and "</html>", joined by CR LF.
const QString kEnd = QStringLiteral("</body>\r\n</html>");

class CutterTable : public ::testing::TestWithParam<Case> {};

// Each case compares the whole page list, so a missing or extra empty last page fails too.
TEST_P(CutterTable, GivesThePages) {
    const Case& c = GetParam();
    const Cut got = cutLines(c.lines);
    EXPECT_EQ(got.pages, c.pages) << c.name;
}

// Pages are written as the program keeps them; CR LF joins source lines inside a buffer.
INSTANTIATE_TEST_SUITE_P(
    Rules, CutterTable,
    ::testing::Values(
        Case{"paragraph per verse (rule 5), empty page before </body>",
             {"<html><head><title>T</title></head>", "<body>", "<p>Eins</p>", "<p>Zwei</p>", "</body></html>"},
             {"<p>Eins</p>", "<p>Zwei</p>", ""}},
        Case{"verses ended by <br> each become a page",
             {"<body>", "Erster Vers<br>", "Zweiter Vers<br>", "Dritter Vers<BR>", "</body>"},
             {"Erster Vers", "Zweiter Vers", "Dritter Vers", ""}},
        Case{"a <br> with four characters or less before it still does not cut",
             {"<body>", "Ja<br>", "Nein<br>", "</body>"},
             {"Ja<br>\r\nNein<br>\r\n"}},
        Case{"two <br> verses on one line, the second after the first's <br>",
             {"<body>", "Vers eins<br>Vers zwei<br></body>"},
             {"Vers eins", "Vers zwei", ""}},
        Case{"a refrain repeated later stays in every place",
             {"<body>", "<p>Refrain</p><p>Strophe</p><p>Refrain</p>", "</body>"},
             {"<p>Refrain</p>", "<p>Strophe</p>", "<p>Refrain</p>", ""}},
        Case{"<hr>, <html> and </html> are no headings",
             {"<body>", "<h1>Titel</h1>", "<p>Absatz mit <hr> Linie</p>", "</body></html>"},
             {"<h1>Titel</h1>", "<p>Absatz mit <hr> Linie</p>", ""}},
        Case{"heading with attributes cuts before it (rule 6), closing heading after it (rule 7)",
             {"<body>", "Vorwort ohne Ende", "<h2 class=\"k\">Kapitel</H2>", "</body>"},
             {"Vorwort ohne Ende\r\n", "<h2 class=\"k\">Kapitel</H2>", ""}},
        Case{"lines of one paragraph are joined by a line end",
             {"<body>", "<p>Der Himmel ist", "blau.</p>", "</body>"},
             {"<p>Der Himmel ist\r\nblau.</p>", ""}},
        Case{"spacers go, the rest of the line keeps its letter case",
             {"<body>", "<P>&NBSP;</P><P>Gro\u00DFer Text</P><p>&nbsp;</p>", "</body>"},
             {"<P>Gro\u00DFer Text</P>", ""}},
        Case{"a line that is only a spacer is skipped",
             {"<body>", "<p>A</p>", "<p>&nbsp;</p>", "<p>B</p>", "</body>"},
             {"<p>A</p>", "<p>B</p>", ""}},
        Case{"a whole document on one line",
             {"<html><head></head><body bgcolor=\"#ffffff\"><p>A</p><p>B</p></body></html>"},
             {"<p>A</p>", "<p>B</p>", ""}},
        Case{"an open script waits for its end; the script is a page of its own (rule 1)",
             {"<body>", "<script>", "var a = '<p>';", "</script>", "<p>Text</p>", "</body>"},
             {"<script>\r\nvar a = '<p>';\r\n</script>", "<p>Text</p>", ""}},
        Case{"<p> before a font tag ends a page (rule 4)",
             {"<body>", "Vorspann<p><font face=Arial>Text</font></body>"},
             {"Vorspann<p>", "<font face=Arial>Text</font>"}},
        Case{"<p> without a font tag after it does not cut",
             {"<body>", "Vorspann<p>Text", "</body>"},
             {"Vorspann<p>Text\r\n"}},
        Case{"</br> (rule 3)", {"<body>", "Eins</br>Zwei</br>", "</body>"}, {"Eins</br>", "Zwei</br>", ""}},
        Case{"div blocks (rules 8 and 9)",
             {"<body>", "<div>Eins</div><DIV>Zwei</DIV>", "Text davor<div class=x>Rest", "</body>"},
             {"<div>Eins</div>", "<DIV>Zwei</DIV>", "Text davor", "<div class=x>Rest\r\n"}},
        Case{"white space alone before </body> is the empty page",
             {"<body>", "<p>A</p>", "   ", "</body>"},
             {"<p>A</p>", ""}},
        Case{"no <body>: no pages", {"<p>A</p>", "<p>B</p>"}, {}},
        Case{"no </body>: the text after the last cut is dropped",
             {"<body>", "<p>A</p>", "Rest ohne Ende"},
             {"<p>A</p>"}},
        Case{"body start tag over two lines", {"<body", "bgcolor=white><p>A</p>", "</body>"}, {"<p>A</p>", ""}},
        Case{"lines after </body> are not read", {"<body>", "<p>A</p></body>", "<p>danach</p>"}, {"<p>A</p>", ""}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

TEST(HtmlCutter, HeadAndTail) {
    const Cut c = cutLines({"<html>", "<head><title>T</title></head>", "<body bgcolor=white><p>A</p>",
                            "<font face=Arial size=2>Text</font></p>", "</body>", "</html>"});
    // The head keeps the lines before the body, the body start tag to its own ">" and, from the
    // first body line with a font tag, as many characters as the position of that line's first ">".
    EXPECT_EQ(c.head, QStringLiteral("<html>\r\n<head><title>T</title></head>\r\n<body bgcolor=white>"
                                     "<font face=Arial size=2>"));
    // The "</html>" line after "</body>" goes into the tail with CR LF between; the font line is a
    // page of its own, and the reached body end adds an empty last page.
    EXPECT_TRUE(c.ended);
    EXPECT_EQ(c.tail, kEnd);
    EXPECT_EQ(c.pages, QStringList({"<p>A</p>", "<font face=Arial size=2>Text</font></p>", ""}));
}

// Without a body end the tail stays empty; without a body start every line goes to the head, each
// followed by CR LF, and no page is cut.
TEST(HtmlCutter, NoTailWithoutBodyEnd) {
    const Cut open = cutLines({"<body>", "<p>A</p>"});
    EXPECT_FALSE(open.ended);
    EXPECT_TRUE(open.tail.isEmpty());
    const Cut none = cutLines({"<p>A</p>", "Zeile"});
    EXPECT_EQ(none.head, QStringLiteral("<p>A</p>\r\nZeile\r\n"));
    EXPECT_TRUE(none.pages.isEmpty());
}

TEST(HtmlCutter, PagesArriveWhileReading) {
    // A read stopped half-way keeps the pages cut so far.
    QStringList pages;
    HtmlPageCutter cutter(pages);
    cutter.addLine(QStringLiteral("<body>"));
    cutter.addLine(QStringLiteral("<p>A</p>"));
    EXPECT_EQ(pages, QStringList({"<p>A</p>"}));
    // An unclosed paragraph is held back, so the count stays at one.
    cutter.addLine(QStringLiteral("<p>B"));
    EXPECT_EQ(pages.size(), 1);
}

// 20000 paragraph pages on the first line, 20000 verse pages from the br lines and the empty page
// from "</body>" make 40001; each br page loses its "<br>".
TEST(HtmlCutter, ManyPagesOnOneLineAndAcrossTheBuffer) {
    // Thousands of pages on one line and a long run of lines: every page comes out once, in order.
    QString line = QStringLiteral("<body>");
    for (int i = 0; i < 20000; ++i) line += QStringLiteral("<p>Seite %1</p>").arg(i);
    QStringList lines{line};
    for (int i = 0; i < 20000; ++i) lines << QStringLiteral("Vers %1 mit etwas Text<br>").arg(i);
    lines << QStringLiteral("</body>");
    const Cut c = cutLines(lines);
    ASSERT_EQ(c.pages.size(), 40001);
    // The first and last page of both runs are checked at their places, which shows the order
    // holds across the switch from one long line to many lines.
    EXPECT_EQ(c.pages.at(0), QStringLiteral("<p>Seite 0</p>"));
    EXPECT_EQ(c.pages.at(19999), QStringLiteral("<p>Seite 19999</p>"));
    EXPECT_EQ(c.pages.at(20000), QStringLiteral("Vers 0 mit etwas Text"));
    EXPECT_EQ(c.pages.at(39999), QStringLiteral("Vers 19999 mit etwas Text"));
    EXPECT_EQ(c.pages.last(), QString());
}

// hasCutTrigger and isPageLine differ: "<hr>", "<DIV ...>" and "</h7>" trigger a cut without being
// page lines, a font tag is a page line without a trigger, and a table cell is neither. Matches
// ignore letter case.
TEST(HtmlCutter, LineChecks) {
    struct Row {
        const char* line;
        bool trigger;
        bool pageLine;
    };
    const Row rows[] = {
        {"<p>Text</p>", true, true},  {"<FONT face=x>Text", false, true}, {"Vers<BR>", true, true},
        {"</h3>", true, true},        {"<hr>", true, false},              {"<DIV class=a>", true, false},
        {"</Script>", true, true},    {"nur Text", false, false},         {"<td>x</td>", false, false},
        {"</h7>", true, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(hasCutTrigger(QString::fromUtf8(r.line)), r.trigger) << r.line;
        EXPECT_EQ(isPageLine(QString::fromUtf8(r.line)), r.pageLine) << r.line;
    }
    // findNoCase gives the index of the first match regardless of case, and -1 when the text ends
    // before the whole needle.
    EXPECT_EQ(findNoCase(u"ab<BoDy x>", QLatin1StringView("<body")), 2);
    EXPECT_EQ(findNoCase(u"<bod", QLatin1StringView("<body")), -1);
}

}  // namespace
