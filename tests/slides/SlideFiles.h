#pragma once
// Picture files for the slide tests, made by the tests themselves: plain pictures, a JPEG with an
// EXIF orientation, and a small Windows metafile written record by record.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <initializer_list>

namespace kelvano::test {

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A picture whose left half is `left` and right half `right`, in the format the suffix names.
inline QByteArray pictureBytes(const char* format, QSize size = {64, 48}, QColor left = Qt::blue,
                               QColor right = Qt::red) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(right);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x) image.setPixelColor(x, y, left);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

// A JPEG carrying an EXIF orientation tag (6: the camera was turned a quarter to the right).
inline QByteArray jpegWithOrientation(int orientation, QSize size = {64, 32}) {
    QByteArray jpeg = pictureBytes("JPG", size);
    QByteArray tiff;
    auto u16 = [&](int v) {
        tiff.append(char(v & 0xFF));
        tiff.append(char((v >> 8) & 0xFF));
    };
    auto u32 = [&](int v) {
        u16(v & 0xFFFF);
        u16((v >> 16) & 0xFFFF);
    };
    tiff.append("II", 2);
    u16(42);
    u32(8);
    u16(1);  // one entry: Orientation, SHORT, 1 value
    u16(0x0112);
    u16(3);
    u32(1);
    u16(orientation);
    u16(0);
    u32(0);
    QByteArray app1("Exif\0\0", 6);
    app1 += tiff;
    QByteArray segment("\xFF\xE1", 2);
    const int length = int(app1.size()) + 2;
    segment.append(char(length >> 8));
    segment.append(char(length & 0xFF));
    segment += app1;
    jpeg.insert(2, segment);  // right after the start-of-image marker
    return jpeg;
}

// A placeable metafile of 800 x 600 logical units: a green ground and a red rectangle in its middle.
inline QByteArray metafileBytes() {
    QByteArray records;
    auto record = [&](quint16 function, std::initializer_list<quint16> words) {
        const quint32 size = 3 + quint32(words.size());
        records.append(reinterpret_cast<const char*>(&size), 4);
        records.append(reinterpret_cast<const char*>(&function), 2);
        for (quint16 w : words) records.append(reinterpret_cast<const char*>(&w), 2);
    };
    auto brush = [&](quint32 colorRef) {  // solid brush, COLORREF 0x00BBGGRR
        record(0x02FC, {0, quint16(colorRef & 0xFFFF), quint16(colorRef >> 16), 0});
    };
    record(0x020B, {0, 0});      // SetWindowOrg y, x
    record(0x020C, {600, 800});  // SetWindowExt y, x
    brush(0x0000FF00);
    record(0x012D, {0});                     // SelectObject 0
    record(0x041B, {600, 800, 0, 0});        // Rectangle bottom, right, top, left
    brush(0x000000FF);
    record(0x012D, {1});
    record(0x041B, {450, 600, 150, 200});
    record(0x0000, {});  // end of file
    QByteArray header;
    auto put16 = [&](QByteArray& to, quint16 v) { to.append(reinterpret_cast<const char*>(&v), 2); };
    auto put32 = [&](QByteArray& to, quint32 v) { to.append(reinterpret_cast<const char*>(&v), 4); };
    put16(header, 1);
    put16(header, 9);
    put16(header, 0x0300);
    put32(header, quint32((18 + records.size()) / 2));
    put16(header, 2);
    put32(header, 7);
    put16(header, 0);
    QByteArray placeable;
    put32(placeable, 0x9AC6CDD7);
    for (quint16 w : {0, 0, 0, 800, 600, 96}) put16(placeable, w);
    put32(placeable, 0);
    quint16 checksum = 0;
    for (int i = 0; i < 20; i += 2) checksum ^= quint16(uchar(placeable[i]) | (uchar(placeable[i + 1]) << 8));
    put16(placeable, checksum);
    return placeable + header + records;
}

}  // namespace kelvano::test
