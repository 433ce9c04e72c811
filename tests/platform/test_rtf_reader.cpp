// The RTF reader: what text each construct gives, which formatting it keeps, and that damaged input
// reads as far as it goes.
#include "platform/RtfDocument.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace kelvano;

namespace {

QStringList paragraphs(const RtfDocument& d) {
    QStringList out;
    for (int i = 0; i < d.paragraphCount(); ++i) out << d.paragraphText(i);
    return out;
}

// Parses the RTF bytes and returns the paragraph texts in order.
QStringList read(QByteArrayView rtf) { return paragraphs(RtfDocument::fromRtf(rtf)); }

// One row of kTextCases. Its name becomes the test name.
struct TextCase {
    const char* name;
    QByteArray rtf;
    QStringList expected;
};

class RtfText : public ::testing::TestWithParam<TextCase> {};

// Compares whole lists, so a missing or extra paragraph shows as a difference just as a wrong text
// does.
TEST_P(RtfText, GivesTheParagraphsOtherReadersShow) {
    const TextCase& c = GetParam();
    EXPECT_EQ(read(c.rtf), c.expected) << c.rtf.constData();
}

const TextCase kTextCases[] = {
    {"PlainParagraphs", "{\\rtf1\\ansi one\\par two\\par}", {"one", "two"}},
    {"LastParagraphWithoutPar", "{\\rtf1\\ansi one\\par two}", {"one", "two"}},
    {"EmptyParagraphsCount", "{\\rtf1\\ansi a\\par\\par\\par}", {"a", "", ""}},
    {"DelimiterBlankIsEaten", "{\\rtf1\\ansi \\b bold\\b0  plain\\par}", {"bold plain"}},
    {"SourceLineEndsAreNoText", "{\\rtf1\\ansi one\r\ntwo\ntogether\\par}", {"onetwotogether"}},
    {"BackslashLineEndIsAParagraph", "{\\rtf1\\ansi one\\\r\ntwo}", {"one", "two"}},
    {"EscapedSymbols", "{\\rtf1\\ansi a\\\\b\\{c\\}d\\par}", {"a\\b{c}d"}},
    {"LineInsideParagraph", "{\\rtf1\\ansi first\\line second\\par}", {"first\nsecond"}},
    {"TabWordAndRawTab", "{\\rtf1\\ansi a\\tab b\tc\\par}", {"a\tb\tc"}},
    {"SpecialCharacters",
     "{\\rtf1\\ansi \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\~\\-\\_\\par}",
     {QString::fromUtf8("\u2014\u2013\u2022\u2018\u2019\u201C\u201D\u00A0\u00AD\u2011")}},
    {"HexBytesInAnsiCodePage", "{\\rtf1\\ansi\\ansicpg1252 gr\\'fc\\'dfe \\'80\\par}", {QString::fromUtf8("grüße €")}},
    {"CyrillicCodePage", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2\\par}", {QString::fromUtf8("Привет")}},
    {"FontCharsetOverridesCodePage",
     "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset161 Arial Greek;}"
     "{\\f2\\fcharset177 David;}}\\f0 \\'e1\\f1 \\'e1\\f2 \\'e1\\par}",
     {QString::fromUtf8("áαב")}},
    {"CharsetZeroIsWesternEvenUnderAnotherCodePage",
     "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1 Arial;}}\\f0 \\'e0\\f1 \\'e0\\par}",
     {QString::fromUtf8("àа")}},
    {"ThaiCodePage", "{\\rtf1\\ansi\\ansicpg874 \\'a1\\'d2\\par}", {QString::fromUtf8("\u0E01\u0E32")}},
    {"DoubleBytePairsAcrossEscapes",
     "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 \\'82\\'a0\\'82\\'a2\\par}",
     {QString::fromUtf8("あい")}},
    {"UnicodeWithFallbackSkipped", "{\\rtf1\\ansi\\uc1 A\\u8364?B\\par}", {QString::fromUtf8("A€B")}},
    {"UcTwoSkipsTwoFallbacks", "{\\rtf1\\ansi\\uc2\\u8364\\'80\\'80C\\par}", {QString::fromUtf8("€C")}},
    {"UcZeroSkipsNothing", "{\\rtf1\\ansi{\\uc0\\u228}E\\par}", {QString::fromUtf8("äE")}},
    {"DoubleByteLeadByteCutOff",
     "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 \\'82\\'a0\\'82}", {QString::fromUtf8("あ\uFFFD")}},
    {"DoubleByteTrailBytesInTheAsciiRange",
     "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 \\'83\\'40\\'83@A\\par}", {QString::fromUtf8("ァァA")}},
    {"UcIsKeptPerGroup", "{\\rtf1\\ansi\\uc1{\\uc0 \\u228}\\u246?x\\par}", {QString::fromUtf8("äöx")}},
    {"NegativeUnicode", "{\\rtf1\\ansi\\u-4064?\\par}", {QString(QChar(0xF020))}},
    {"SurrogatePair", "{\\rtf1\\ansi\\u-10179?\\u-8704?\\par}", {QString::fromUtf8("😀")}},
    {"UnicodeLineEndsAreLineBreaks", "{\\rtf1\\ansi a\\u13?b\\u10?c\\u0?d\\par}", {"a\nb\ncd"}},
    {"RawControlBytesAreNoText", "{\\rtf1\\ansi a\x01\x1f" "b\\par}", {"ab"}},
    {"LoneSurrogateIsReplaced", "{\\rtf1\\ansi\\u-10179?x\\par}", {QString::fromUtf8("\uFFFDx")}},
    {"FallbackSkipStopsAtGroupEnd", "{\\rtf1\\ansi{\\uc3\\u228}bc\\par}", {QString::fromUtf8("äbc")}},
    {"StarredUnknownDestinationIsSkipped", "{\\rtf1\\ansi a{\\*\\unknownthing hidden}b\\par}", {"ab"}},
    {"UnknownDestinationWithoutStarShows", "{\\rtf1\\ansi a{\\unknownthing shown}b\\par}", {"ashownb"}},
    {"TablesAndInfoAreNotText",
     "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}{\\stylesheet{\\s0 Normal;}}"
     "{\\info{\\title T}{\\author A}}{\\header head\\par}{\\footer foot\\par}body\\par}",
     {"body"}},
    {"FootnoteAndPictureAreNotText",
     "{\\rtf1\\ansi a{\\footnote note\\par}b{\\pict\\pngblip 89504e47}c\\par}", {"abc"}},
    {"BinSkipsRawBytes", "{\\rtf1\\ansi a{\\*\\blob\\bin6 }}{x\\}}b\\par}", {"ab"}},
    {"BinOutsideDestination", "{\\rtf1\\ansi a\\bin4 {}\\\\b\\par}", {"ab"}},
    {"FieldShowsItsResult",
     "{\\rtf1\\ansi see {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}} here\\par}",
     {"see link here"}},
    {"ObjectShowsItsResult",
     "{\\rtf1\\ansi a{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}{\\result shown}}b\\par}",
     {"ashownb"}},
    {"UprTakesItsUnicodeTwin",
     "{\\rtf1\\ansi {\\upr{ansi text}{\\*\\ud{\\u228?nicode}}}\\par}", {QString::fromUtf8("änicode")}},
    {"ListLabelsAreNotText", "{\\rtf1\\ansi{\\listtext 1.\\tab}one\\par{\\pntext\\bullet\\tab}two\\par}",
     {"one", "two"}},
    {"HiddenTextIsNotShown", "{\\rtf1\\ansi a{\\v hidden}b\\par}", {"ab"}},
    {"TableCellsAreParagraphs",
     "{\\rtf1\\ansi\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row\\pard after\\par}",
     {"a", "b", "after"}},
    {"PageAndSectionBreakEndAParagraph",
     "{\\rtf1\\ansi a\\page b\\par\\page c\\sect d\\par\\sect e}", {"a", "b", "c", "d", "e"}},
    {"TextAfterTheRootGroupIsIgnored", "{\\rtf1\\ansi a\\par b}} c\\par d}", {"a", "b"}},
    {"TruncatedFileReadsToItsEnd", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 one\\par two{\\b thr",
     {"one", "twothr"}},
    {"CutInsideAnEscape", "{\\rtf1\\ansi one\\'e", {"one"}},
    {"CutAfterBackslash", "{\\rtf1\\ansi one\\", {"one"}},
    {"NotRtfReadsAsText", "Just a line\r\nand another", {"Just a line", "and another"}},
    {"EmptyDocument", "{\\rtf1}", {}},
    {"AbsurdNumbers",
     "{\\rtf1\\ansi{\\uc99999999999\\u99999999999?}\\fs-999999999999\\li99999999999999 x\\par}", {"x"}},
    {"OverlongWordIsReadOver",
     "{\\rtf1\\ansi \\abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz x\\par}", {"x"}},
};

// Further rules from the cases: text after the root group closes is ignored, and cut-off input
// keeps what was read up to the cut. Input that is not RTF reads as lines of plain text, and \binN
// skips N raw bytes even when they hold braces. Huge numbers and overlong control words do not
// stop the reading.
INSTANTIATE_TEST_SUITE_P(Cases, RtfText, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 200000 groups nest around bold text. Reading must still finish with one paragraph "deep after".
TEST(RtfReader, DeepNestingIsReadWithoutExhaustingTheStack) {
    QByteArray deep = "{\\rtf1\\ansi ";
    deep += QByteArray(200000, '{') + "\\b deep" + QByteArray(200000, '}') + " after\\par}";
    const RtfDocument d = RtfDocument::fromRtf(deep);
    ASSERT_EQ(d.paragraphCount(), 1);
    EXPECT_EQ(d.paragraphText(0), "deep after");
    // The bold inside the groups ends with them, also past the depth limit.
    EXPECT_FALSE(d.paragraph(0).runs.back().format.bold);
}

// Builds 10000 font entries, one more at index 20000 with a 5000-character name, and 10000 colour
// entries. Only 4096 fonts are kept.
TEST(RtfReader, TablesAreBounded) {
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl";
    for (int i = 0; i < 10000; ++i) rtf += "{\\f" + QByteArray::number(i) + " F" + QByteArray::number(i) + ";}";
    rtf += "{\\f20000 " + QByteArray(5000, 'N') + ";}}{\\colortbl;";
    for (int i = 0; i < 10000; ++i) rtf += "\\red1\\green2\\blue3;";
    rtf += "}\\f9999\\cf9999 x\\par}";
    const RtfDocument d = RtfDocument::fromRtf(rtf);
    EXPECT_EQ(d.fonts().size(), 4096u);
    EXPECT_EQ(d.paragraphText(0), "x");
    // A font past the limit is not known; its text is in the default font.
    EXPECT_EQ(d.paragraph(0).runs[0].format.font, 0);
    EXPECT_EQ(d.paragraph(0).runs[0].format.color, RtfCharFormat::Auto);
    // A font name longer than 256 characters is cut to 256.
    const RtfDocument longName = RtfDocument::fromRtf("{\\rtf1{\\fonttbl{\\f0 " + QByteArray(5000, 'N') + ";}}\\f0 x}");
    EXPECT_EQ(longName.fonts()[0].name.size(), 256);
}

// \cpg936 on f0 and \fcharset128 on f1 choose the code pages in which the hex bytes of their names
// are read. f2 is declared inside f1's group after its semicolon, so the semicolon must end f1's
// name and start a new entry without a closing brace.
TEST(RtfReader, FontNamesInDoubleByteCodePagesEndAtTheSemicolon) {
    const RtfDocument d = RtfDocument::fromRtf(
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\cpg936 Sim\\'cb\\'ce;}{\\f1\\fcharset128 \\'82\\'a0;\\f2 Arial;}}x}");
    ASSERT_EQ(d.fonts().size(), 3u);
    EXPECT_EQ(d.fonts()[0].name, QString::fromUtf8("Sim宋"));
    EXPECT_EQ(d.fonts()[1].name, QString::fromUtf8("あ"));
    EXPECT_EQ(d.fonts()[2].name, "Arial");
}

// Four runs come from the format changes. "RTF-Fenster" is bold. " ist " is plain, because the
// first of the two spaces after \b0 is its delimiter. "leer" is red, and "." has its colour back
// at Auto.
TEST(RtfReader, KeepsFormattingAndTables) {
    const RtfDocument d = RtfDocument::fromRtf(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}"
        "{\\f1\\fnil\\fcharset0 Times New Roman;}}{\\colortbl ;\\red255\\green0\\blue0;}"
        "\\uc1\\pard\\ulnone\\b\\f0\\fs20 RTF-Fenster\\b0  ist \\cf1 leer\\cf0 .\\f1\\par}");
    ASSERT_EQ(d.paragraphCount(), 1);
    EXPECT_EQ(d.paragraphText(0), "RTF-Fenster ist leer.");
    ASSERT_EQ(d.fonts().size(), 2u);
    EXPECT_EQ(d.fonts()[0].name, "Arial");
    EXPECT_EQ(d.fonts()[1].name, "Times New Roman");
    const auto& runs = d.paragraph(0).runs;
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "RTF-Fenster");
    EXPECT_TRUE(runs[0].format.bold);
    EXPECT_EQ(runs[0].format.size, 20);
    EXPECT_EQ(runs[0].format.font, 0);
    EXPECT_EQ(runs[1].text, " ist ");
    EXPECT_FALSE(runs[1].format.bold);
    EXPECT_EQ(runs[2].text, "leer");
    EXPECT_EQ(runs[2].format.color, qRgb(255, 0, 0));
    EXPECT_EQ(runs[3].format.color, RtfCharFormat::Auto);
    // \f1 stands just before the final \par with no text after it, so it shows only in the
    // paragraph's end format.
    EXPECT_EQ(d.paragraph(0).endFormat.font, 1);
}

