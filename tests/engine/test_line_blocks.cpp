// The block reader of full reads: lines ended by CR LF, LF or CR, across block edges.
#include "engine/LineBlocks.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace kelvano;

namespace {

struct Lines {
    QList<QByteArray> lines;
    QList<std::int64_t> positions;
    bool bom = false;
};

Lines byBlocks(const QString& path) {
    Lines out;
    LineBlocks file(path);
    out.bom = file.utf8Bom();
    QByteArrayView line;
    while (file.next(line)) {
        out.lines.append(line.toByteArray());
        out.positions.append(file.pos());
    }
    return out;
}

// The rule, on the whole text at once.
Lines bySplitting(QByteArray bytes) {
    Lines out;
    out.bom = bytes.startsWith("\xEF\xBB\xBF");
    qsizetype at = out.bom ? 3 : 0;
    while (at < bytes.size()) {
        qsizetype end = at;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        out.lines.append(bytes.mid(at, end - at));
        if (end < bytes.size()) end += (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1;
        out.positions.append(end);
        at = end;
    }
    return out;
}

TEST(LineBlocks, SplitsAsTheRuleSays) {
    QTemporaryDir dir;
    constexpr qsizetype block = 1 << 20;
    QList<QByteArray> contents = {
        "", "eine Zeile", "a\r\nb\r\n", "a\nb\rc\r\n\r\nd", "\r\r\n\n", "\xEF\xBB\xBF" "mit BOM\r\nzwei",
        "\xEF\xBB\xBF",
    };
    // CR LF split by the block edge, a lone CR as the last byte of a block, a line longer than a block.
    contents.append(QByteArray(block - 1, 'x') + "\r\nnach der Kante\r\n");
    contents.append(QByteArray(block - 1, 'x') + "\rY\r");
    contents.append(QByteArray(3 * block + 17, 'y') + "\nkurz");
    QByteArray mixed;
    QRandomGenerator random(42);
    const char* ends[] = {"\r\n", "\n", "\r"};
    while (mixed.size() < 3 * block) {
        mixed += QByteArray(int(random.bounded(200)), 'v');
        mixed += ends[random.bounded(3)];
    }
    contents.append(mixed);
    int n = 0;
    for (const QByteArray& bytes : contents) {
        const QString path = dir.filePath(QStringLiteral("f%1.txt").arg(n++));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const Lines expected = bySplitting(bytes);
        const Lines got = byBlocks(path);
        EXPECT_EQ(got.bom, expected.bom) << n;
        EXPECT_EQ(got.lines, expected.lines) << n;
        EXPECT_EQ(got.positions, expected.positions) << n;
    }
    EXPECT_FALSE(LineBlocks(dir.filePath(QStringLiteral("fehlt.txt"))).isOpen());
}

}  // namespace
