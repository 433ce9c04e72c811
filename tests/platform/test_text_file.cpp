/*
 * Checks the line reader, the Windows-1252 conversion and the text writers against exact bytes put
 * into temporary folders. writeBytes lays down the bytes and readAll drives LineReader::readLine
 * until it returns false, so each case compares the whole list of decoded lines. The seek test
 * works on raw bytes through readRawLine, pos and seek, on a file whose lines are longer than the
 * reader's buffer. The writer tests read the produced file back with QFile and compare every byte.
 */
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kelvano;

namespace {

// The QFile is closed when f leaves scope, so the bytes are on disk before the caller opens the
// returned path.
QString writeBytes(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.path() + u'/' + QString::fromUtf8(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// Reading stops at the first false from readLine, so the list has no empty entry after a final
// line end. A reader that did not open yields an empty list, as the missing-file test shows.
QStringList readAll(const QString& path) {
    LineReader r(path);
    QStringList lines;
    QString line;
    while (r.readLine(line)) lines.append(line);
    return lines;
}

TEST(LineReader, EndsLinesAtCrLfLoneLfAndLoneCrWithoutATrailingEmptyLine) {
    QTemporaryDir dir;
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r\rc", {"a", "b", "", "c"}},
        {"\r\n\r\nx", {"", "", "x"}},
        {"", {}},
        {"nur eine Zeile", {"nur eine Zeile"}},
        {"a\nb\r", {"a", "b"}},  // a lone CR as the very last byte, after the buffer moved
    };
    // i gives each case its own file, c0.txt, c1.txt and so on. In the third case, "a\rb\r\rc",
    // every lone CR ends a line, so two CRs in a row produce the empty line between b and c.
    int i = 0;
    for (const auto& c : cases) {
        const QString path = writeBytes(dir, qPrintable(QStringLiteral("c%1.txt").arg(i++)), c.bytes);
        // The raw bytes are streamed with a failure so the failing case can be told apart.
        EXPECT_EQ(readAll(path), c.lines) << c.bytes.toStdString();
    }
}

TEST(LineReader, DecodesEachLineOnItsOwn) {
    QTemporaryDir dir;
    // A UTF-8 line, a Windows-1252 line, and a line that is invalid UTF-8 with umlauts.
    const QString path = writeBytes(dir, "mixed.txt", QByteArray("Gr\xC3\xBC\xC3\x9F" "e\r\nGr\xFC\xDF" "e \x80\r\n\xC3\x28\r\n"));
    // The first line is valid UTF-8 and decodes as such. The second and third are not, so each of
    // them falls back to Windows-1252 one byte per character, where 0x80 becomes the euro sign.
    EXPECT_EQ(readAll(path), (QStringList{QStringLiteral("Grüße"), QStringLiteral("Grüße €"), QStringLiteral("Ã(")}));
    // After a BOM every line is UTF-8 and the BOM is not part of the text.
    const QString bom = writeBytes(dir, "bom.txt", QByteArray("\xEF\xBB\xBF" "\xC3\xA4\r\nb"));
    // The BOM makes every line UTF-8, and its three bytes are removed from the first line.
    EXPECT_EQ(readAll(bom), (QStringList{QStringLiteral("ä"), QStringLiteral("b")}));
}

TEST(LineReader, SeeksByBytePositionAndReportsWhereItStands) {
    QTemporaryDir dir;
    // Lines longer than the reader's buffer, and a CR LF split across a buffer boundary.
    QByteArray big(70000, 'x');
    // The CR sits at index 65535 and the LF at 65536, so the first line has 65535 bytes. The
    // second line runs from 65537 up to the end of the x's at 70000.
    big[65535] = '\r';
    big[65536] = '\n';
    big += "\r\nEnde";
    const QString path = writeBytes(dir, "big.txt", big);
    LineReader r(path);
    ASSERT_TRUE(r.isOpen());
    EXPECT_EQ(r.size(), big.size());
    QByteArray line;
    ASSERT_TRUE(r.readRawLine(line));
    EXPECT_EQ(line.size(), 65535);
    // pos counts bytes including the line end: 65535 + 2 = 65537.
    EXPECT_EQ(r.pos(), 65537);
    ASSERT_TRUE(r.readRawLine(line));
    // 70000 - 65537 = 4463 bytes, all x.
    EXPECT_EQ(line.size(), 70000 - 65537);
    ASSERT_TRUE(r.readRawLine(line));
    EXPECT_EQ(line, QByteArray("Ende"));
    EXPECT_FALSE(r.readRawLine(line));
    // seek takes a byte offset. Size minus 3 lands just after the E of the last line, so the next
    // raw line is nde.
    ASSERT_TRUE(r.seek(big.size() - 3));
    ASSERT_TRUE(r.readRawLine(line));
    EXPECT_EQ(line, QByteArray("nde"));
    ASSERT_TRUE(r.seek(10));
    ASSERT_TRUE(r.readRawLine(line));
    // From offset 10 the line stops at the CR at index 65535: 65535 - 10 = 65525 bytes.
    EXPECT_EQ(line.size(), 65525);
}

TEST(LineReader, MissingFileOrFolderDoesNotOpen) {
    QTemporaryDir dir;
    LineReader r;
    EXPECT_FALSE(r.open(dir.path() + QStringLiteral("/fehlt.txt")));
    QDir(dir.path()).mkdir(QStringLiteral("x.txt"));
    // A folder is refused like a missing file. A reader that never opened reports no lines.
    EXPECT_FALSE(r.open(dir.path() + QStringLiteral("/x.txt")));
    QString line;
    EXPECT_FALSE(r.readLine(line));
}

TEST(Windows1252, RoundTripsItsCharactersAndRefusesOthers) {
    QByteArray all;
    // all holds the byte values 0 to 255 in order, so text[i] is the decoding of byte i.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const QString text = fromWindows1252(all);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    QByteArray back;
    // Every character fromWindows1252 produced maps back, so the round trip gives the same 256
    // bytes. Cyrillic text has no Windows-1252 form, so the conversion returns false.
    ASSERT_TRUE(toWindows1252(text, back));
    EXPECT_EQ(back, all);
    EXPECT_FALSE(toWindows1252(u"Привет", back));
}

TEST(WriteText, UsesWindows1252WithCrLfOrUtf8WithBomWhenNeeded) {
    QTemporaryDir dir;
    const QString a = dir.path() + QStringLiteral("/a.txt");
    // writeTextFile ends each line with CR LF, including the last one. When every character fits
    // Windows-1252 it writes that encoding and no BOM.
    ASSERT_TRUE(writeTextFile(a, {QStringLiteral("Grüße"), QStringLiteral("€")}));
    QFile fa(a);
    fa.open(QIODevice::ReadOnly);
    EXPECT_EQ(fa.readAll(), QByteArray("Gr\xFC\xDF" "e\r\n\x80\r\n"));
    const QString b = dir.path() + QStringLiteral("/b.txt");
    // writeText takes one string and adds no line end. Because Cyrillic does not fit Windows-1252,
    // it writes UTF-8 behind a BOM.
    ASSERT_TRUE(writeText(b, QStringLiteral("Ordner Москва")));
    QFile fb(b);
    fb.open(QIODevice::ReadOnly);
    EXPECT_EQ(fb.readAll(), QByteArray("\xEF\xBB\xBF") + QStringLiteral("Ordner Москва").toUtf8());
}

TEST(AsciiHtml, WritesNonAsciiAsNumericReferences) {
    // Only non-ASCII characters become decimal references, so < and > stay as they are. The emoji
    // gets one reference for its whole code point, 128512, not one for each UTF-16 half.
    EXPECT_EQ(toAsciiHtml(u"a<ü>€😀"), QByteArray("a<&#252;>&#8364;&#128512;"));
}

}  // namespace