// The first paragraph sets every paragraph property after \pard. Each character property sits in
// its own group and ends with it, which gives one run per group. \plain in the last group clears
// the \b and \i set before it.
TEST(RtfReader, CharacterAndParagraphFormatting) {
    const RtfDocument d = RtfDocument::fromRtf(
        "{\\rtf1\\ansi{\\colortbl;\\red0\\green0\\blue255;\\red255\\green255\\blue0;}"
        "\\pard\\qc\\li720\\ri360\\fi-360\\sb120\\sa240 {\\i i}{\\ul u}{\\strike s}{\\super p}{\\sub b}"
        "{\\cf1\\highlight2 c}{\\b\\i\\plain n}\\par"
        "\\qr r\\par\\pard\\qj j\\par\\pard\\rtlpar h\\par}");
    ASSERT_EQ(d.paragraphCount(), 4);
    const RtfParagraph& p = d.paragraph(0);
    EXPECT_EQ(p.format.align, RtfParaFormat::Center);
    EXPECT_EQ(p.format.leftIndent, 720);
    EXPECT_EQ(p.format.rightIndent, 360);
    EXPECT_EQ(p.format.firstIndent, -360);
    EXPECT_EQ(p.format.spaceBefore, 120);
    EXPECT_EQ(p.format.spaceAfter, 240);
    ASSERT_EQ(p.runs.size(), 7u);
    EXPECT_TRUE(p.runs[0].format.italic);
    EXPECT_TRUE(p.runs[1].format.underline);
    EXPECT_TRUE(p.runs[2].format.strike);
    EXPECT_EQ(p.runs[3].format.vAlign, RtfCharFormat::Super);
    EXPECT_EQ(p.runs[4].format.vAlign, RtfCharFormat::Sub);
    EXPECT_EQ(p.runs[5].format.color, qRgb(0, 0, 255));
    EXPECT_EQ(p.runs[5].format.highlight, qRgb(255, 255, 0));
    EXPECT_EQ(p.runs[6].format, RtfCharFormat{});
    // Paragraph formatting lasts until \pard.
    EXPECT_EQ(d.paragraph(1).format.align, RtfParaFormat::Right);
    // The second paragraph changes only the alignment and keeps the left indent of 720. The third,
    // after \pard, is back at 0.
    EXPECT_EQ(d.paragraph(1).format.leftIndent, 720);
    EXPECT_EQ(d.paragraph(2).format.align, RtfParaFormat::Justify);
    EXPECT_EQ(d.paragraph(2).format.leftIndent, 0);
    EXPECT_TRUE(d.paragraph(3).format.rightToLeft);
}

