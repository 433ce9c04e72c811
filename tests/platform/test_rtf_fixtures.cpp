// RTF files written by real editors and tools read as LibreOffice reads them, and every paragraph
// cut out as a page of its own reads back with the same text and formatting.
// Each tests/data/rtf/<name>.rtf has <name>.txt beside it: one paragraph a line, "\n" for a line
// break inside it, "\\" for a backslash (made by expected_from_libreoffice.py there).
#include "platform/RtfDocument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace kelvano;

namespace {

// KELVANO_TEST_DATA must expand to a string literal, because it is joined with "/rtf" at compile
// time.
const QString kDir = QStringLiteral(KELVANO_TEST_DATA "/rtf");

// Decodes a file of expected paragraphs. A backslash followed by n becomes a line break, and a
// backslash followed by any other character gives that character, so a doubled backslash gives
// one. A backslash at the very end of a line is kept. A missing file gives a single placeholder
// paragraph, so the comparison fails visibly.
QStringList expectedParagraphs(const QString& name) {
    QFile f(kDir + '/' + name + ".txt");
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<no expected text>")};
    QStringList out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        QString p;
        const QString l = QString::fromUtf8(line);
        for (qsizetype i = 0; i < l.size(); ++i) {
            if (l[i] == u'\\' && i + 1 < l.size()) {
                p += l[++i] == u'n' ? QChar(u'\n') : l[i];
            } else {
                p += l[i];
            }
        }
        out << p;
    }
    out.removeLast();  // after the last line's end
    return out;
}

// The second argument true reads the file as RTF; the writer tests use false to read plain text. A
// failed load is recorded as a failure, but the empty document is still returned so the calling
// test goes on.
RtfDocument load(const QString& name) {
    RtfDocument d;
    EXPECT_TRUE(d.load(kDir + '/' + name + ".rtf", true)) << name.toStdString();
    return d;
}

// A run as it looks: the font by name and charset rather than by its index in one document's table.
struct Look {
    QString text, font;
    int charset;
    RtfCharFormat format;
    // The font indices are set to zero in copies before the formats are compared, because a page
    // carries only the fonts it uses and may number them differently. Two looks are then equal
    // when text, font name, charset and every other format field match.
    bool operator==(const Look& o) const {
        RtfCharFormat a = format, b = o.format;
        a.font = b.font = 0;
        return text == o.text && font == o.font && charset == o.charset && a == b;
    }
};

// Lists the runs of one paragraph and then an "<end>" entry for the paragraph's end format, so a
// change that only affects the format after the last run is caught too. A run with a negative font
// index gets an empty name and charset -2.
std::vector<Look> looks(const RtfDocument& d, int index) {
    std::vector<Look> out;
    const RtfParagraph& p = d.paragraph(index);
    const auto look = [&](const QString& text, const RtfCharFormat& f) {
        const RtfFont* font = f.font >= 0 ? &d.fonts()[f.font] : nullptr;
        return Look{text, font ? font->name : QString(), font ? font->charset : -2, f};
    };
    for (const RtfRun& r : p.runs) out.push_back(look(r.text, r.format));
    out.push_back(look(QStringLiteral("<end>"), p.endFormat));
    return out;
}

// chopped(4) removes ".rtf". The names are sorted by name, and each one becomes one instance of
// every parameterized test below as well as that instance's name.
std::vector<QString> fixtures() {
    std::vector<QString> out;
    for (const QString& f : QDir(kDir).entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name))
        out.push_back(f.chopped(4));
    return out;
}

class RtfFixture : public ::testing::TestWithParam<QString> {};

