// Writing RTF: whole documents and pages, the escapes a reader needs, and the size step.
#include "platform/RtfDocument.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace kelvano;

namespace {

// The RTF document of the empty RTF window.
const QByteArray kEmptyRtfWindow =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}"
    "{\\f1\\fnil\\fcharset0 Times New Roman;}}{\\colortbl ;\\red255\\green0\\blue0;}\\uc1\\pard\\ulnone"
    "\\b\\f0\\fs20 RTF-Fenster\\b0  ist \\cf1 leer\\cf0 .\\f1\\par}";

struct ShiftCase {
    const char* name;
    const char* rtf;
    int k;
    const char* expected;
};

class ShiftFontSizes : public ::testing::TestWithParam<ShiftCase> {};

// shiftFontSizes has a QString form and a byte form, and both must give the same result for every
// case.
TEST_P(ShiftFontSizes, ChangesEverySizeInRangeOnce) {
    const ShiftCase& c = GetParam();
    EXPECT_EQ(shiftFontSizes(QString::fromLatin1(c.rtf), c.k), QString::fromLatin1(c.expected));
    EXPECT_EQ(shiftFontSizes(QByteArrayView(c.rtf), c.k), QByteArray(c.expected));
}

// k is added to each \fsN with N from 16 to 140, both bounds included. Each word changes once in a
// single pass, so \fs18 becomes \fs20 and is not raised again. Only the exact word fs with a
// number that is not negative counts. Escaped backslashes are left alone, as are the five bytes
// after \bin5 (the first \fs24 there) and words such as \afs or \fsmilli. The result may leave the
// range, since 16 - 20 = -4.
const ShiftCase kShiftCases[] = {
    {"SmallerByOnePoint", "{\\fs24 a\\fs16 b\\fs12 c}", -2, "{\\fs22 a\\fs14 b\\fs12 c}"},
    {"NoSizeChangedTwice", "\\fs18\\fs20 x", 2, "\\fs20\\fs22 x"},
    {"BoundsAreInclusive", "\\fs15\\fs16\\fs140\\fs141", 1, "\\fs15\\fs17\\fs141\\fs141"},
    {"ResultMayLeaveTheRange", "\\fs16 x", -20, "\\fs-4 x"},
    {"DelimiterKept", "\\fs24 text\\fs24\\b x", 4, "\\fs28 text\\fs28\\b x"},
    {"OtherWordsUntouched", "\\fsmilli24\\fs\\f24\\fsN24 \\afs24", 2, "\\fsmilli24\\fs\\f24\\fsN24 \\afs24"},
    {"EscapedBackslashIsText", "a\\\\fs24 b", 2, "a\\\\fs24 b"},
    {"BinaryDataIsNotRead", "\\bin5 \\fs24\\fs24", 2, "\\bin5 \\fs24\\fs26"},
    {"NegativeNumbersStay", "\\fs-24", 2, "\\fs-24"},
    {"CutAfterBackslash", "\\fs24\\", 2, "\\fs26\\"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ShiftFontSizes, ::testing::ValuesIn(kShiftCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A page has its own header and tables. Each run is written as a group that starts with \plain
// followed by its full format, so no run depends on the one before it.
TEST(RtfWriter, PageOfTheEmptyRtfWindowKeepsItsLooks) {
    const RtfDocument d = RtfDocument::fromRtf(kEmptyRtfWindow);
    const QByteArray page = d.rangeToRtf(0, 1);
    EXPECT_TRUE(page.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"));
    EXPECT_TRUE(page.contains("{\\colortbl;\\red255\\green0\\blue0;}"));
    EXPECT_TRUE(page.contains("{\\plain\\f0\\fs20\\b RTF-Fenster}"));
    EXPECT_TRUE(page.contains("{\\plain\\f0\\fs20\\cf1 leer}"));
    EXPECT_TRUE(page.endsWith("\\par\n}"));
    // The size step reaches every run of a page.
    const RtfDocument larger = RtfDocument::fromRtf(shiftFontSizes(page, 2));
    // Every run repeats its \fs20, so shifting by 2 gives 22 for the bold and the plain runs
    // alike.
    for (const RtfRun& r : larger.paragraph(0).runs) EXPECT_EQ(r.format.size, 22) << r.text.toStdString();
}

// The second paragraph uses font 0 and colour 1 only, so its page names only Arial and has one
// colour entry.
TEST(RtfWriter, PageCarriesOnlyTheTablesItUses) {
    const RtfDocument d = RtfDocument::fromRtf(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier;}{\\f2 Symbol;}}"
        "{\\colortbl;\\red1\\green1\\blue1;\\red2\\green2\\blue2;\\red3\\green3\\blue3;}"
        "\\f1\\cf3 one\\par\\f0\\cf1 two\\par}");
    const QByteArray second = d.rangeToRtf(1, 1);
    EXPECT_TRUE(second.contains("Arial"));
    EXPECT_FALSE(second.contains("Courier"));
    EXPECT_FALSE(second.contains("Symbol"));
    EXPECT_TRUE(second.contains("{\\colortbl;\\red1\\green1\\blue1;}"));
    const RtfDocument first = RtfDocument::fromRtf(d.rangeToRtf(0, 1));
    // The first page uses font 1 and colour 3 of the source, and it reads back as Courier and
    // 3,3,3 whatever numbers the page gives them.
    EXPECT_EQ(first.paragraph(0).runs[0].format.color, qRgb(3, 3, 3));
    EXPECT_EQ(first.fonts()[first.paragraph(0).runs[0].format.font].name, "Courier");
}

TEST(RtfWriter, TextIsEscapedForTheRunsCodePage) {
    RtfDocument d = RtfDocument::fromRtf(
        "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset204 Arial Cyr;}}"
        "\\f0 \\{\\}\\\\\\tab \\'e4\\u8364?\\u-10179?\\u-8704?\\line x\\par\\f1 \\'e4\\u8364?\\par}");
    const QByteArray rtf = d.toRtf();
    // Fails at the first byte of 0x80 or more.
    for (char c : rtf) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "RTF is written in 7 bits";
    EXPECT_TRUE(rtf.contains("\\{\\}\\\\\\tab \\'e4\\'80\\u-10179?\\u-8704?\\line x")) << rtf.constData();
    // The Cyrillic font's text goes out in its own code page; the euro sign is 0x88 there.
    EXPECT_TRUE(rtf.contains("\\'e4\\'88")) << rtf.constData();
    const RtfDocument back = RtfDocument::fromRtf(rtf);
    EXPECT_EQ(back.plainText(), d.plainText());
    EXPECT_EQ(back.paragraphText(1), QString::fromUtf8("д€"));
}

TEST(RtfWriter, TextReadBeforeTheFontTableKeepsItsCharacters) {
    // The first run has no font yet (code page 1252); written back it is read in the default font,
    // whose charset is Cyrillic, so it must be written for that one.
    const RtfDocument d = RtfDocument::fromRtf("{\\rtf1\\ansi\\deff0 \\'e6{\\fonttbl{\\f0\\fcharset204 X;}}\\'e6\\par}");
    // The same byte \'e6 reads as æ before the font table and as ж in font 0.
    ASSERT_EQ(d.paragraphText(0), QString::fromUtf8("æж"));
    EXPECT_EQ(RtfDocument::fromRtf(d.toRtf()).paragraphText(0), d.paragraphText(0));
    EXPECT_EQ(RtfDocument::fromRtf(d.rangeToRtf(0, 1)).paragraphText(0), d.paragraphText(0));
}

TEST(RtfWriter, RunsWithoutAFontStayWithoutOne) {
    // \deff names no font of the table, so runs without a font must not become font 0 when read back.
    const RtfDocument d = RtfDocument::fromRtf(
        "{\\rtf1\\ansi\\deff5{\\fonttbl{\\f0\\fcharset204 Cyr;}}\\'e6\\f0\\'e6\\par}");
    ASSERT_EQ(d.paragraphText(0), QString::fromUtf8("æж"));
    const RtfDocument back = RtfDocument::fromRtf(d.toRtf());
    EXPECT_EQ(back.paragraphText(0), d.paragraphText(0));
    // -1 marks a run with no font, which is the value the fixture tests' looks checks for.
    EXPECT_EQ(back.paragraph(0).runs[0].format.font, -1);
}

TEST(RtfWriter, ControlCharactersGoAsUnicodeWords) {
    const RtfDocument d = RtfDocument::fromPlainText(QString::fromLatin1("a\x7f" "b\x01" "c"));
    const QByteArray rtf = d.toRtf();
    EXPECT_TRUE(rtf.contains("a\\u127?b\\u1?c")) << rtf.constData();
    EXPECT_EQ(RtfDocument::fromRtf(rtf).plainText(), d.plainText());
}

// Start 5 is past the end and count -3 is negative, so both give no paragraphs. (-4, 5) still
// writes both paragraphs, and a count past the end stops at the last paragraph.
TEST(RtfWriter, RangesOutsideTheDocumentGiveAnEmptyDocument) {
    const RtfDocument d = RtfDocument::fromRtf("{\\rtf1 a\\par b\\par}");
    EXPECT_EQ(RtfDocument::fromRtf(d.rangeToRtf(5, 1)).paragraphCount(), 0);
    EXPECT_EQ(RtfDocument::fromRtf(d.rangeToRtf(1, -3)).paragraphCount(), 0);
    EXPECT_EQ(RtfDocument::fromRtf(d.rangeToRtf(-4, 5)).paragraphCount(), 2);
    EXPECT_EQ(RtfDocument::fromRtf(d.rangeToRtf(1, 1000)).paragraphText(0), "b");
    // An empty document is only the header and the closing brace.
    EXPECT_EQ(RtfDocument().toRtf(), "{\\rtf1\\ansi\\ansicpg1252\\uc1\n}");
}

TEST(RtfWriter, EveryParagraphGivesParWordsToCount) {
    // A reader counts "\par" in the whole RTF text to know how many paragraphs to cut at most.
    const RtfDocument d = RtfDocument::fromRtf("{\\rtf1 a\\par\\par b\\line c\\par last}");
    const QByteArray rtf = d.toRtf();
    // There must be at least one \par word per paragraph. Read back, the last paragraph "last"
    // must still be unended.
    EXPECT_GE(rtf.count("\\par"), d.paragraphCount());
    const RtfDocument back = RtfDocument::fromRtf(rtf);
    EXPECT_EQ(back.plainText(), "a\r\n\r\nb\nc\r\nlast");
    EXPECT_FALSE(back.lastParagraphEnded());
}

// savePlainText writes one byte per character and CR LF after each paragraph. load(path, false)
// reads that file back as two paragraphs.
TEST(RtfWriter, PlainTextFilesAreWrittenAndReadAsTheProgramsTextFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    const RtfDocument d = RtfDocument::fromRtf("{\\rtf1\\ansi Gr\\'fc\\'dfe\\par zwei\\tab x\\par}");
    ASSERT_TRUE(d.savePlainText(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Gr\xfc\xdf" "e\r\nzwei\tx\r\n"));
    RtfDocument plain;
    ASSERT_TRUE(plain.load(path, false));
    EXPECT_EQ(plain.paragraphCount(), 2);
    EXPECT_EQ(plain.paragraphText(0), QString::fromUtf8("Grüße"));
    // Loading a missing file gives false.
    EXPECT_FALSE(plain.load(dir.filePath("missing.rtf"), true));
}

// rtfString and rtfBytes carry RTF bytes through a QString and back unchanged, bytes of 0x80 and
// above included.
TEST(RtfWriter, RtfHeldInAStringKeepsItsBytes) {
    const QByteArray bytes("{\\rtf1 \xe4\xff}");
    EXPECT_EQ(rtfBytes(rtfString(bytes)), bytes);
    // Characters that are no byte survive as Unicode words.
    const RtfDocument d = RtfDocument::fromRtf(rtfBytes(QString::fromUtf8("{\\rtf1 a€b}")));
    EXPECT_EQ(d.paragraphText(0), QString::fromUtf8("a€b"));
}

}  // namespace