// plainText ends each ended paragraph with CR LF, while \line stays a lone LF. fromPlainText takes
// LF or CR LF as a line end. A trailing line end adds no paragraph, so "x\r\n\r\n" gives "x" and
// one empty paragraph.
TEST(RtfReader, PlainTextEndsParagraphsWithCrLf) {
    EXPECT_EQ(RtfDocument::fromRtf("{\\rtf1 a\\par\\par b\\line c\\par}").plainText(), "a\r\n\r\nb\nc\r\n");
    // Without a last \par the last paragraph has no end, as the cutting loop of a reader expects.
    EXPECT_EQ(RtfDocument::fromRtf("{\\rtf1 a\\par b}").plainText(), "a\r\nb");
    EXPECT_EQ(RtfDocument::fromPlainText("x\r\ny\nz\r\n").plainText(), "x\r\ny\r\nz\r\n");
    EXPECT_EQ(RtfDocument::fromPlainText("x\r\n\r\n").paragraphCount(), 2);
    // NUL is no text; a last line of nothing but NUL is no paragraph.
    const RtfDocument nul = RtfDocument::fromPlainText(QString::fromLatin1("a\0b\r\n\0", 7));
    EXPECT_EQ(nul.plainText(), "ab\r\n");
    // Written out as a page and read back, the paragraph is still "ab", so the NUL does not come
    // back.
    EXPECT_EQ(RtfDocument::fromRtf(nul.rangeToRtf(0, 1)).plainText(), "ab\r\n");
}

}  // namespace