TEST_P(RtfFixture, ParagraphsAreWhatLibreOfficeReads) {
    const RtfDocument d = load(GetParam());
    QStringList got;
    for (int i = 0; i < d.paragraphCount(); ++i) got << d.paragraphText(i);
    const QStringList expected = expectedParagraphs(GetParam());
    ASSERT_EQ(got.size(), expected.size()) << got.join(u'|').toStdString();
    for (int i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "paragraph " << i;
}

// Each paragraph is cut out with rangeToRtf(i, 1) and read back on its own. Exactly one paragraph
// must come back, with the same text, the same run looks and the same paragraph format. The
// written page is printed on failure.
TEST_P(RtfFixture, EveryParagraphCutOutAsAPageReadsBackTheSame) {
    const RtfDocument d = load(GetParam());
    for (int i = 0; i < d.paragraphCount(); ++i) {
        const QByteArray page = d.rangeToRtf(i, 1);
        const RtfDocument back = RtfDocument::fromRtf(page);
        ASSERT_EQ(back.paragraphCount(), 1) << page.constData();
        EXPECT_EQ(back.paragraphText(0), d.paragraphText(i)) << "paragraph " << i;
        EXPECT_TRUE(looks(back, 0) == looks(d, i)) << "paragraph " << i << ": " << page.constData();
        EXPECT_EQ(back.paragraph(0).format, d.paragraph(i).format) << "paragraph " << i;
    }
}

// Compares the whole document after writing and reading it again. Run looks are compared through
// looks, so the check does not depend on how the fonts are numbered.
TEST_P(RtfFixture, WholeDocumentWrittenAndReadAgainIsTheSame) {
    const RtfDocument d = load(GetParam());
    const RtfDocument back = RtfDocument::fromRtf(d.toRtf());
    EXPECT_EQ(back.plainText(), d.plainText());
    ASSERT_EQ(back.paragraphCount(), d.paragraphCount());
    for (int i = 0; i < d.paragraphCount(); ++i) EXPECT_TRUE(looks(back, i) == looks(d, i)) << i;
}

// The fixture name is used as the test name, so fixture file names must keep to the letters,
// digits and underscores that googletest allows in parameter names.
INSTANTIATE_TEST_SUITE_P(Files, RtfFixture, ::testing::ValuesIn(fixtures()),
                         [](const auto& info) { return info.param.toStdString(); });

// Guards the fixture set itself. long_paragraph must give three paragraphs, the middle one over
// 40000 characters, and the folder must hold at least ten fixtures.
TEST(RtfFixtures, CoverTheCasesThatMatter) {
    // The long paragraph is longer than a 16-bit selection could take.
    const RtfDocument d = load(QStringLiteral("long_paragraph"));
    ASSERT_EQ(d.paragraphCount(), 3);
    EXPECT_GT(d.paragraphText(1).size(), 40000);
    EXPECT_GE(fixtures().size(), 10u);
}

// Expected values come from the lo_formatting fixture. size holds the \fs value in RTF
// half-points, so 36 means 18 points.
TEST(RtfFixtures, FormattingOfAnEditorsFileIsKept) {
    const RtfDocument d = load(QStringLiteral("lo_formatting"));
    const RtfParagraph& first = d.paragraph(0);
    EXPECT_EQ(first.format.align, RtfParaFormat::Center);
    ASSERT_GE(first.runs.size(), 4u);
    EXPECT_TRUE(first.runs[0].format.bold);
    EXPECT_EQ(first.runs[0].text, "Fettes Wort");
    EXPECT_TRUE(first.runs[2].format.italic);
    const RtfParagraph& colours = d.paragraph(1);
    EXPECT_EQ(colours.runs[0].format.color, qRgb(255, 0, 0));
    EXPECT_EQ(colours.runs[2].format.highlight, qRgb(255, 255, 0));
    const RtfParagraph& indented = d.paragraph(3);
    EXPECT_EQ(indented.format.align, RtfParaFormat::Justify);
    EXPECT_EQ(indented.format.leftIndent, 1134);
    EXPECT_EQ(indented.format.firstIndent, -283);
    const RtfParagraph& fonts = d.paragraph(4);
    EXPECT_EQ(d.fonts()[fonts.runs[0].format.font].name, "Times New Roman");
    EXPECT_EQ(fonts.runs[0].format.size, 36);
    EXPECT_EQ(d.fonts()[fonts.runs[2].format.font].name, "Courier New");
}

}  // namespace
