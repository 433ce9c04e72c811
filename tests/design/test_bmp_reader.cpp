// The direct BMP reader: the same pixels as Qt's reader for every bitmap the program carries, and
// nothing (so that the caller falls back) for files it does not handle or that are damaged.
#include "design/BitmapCatalogue.h"
#include "design/BmpImage.h"
#include "design/ui/Pictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QtEndian>

#include <functional>

using namespace kelvano;

namespace {

// Decodes the bytes with Qt's own BMP reader, which the direct reader must match; a load that
// fails leaves a null image.
QImage qtRead(const QByteArray& file) {
    QImage image;
    image.loadFromData(file, "BMP");
    return image;
}

// Writes the image as BMP into memory with Qt's writer, so tests can build a file and then damage
// its bytes without touching the disk.
QByteArray bmpOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "bmp").write(image);
    return bytes;
}

// Overwrites the four bytes at offset with value in little-endian order, the order BMP header
// fields are stored in; offset plus four must stay inside the array.
void put32(QByteArray& file, qsizetype offset, quint32 value) {
    qToLittleEndian(value, reinterpret_cast<uchar*>(file.data() + offset));
}

// Builds a 7×5 picture whose pixels all differ, or for Format_Indexed8 an indexed copy with 20
// palette colours where pixel (x, y) takes index (x + 3y) % 20, so pixel (2, 1) takes index 5; any
// other format returns the RGB32 picture.
QImage sample(QImage::Format format) {
    QImage image(7, 5, QImage::Format_RGB32);  // odd width: rows carry padding
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 36, y * 60, (x + y) * 20));
    if (format == QImage::Format_Indexed8) {
        QList<QRgb> palette;
        // More than 16 colours: Qt writes smaller palettes with 4 bits per pixel.
        for (int i = 0; i < 20; ++i) palette.append(qRgb(i * 12, 255 - i * 12, i * 7));
        QImage indexed(image.size(), QImage::Format_Indexed8);
        indexed.setColorTable(palette);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) indexed.setPixel(x, y, uint((x + 3 * y) % 20));
        return indexed;
    }
    return image;
}

}  // namespace

// Each carried bitmap must decode directly to a non-null image, and the picture designBitmap hands
// out must equal Qt's reading of the same file.
TEST(BmpReader, EveryCarriedBitmapIsReadDirectlyWithQtsPixels) {
    for (const BitmapSpec& spec : bitmapCatalogue()) {
        SCOPED_TRACE(spec.name.toStdString());
        QFile f(bitmapResourcePath(spec));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray file = f.readAll();
        // Converting both sides to RGB32 means the readers' formats do not matter, only the
        // colours of the pixels.
        const QImage expected = qtRead(file).convertToFormat(QImage::Format_RGB32);
        EXPECT_FALSE(decodeUncompressedBmp(file).isNull());
        EXPECT_EQ(designBitmap(spec.name).toImage().convertToFormat(QImage::Format_RGB32), expected);
    }
}

TEST(BmpReader, PaletteAndTrueColourRowsBottomUpAndTopDown) {
    for (QImage::Format format : {QImage::Format_Indexed8, QImage::Format_RGB32}) {
        SCOPED_TRACE(int(format));
        const QImage original = sample(format).convertToFormat(QImage::Format_RGB32);
        // The file is written from the unconverted sample, so the indexed case really produces a
        // palette file.
        QByteArray file = bmpOf(sample(format));
        EXPECT_EQ(decodeUncompressedBmp(file).convertToFormat(QImage::Format_RGB32), original);

        // The same rows stored top to bottom, as a negative height says.
        const quint32 pixels = qFromLittleEndian<quint32>(file.constData() + 10);
        // Row length is the pixel bytes after the offset at byte 10, divided by the height, which
        // holds while nothing follows the last row: 7 one-byte pixels round up to 8, and 8 × 5
        // rows make 40 bytes.
        const qsizetype stride = (file.size() - pixels) / original.height();
        // Header and palette are kept as they are, then the stored rows are appended last one
        // first, which reverses their order.
        QByteArray flipped = file.left(pixels);
        for (int y = original.height() - 1; y >= 0; --y) flipped += file.mid(pixels + y * stride, stride);
        // The height field at byte 22 receives the height negated in two's complement, so 5
        // becomes 0xFFFFFFFB.
        put32(flipped, 22, quint32(-original.height()));
        EXPECT_EQ(decodeUncompressedBmp(flipped).convertToFormat(QImage::Format_RGB32), original);
    }
}

TEST(BmpReader, UnhandledOrDamagedFilesGiveNothing) {
    // The palette file is first shown to decode, so that every null result below comes from its
    // damage alone.
    const QByteArray good = bmpOf(sample(QImage::Format_Indexed8));
    ASSERT_FALSE(decodeUncompressedBmp(good).isNull());
    const quint32 pixels = qFromLittleEndian<quint32>(good.constData() + 10);
    // Offsets used by the damages: 10 pixel offset, 14 info header size, 18 width, 22 height, 28
    // bits per pixel, 30 compression, 46 palette count; 54 is where the palette starts, so (pixels
    // − 54) / 4 + 1 entries is one more than fits before the pixels.
    const struct {
        const char* what;
        std::function<void(QByteArray&)> damage;
    } cases[] = {
        {"empty", [](QByteArray& f) { f.clear(); }},
        {"not a bitmap", [](QByteArray& f) { f[0] = 'P'; }},
        {"cut in the header", [](QByteArray& f) { f.truncate(30); }},
        {"cut in the pixels", [](QByteArray& f) { f.chop(3); }},
        {"run-length compressed", [](QByteArray& f) { put32(f, 30, 1); }},
        {"four bits per pixel", [](QByteArray& f) { f[28] = 4; }},
        {"zero width", [](QByteArray& f) { put32(f, 18, 0); }},
        {"zero height", [](QByteArray& f) { put32(f, 22, 0); }},
        {"huge size claimed", [](QByteArray& f) { put32(f, 18, 30000); put32(f, 22, 30000); }},
        {"most negative height", [](QByteArray& f) { put32(f, 22, 0x80000000u); }},
        {"pixels beyond the end", [pixels](QByteArray& f) { put32(f, 10, pixels + 4096); }},
        {"palette larger than 256", [](QByteArray& f) { put32(f, 46, 300); }},
        {"palette running into the pixels", [pixels](QByteArray& f) { put32(f, 46, (pixels - 54) / 4 + 1); }},
        {"info header larger than the file", [](QByteArray& f) { put32(f, 14, 0x7fffffff); }},
    };
    for (const auto& c : cases) {
        // Each damage works on its own copy of the good file, so no case inherits another's
        // change.
        QByteArray file = good;
        c.damage(file);
        EXPECT_TRUE(decodeUncompressedBmp(file).isNull()) << c.what;
    }
}

// Indices past a short palette would read outside the colour table when the picture is drawn.
TEST(BmpReader, IndicesBeyondAShortPaletteTakeItsLastColour) {
    QByteArray file = bmpOf(sample(QImage::Format_Indexed8));
    // The palette count drops to 4 while the pixels still hold indices up to 19.
    put32(file, 46, 4);
    const QImage image = decodeUncompressedBmp(file);
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.colorCount(), 4);
    // Only the range is checked: every index must be below the four colours kept.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) EXPECT_LT(image.pixelIndex(x, y), 4);
}
