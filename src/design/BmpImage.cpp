/*
 * Reads BMP header fields as little-endian values at fixed offsets, checks them against the file
 * size, then copies each pixel row straight into a QImage.
 */
#include "design/BmpImage.h"

#include <QtEndian>

#include <cstring>

namespace kelvano {

namespace {

constexpr qsizetype kFileHeader = 14;
constexpr quint32 kBiRgb = 0;

// Unaligned little-endian read; callers must already know offset plus sizeof(T) lies inside the
// file.
template <typename T>
T at(QByteArrayView file, qsizetype offset) {
    return qFromLittleEndian<T>(file.data() + offset);
}

}  // namespace

QImage decodeUncompressedBmp(QByteArrayView file) {
    // 54 bytes is the smallest file holding both headers.
    if (file.size() < kFileHeader + 40 || !file.startsWith("BM")) return {};
    const quint32 pixelOffset = at<quint32>(file, 10);
    const quint32 infoSize = at<quint32>(file, kFileHeader);
    if (infoSize < 40 || infoSize > quint32(file.size() - kFileHeader)) return {};
    const qint32 width = at<qint32>(file, kFileHeader + 4);
    const qint32 rawHeight = at<qint32>(file, kFileHeader + 8);
    const quint16 bits = at<quint16>(file, kFileHeader + 14);
    const quint32 compression = at<quint32>(file, kFileHeader + 16);
    quint32 colours = at<quint32>(file, kFileHeader + 32);
    if (compression != kBiRgb || (bits != 8 && bits != 24)) return {};
    // Sizes that could not come from a real picture (and would overflow below) are refused.
    constexpr qint32 kMaxSide = 1 << 15;
    if (width <= 0 || width > kMaxSide || rawHeight == 0 || rawHeight < -kMaxSide || rawHeight > kMaxSide)
        return {};
    // A negative height means the rows are stored top first.
    const bool topDown = rawHeight < 0;
    const qint32 height = topDown ? -rawHeight : rawHeight;

    // Rows are padded to 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 × 4 = 12 bytes, 9 of
    // them pixels.
    const qsizetype stride = ((qsizetype(width) * bits + 31) / 32) * 4;
    // All rows must fit between the pixel offset and the end of the file.
    if (pixelOffset > quint32(file.size()) || stride * height > file.size() - qsizetype(pixelOffset)) return {};

    QImage image;
    if (bits == 8) {
        // A count of 0 means a full 256-entry palette.
        if (colours == 0) colours = 256;
        const qsizetype paletteAt = kFileHeader + infoSize;
        // The palette follows the info header and must end before the pixel data.
        if (colours > 256 || paletteAt + qsizetype(colours) * 4 > qsizetype(pixelOffset)) return {};
        image = QImage(width, height, QImage::Format_Indexed8);
        if (image.isNull()) return {};
        QList<QRgb> table(colours);
        for (quint32 i = 0; i < colours; ++i) {
            const auto* c = reinterpret_cast<const uchar*>(file.data() + paletteAt + i * 4);
            // Palette entries are stored blue, green, red, reserved.
            table[i] = qRgb(c[2], c[1], c[0]);
        }
        image.setColorTable(table);
    } else {
        // BGR888 matches the byte order of 24-bit BMP rows, so they copy unchanged.
        image = QImage(width, height, QImage::Format_BGR888);
        if (image.isNull()) return {};
    }
    const qsizetype rowBytes = qsizetype(width) * (bits / 8);
    const char* pixels = file.data() + pixelOffset;
    for (qint32 y = 0; y < height; ++y) {
        // Bottom-up files store the image's last row first.
        const char* row = pixels + stride * (topDown ? y : height - 1 - y);
        std::memcpy(image.scanLine(y), row, size_t(rowBytes));
    }
    if (bits == 8) {
        // An index beyond a short palette would read outside the colour table when drawn.
        const int last = int(colours) - 1;
        // With 16 colours, an index of 200 becomes 15.
        if (last < 255) {
            for (qint32 y = 0; y < height; ++y) {
                uchar* line = image.scanLine(y);
                for (qint32 x = 0; x < width; ++x)
                    if (line[x] > last) line[x] = uchar(last);
            }
        }
    }
    return image;
}

}  // namespace kelvano
