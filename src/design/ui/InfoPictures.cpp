/*
 * Draws the designer window's two symbols with QPainter instead of loading them from files: a
 * 64-pixel monitor and a 40-pixel strip switch. Both start from the same transparent square
 * canvas, so only the painted shapes show over whatever lies behind the image. Each call paints a
 * new pixmap, and nothing is cached between calls.
 */
#include "design/ui/InfoPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kelvano {

namespace {

// Square and filled with transparency, so the corners that the rounded shapes leave unpainted stay
// see-through.
QPixmap canvas(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    return pm;
}

}  // namespace

QPixmap monitorPicture() {
    QPixmap pm = canvas(64);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Stand and foot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(95, 100, 110));
    p.drawRect(QRectF(28, 44, 8, 8));
    p.drawRoundedRect(QRectF(18, 51, 28, 5), 2, 2);
    // Case.
    QLinearGradient body(0, 6, 0, 46);
    body.setColorAt(0, QColor(120, 126, 138));
    body.setColorAt(1, QColor(62, 66, 76));
    p.setBrush(body);
    // The case gets a dark outline; the pen is dropped again before the screen so the glass and
    // the page have no edge.
    p.setPen(QPen(QColor(40, 42, 48), 1.5));
    p.drawRoundedRect(QRectF(4, 6, 56, 40), 4, 4);
    // Screen with a page on it: the wide margins that "Monitor" gives the text area.
    QLinearGradient glass(0, 10, 0, 42);
    glass.setColorAt(0, QColor(150, 205, 250));
    glass.setColorAt(1, QColor(60, 130, 210));
    p.setBrush(glass);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(9, 10, 46, 31));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(17, 15, 30, 21));
    p.setPen(QPen(QColor(120, 130, 150), 1.5));
    // Draws three ruled lines at y = 20, 24 and 28; the next step, 32, passes the bound of 31.
    for (int y = 20; y <= 31; y += 4) p.drawLine(QPointF(21, y), QPointF(43, y));
    return pm;
}

QPixmap stripSwitchPicture() {
    QPixmap pm = canvas(40);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 80), 1.5));
    p.setBrush(QColor(250, 250, 245));
    p.drawRoundedRect(QRectF(3, 3, 34, 34), 4, 4);
    // A strip at the bottom and the arrows that move it up and down.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 120, 190));
    p.drawRect(QRectF(7, 27, 26, 6));
    // Both triangles share one path and one fill. The upper one points up with its tip at y 6, the
    // lower one points down with its tip at y 24, and a gap of four pixels lies between their
    // bases.
    QPainterPath arrows;
    arrows.moveTo(20, 6);
    arrows.lineTo(27, 13);
    arrows.lineTo(13, 13);
    arrows.closeSubpath();
    arrows.moveTo(20, 24);
    arrows.lineTo(27, 17);
    arrows.lineTo(13, 17);
    arrows.closeSubpath();
    p.setBrush(QColor(200, 60, 40));
    p.drawPath(arrows);
    return pm;
}

}  // namespace kelvano
