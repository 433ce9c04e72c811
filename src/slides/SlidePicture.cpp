/*
 * Loads a slide picture from disk and works out the crop that fills a view. loadPicture checks the
 * path, opens the file and peeks at its first six bytes. A metafile is read whole, up to 64 MiB,
 * and passed to a renderer that a plugin provides; anything else goes to QImageReader, which is
 * asked to decode no larger than it takes to cover the wanted size. Each failure is reported as
 * one of the header's German texts in LoadedPicture::failure. coverCrop works on sizes alone and
 * gives the centred rectangle that has the area's proportions.
 */
#include "slides/SlidePicture.h"

#include "platform/Plugins.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace kelvano::slides {

namespace {

// Larger metafiles are not pictures anyone shows in a slide show; the cap keeps memory bounded.
constexpr qint64 kMaxMetafileBytes = 64 * 1024 * 1024;

// The larger of the two ratios makes both sides reach at least the area; e.g. source 4000x2000,
// area 1000x1000: ratios 0.25 and 0.5, scale 0.5, giving 2000x1000.
QSize coverSize(const QSize& source, const QSize& area) {
    const double scale = std::max(double(area.width()) / source.width(), double(area.height()) / source.height());
    return QSize(std::max(1, int(std::ceil(source.width() * scale))),
                 std::max(1, int(std::ceil(source.height() * scale))));
}

LoadedPicture readWithQt(const QString& path, const QSize& wanted) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setDecideFormatFromContent(true);
    const QSize stored = reader.size();
    // Skipped when no size is wanted or the reader cannot tell the stored size without decoding.
    if (wanted.isValid() && stored.isValid() && !stored.isEmpty()) {
        // The scaled size applies before the EXIF turn, so a quarter turn swaps the wanted sides.
        const bool quarterTurn = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize area = quarterTurn ? wanted.transposed() : wanted;
        const QSize cover = coverSize(stored, area);
        // Only ever shrinks: when the cover is not narrower than the stored picture, the picture
        // is decoded at full size.
        if (cover.width() < stored.width()) reader.setScaledSize(cover);
    }
    LoadedPicture out;
    out.image = reader.read();
    // Every decode failure reads as "not a readable picture".
    if (out.image.isNull()) out.failure = KeinBildText.toString();
    return out;
}

}  // namespace

// The renderer is looked up by plugin and symbol name at each call; when it is missing, a null
// image is returned and the failure text is set if a pointer was given.
QImage renderMetafile(const QByteArray& bytes, const QSize& wanted, QString* failure) {
    using Render = void (*)(const QByteArray&, const QSize&, QString*, QImage*);
    QImage image;
    if (const auto render = pluginFunction<Render>("kelvano_metafile", "kelvano_render_metafile"))
        render(bytes, wanted, failure, &image);
    else if (failure)
        *failure = KeinBildText.toString();
    return image;
}

// The placeable key needs 4 bytes and the plain header 6; a shorter head is never a metafile.
bool isMetafile(QByteArrayView head) {
    if (head.size() < 4) return false;
    auto byte = [&](int i) { return static_cast<unsigned char>(head[i]); };
    // Placeable metafile key 0x9AC6CDD7.
    if (byte(0) == 0xD7 && byte(1) == 0xCD && byte(2) == 0xC6 && byte(3) == 0x9A) return true;
    // Plain metafile header: type 1 (memory) or 2 (disk), header size 9 words, version 0x0100/0x0300.
    if (head.size() < 6) return false;
    // The header fields are 16-bit little-endian words, so each low byte carries the value and
    // each high byte must be zero, except the version's.
    const bool type = (byte(0) == 1 || byte(0) == 2) && byte(1) == 0;
    const bool headerSize = byte(2) == 9 && byte(3) == 0;
    const bool version = byte(4) == 0 && (byte(5) == 1 || byte(5) == 3);
    return type && headerSize && version;
}

LoadedPicture loadPicture(const QString& path, const QSize& wanted) {
    LoadedPicture out;
    const QFileInfo info(path);
    // An empty path, a missing file and a folder are all reported as missing.
    if (path.isEmpty() || !info.exists() || info.isDir()) {
        out.failure = FehltText.toString();
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.failure = NichtLesbarText.toString();
        return out;
    }
    // peek leaves the read position at the start, so readAll below gets the whole file.
    if (isMetafile(file.peek(6))) {
        // Checked before reading, so an oversized file is never loaded into memory.
        if (file.size() > kMaxMetafileBytes) {
            out.failure = KeinBildText.toString();
            return out;
        }
        out.image = renderMetafile(file.readAll(), wanted, &out.failure);
        // A renderer may return a null image without giving a reason; the generic text fills the
        // gap so that ok() is false.
        if (out.image.isNull() && out.failure.isEmpty()) out.failure = KeinBildText.toString();
        return out;
    }
    // QImageReader opens the path itself.
    file.close();
    return readWithQt(path, wanted);
}

// With an empty picture or area, the whole picture is returned uncut.
QRect coverCrop(const QSize& picture, const QSize& area) {
    if (picture.isEmpty() || area.isEmpty()) return QRect(QPoint(0, 0), picture);
    // Compare the proportions in whole numbers: picture w/h against area w/h.
    const qint64 pictureByArea = qint64(picture.width()) * area.height();
    const qint64 areaByPicture = qint64(area.width()) * picture.height();
    QSize part = picture;
    if (pictureByArea > areaByPicture)  // wider than the area: cut the sides
        part.setWidth(std::max(1, int((areaByPicture + picture.height() / 2) / area.height())));
    else  // taller: cut top and bottom
        part.setHeight(std::max(1, int((qint64(picture.width()) * area.height() + area.width() / 2) / area.width())));
    // Centred by halving the cut-off part; e.g. picture 1000x3000, area 1600x900: the height is
    // (900000 + 800) / 1600 = 563 and the top is (3000 - 563) / 2 = 1218.
    return QRect(QPoint((picture.width() - part.width()) / 2, (picture.height() - part.height()) / 2), part);
}

}  // namespace kelvano::slides
