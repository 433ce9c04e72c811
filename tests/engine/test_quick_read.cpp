// Quick reads: the line after a random byte, never the first line, the last line whole, and the
// HTML search that accepts page lines and gives up.
#include "engine/QuickRead.h"
#include "platform/TextFile.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

using namespace kelvano;

namespace {

class QuickRead : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString write(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

TEST_F(QuickRead, TakesTheLineAfterTheRandomByte) {
    // Offsets: "eins" 0-3, CR LF 4-5, "zwei" 6-9, CR LF 10-11, "drei" 12-15, CR LF 16-17.
    const QString path = write("drei.txt", "eins\r\nzwei\r\ndrei\r\n");
    struct Row {
        double r;
        const char* line;
    };
    const Row rows[] = {
        {0.0, "zwei"},           // byte 0 lies in the first line
        {5.0 / 18, "zwei"},      // the LF of the first line end
        {6.0 / 18, "drei"},      // first byte of the second line
        {12.0 / 18, "drei"},     // in the last line: that line whole, not the rest from the byte on
        {17.0 / 18, "drei"},     // the very last byte
        {0.999999, "drei"},
    };
    for (const Row& row : rows) EXPECT_EQ(quickPlainLine(path, row.r), QString::fromUtf8(row.line)) << row.r;
}

TEST_F(QuickRead, NeverTheFirstLineOfSeveral) {
    QByteArray text;
    for (int i = 1; i <= 10; ++i) text += "Vers " + QByteArray::number(i) + "\r\n";
    const QString path = write("zehn.txt", text);
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(*quickPlainLine(path, i / 1000.0));
    EXPECT_FALSE(seen.contains(QStringLiteral("Vers 1")));
    EXPECT_EQ(seen.size(), 9);
}

TEST_F(QuickRead, OddFiles) {
    EXPECT_FALSE(quickPlainLine(write("leer.txt", ""), 0.5));
    EXPECT_FALSE(quickPlainLine(dir.filePath(QStringLiteral("fehlt.txt")), 0.5));
    EXPECT_FALSE(quickPlainLine(write("nurbom.txt", "\xEF\xBB\xBF"), 0.5));
    // One line without a line end: that line, whatever the byte.
    const QString one = write("eine.txt", "Nur eine Zeile");
    EXPECT_EQ(quickPlainLine(one, 0.0), QStringLiteral("Nur eine Zeile"));
    EXPECT_EQ(quickPlainLine(one, 0.7), QStringLiteral("Nur eine Zeile"));
    // Lone CR line ends.
    EXPECT_EQ(quickPlainLine(write("cr.txt", "a\rb\rc"), 0.0), QStringLiteral("b"));
    EXPECT_EQ(quickPlainLine(write("cr2.txt", "a\rb\rc\r"), 0.99), QStringLiteral("c"));
    // A file ending in an empty line: that empty line is the last line.
    EXPECT_EQ(quickPlainLine(write("leerzeile.txt", "a\r\nb\r\n\r\n"), 0.99), QString());
}

TEST_F(QuickRead, DecodesWithAndWithoutByteOrderMark) {
    const QString bom = write("bom.txt", "\xEF\xBB\xBF\xC3\xA4h\r\n\xC3\xB6h\r\n");
    EXPECT_EQ(quickPlainLine(bom, 0.0), QStringLiteral("\u00F6h"));
    EXPECT_EQ(quickPlainLine(bom, 0.99), QStringLiteral("\u00F6h"));
    EXPECT_EQ(quickPlainLine(write("utf8.txt", "eins\r\nGr\xC3\xBC\xC3\x9F" "e\r\n"), 0.0),
              QStringLiteral("Gr\u00FC\u00DFe"));
    EXPECT_EQ(quickPlainLine(write("ansi.txt", "eins\r\nGr\xFC\xDF" "e \x80\r\n"), 0.0),
              QStringLiteral("Gr\u00FC\u00DFe \u20AC"));
}

TEST_F(QuickRead, HtmlAcceptsPageLinesWithoutFontTags) {
    // Line starts: 0, 8, 28, 38; 55 bytes.
    const QString path = write("seite.htm", "<body>\r\n<p>Erster Vers</p>\r\nnur Text\r\n<div>Ende</div>\r\n");
    QList<double> randoms = {30.0 / 55, 0.0};  // byte 30 lies in "nur Text": the div line follows
    int steps = 0;
    auto result = quickHtmlLine(
        path, [&] { return randoms.isEmpty() ? 0.0 : randoms.takeFirst(); },
        [&] {
            ++steps;
            return true;
        });
    ASSERT_TRUE(result.line);
    EXPECT_EQ(*result.line, QStringLiteral("<div>Ende</div>"));
    EXPECT_EQ(steps, 0);

    // A line without any such tag is passed over: the next try lands before the paragraph.
    randoms = {8.0 / 55, 0.0};
    result = quickHtmlLine(path, [&] { return randoms.isEmpty() ? 0.0 : randoms.takeFirst(); }, [&] {
        ++steps;
        return true;
    });
    ASSERT_TRUE(result.line);
    EXPECT_EQ(*result.line, QStringLiteral("<p>Erster Vers</p>"));
    EXPECT_EQ(steps, 1);
}

TEST_F(QuickRead, HtmlGivesUp) {
    QByteArray text = "<html><body>\r\n";
    for (int i = 0; i < 5000; ++i) text += "<td>Zelle ohne Seitenende</td>\r\n";
    text += "<p>erst am Ende</p>\r\n</body></html>\r\n";
    const QString path = write("tabelle.htm", text);

    int steps = 0;
    // Always near the start: no page line is ever found, and the search ends after its tries.
    auto result = quickHtmlLine(path, [] { return 0.1; }, [&] {
        ++steps;
        return true;
    });
    EXPECT_FALSE(result.line);
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(steps, QuickHtmlTries);

    // A try that reads the last line ends the search, as the end of the file always did.
    steps = 0;
    result = quickHtmlLine(path, [] { return 0.99999; }, [&] {
        ++steps;
        return true;
    });
    EXPECT_FALSE(result.line);
    EXPECT_EQ(steps, 1);

    // Esc during the search.
    result = quickHtmlLine(path, [] { return 0.1; }, [] { return false; });
    EXPECT_TRUE(result.stopped);
    EXPECT_FALSE(result.line);
}

TEST_F(QuickRead, RtfHeadFirstParagraphRandomLineAndBrace) {
    const QByteArray rtf =
        "{\\rtf1\\ansi\r\n"
        "{\\fonttbl{\\f0 Arial;}}\r\n"
        "\\pard Eins\\par\r\n"
        "Zwei\\par\r\n"
        "Drei\\par\r\n"
        "}\r\n";
    const QString path = write("vers.rtf", rtf);
    EXPECT_EQ(quickRtfText(path, 0.0),
              QByteArray("{\\rtf1\\ansi\r\n{\\fonttbl{\\f0 Arial;}}\r\n\\pard Eins\\par\r\n"
                         "{\\fonttbl{\\f0 Arial;}}\r\n}"));
    EXPECT_EQ(quickRtfText(path, 0.99), QByteArray("{\\rtf1\\ansi\r\n{\\fonttbl{\\f0 Arial;}}\r\n"
                                                   "\\pard Eins\\par\r\n}\r\n}"));
    EXPECT_FALSE(quickRtfText(write("ohnepar.rtf", "{\\rtf1 nur ein Satz}"), 0.5));
    EXPECT_FALSE(quickRtfText(dir.filePath(QStringLiteral("fehlt.rtf")), 0.5));
}

TEST(QuickReadByte, StaysInsideTheFile) {
    EXPECT_EQ(randomByte(0, 0.5), 0);
    EXPECT_EQ(randomByte(10, 0.0), 0);
    EXPECT_EQ(randomByte(10, 0.999999), 9);
    EXPECT_EQ(randomByte(10, 1.0), 9);
    EXPECT_EQ(randomByte(std::int64_t(1) << 40, 0.5), std::int64_t(1) << 39);
}

}  // namespace
