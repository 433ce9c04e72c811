/*
 * Gives the window pictures that are not the window designs: a painted light bulb, design bitmaps
 * looked up by name and read from the program's resources, and the program icon built from PNG
 * files stored at fixed sizes. designBitmap tries the program's own reader for uncompressed BMP
 * data first and then Qt's BMP loader.
 */
#include "design/ui/Pictures.h"

#include "design/BitmapCatalogue.h"
#include "design/BmpImage.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QResource>

namespace kelvano {

QPixmap lightBulbPicture() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The light's centre sits a little above and left of the glass's middle, so the bulb looks lit
    // from that side.
    QRadialGradient glow(QPointF(14, 12), 12);
    glow.setColorAt(0, QColor(255, 255, 210));
    glow.setColorAt(1, QColor(250, 205, 40));
    p.setBrush(glow);
    p.setPen(QPen(QColor(150, 110, 0), 1.2));
    p.drawEllipse(QRectF(6, 2, 17, 17));
    p.setBrush(QColor(160, 160, 170));
    p.setPen(QPen(QColor(90, 90, 100), 1));
    p.drawRect(QRectF(11, 19, 7, 7));
    p.drawLine(QPointF(11, 22), QPointF(18, 22));
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(12.5, 26, 4, 2.5));
    // Four short yellow strokes beside and above the glass serve as its rays.
    p.setPen(QPen(QColor(255, 215, 60), 1.4));
    p.drawLine(QPointF(2, 10), QPointF(4, 10));
    p.drawLine(QPointF(25, 10), QPointF(28, 10));
    p.drawLine(QPointF(5, 2), QPointF(7, 4));
    p.drawLine(QPointF(24, 2), QPointF(22, 4));
    return pm;
}

QPixmap designBitmap(const QString& name) {
    const BitmapSpec* spec = findBitmap(name);
    if (!spec) return {};
    // The bitmaps are stored uncompressed, so their rows are read where they lie.
    const QByteArray file = QResource(bitmapResourcePath(*spec)).uncompressedData();
    QImage image = decodeUncompressedBmp(file);
    // When the program's reader gives nothing, Qt's BMP loader tries the same bytes. When both
    // fail, the null image becomes a null pixmap.
    if (image.isNull()) image.loadFromData(file, "BMP");
    return QPixmap::fromImage(std::move(image));
}

QIcon programIcon() {
    // Rendered from the SVG at build time at the sizes the build lists.
    QIcon icon;
    // KELVANO_ICON_SIZES is a list of sizes, each adding one PNG file to the icon.
    for (const int size : {KELVANO_ICON_SIZES})
        icon.addFile(QStringLiteral(":/kelvano/icon/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace kelvano
