// The pictures used outside the designs: the designer's test card, the placeholder shown while a
// slide folder is read, the status lamp and the question mark of a missing source.
#include "Draw.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace bitmapgen {

namespace {

// The status bar's own grey around the small round pictures.
const QColor kPanelGrey(239, 239, 239);

// DejaVu Sans at a size in pixels; the int weight is cast straight to QFont::Weight.
QFont font(int pixels, int weight) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setWeight(QFont::Weight(weight));
    return f;
}

// Draws a grid, then a circle holding colour bars, grey steps and line gratings, a name plate
// across the middle, and a dot near each corner.
QImage testCard(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(118, 118, 122));
    QPainter p(&image);
    const double w = size.width(), h = size.height();
    p.setPen(QPen(QColor(236, 236, 236), 1));
    // Vertical lines fall at 10, 30, 50 … and horizontal ones at 0, 20, 40 …. They are drawn
    // before antialiasing is switched on, so these one-pixel lines stay sharp.
    for (int x = 10; x < w; x += 20) p.drawLine(x, 0, x, int(h));
    for (int y = 0; y < h; y += 20) p.drawLine(0, y, int(w), y);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(w / 2, h / 2);
    const double radius = h * 0.44;
    QPainterPath circle;
    circle.addEllipse(c, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 64));
    p.drawPath(circle);
    p.save();
    // Clipping to the circle cuts the bars, steps and gratings off at its edge.
    p.setClipPath(circle);
    const QColor bars[] = {QColor(235, 235, 235), QColor(235, 235, 16), QColor(16, 235, 235),
                           QColor(16, 235, 16),   QColor(235, 16, 235), QColor(235, 16, 16),
                           QColor(16, 16, 235),   QColor(16, 16, 16)};
    // Eight bars span the circle's full width from its top. The extra 0.5 px of width overlaps
    // neighbouring bars and hides seams between fractional rectangles.
    const double left = c.x() - radius, span = 2 * radius, barTop = c.y() - radius, barHeight = radius * 0.62;
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRectF(left + span * i / 8, barTop, span / 8 + 0.5, barHeight), bars[i]);
    for (int i = 0; i < 8; ++i) {
        // Grey levels 16, 47, … 233, in steps of 31.
        const int v = 16 + i * 31;
        p.fillRect(QRectF(left + span * i / 8, c.y() + radius * 0.22, span / 8 + 0.5, radius * 0.3),
                   QColor(v, v, v));
    }
    // Line gratings of rising fineness.
    const double gratingTop = c.y() + radius * 0.56, gratingHeight = radius * 0.3;
    // Five gratings, each 15 % of the span wide, starting at 10 %, 26 %, 42 % … of it. Each period
    // is half white and half background, so period 2 gives single-pixel lines.
    const double periods[] = {8, 6, 4, 3, 2};
    for (int i = 0; i < 5; ++i) {
        const double x0 = left + span * (0.1 + 0.16 * i), x1 = x0 + span * 0.15;
        for (double x = x0; x < x1; x += periods[i])
            p.fillRect(QRectF(x, gratingTop, periods[i] / 2, gratingHeight), Qt::white);
    }
    p.restore();
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(circle);
    // A tick from the top of the circle down to 0.38 radius above the centre.
    p.drawLine(QPointF(c.x(), c.y() - radius), QPointF(c.x(), c.y() - radius * 0.38));
    // The name plate across the middle.
    const QRectF plate(c.x() - radius * 0.78, c.y() - radius * 0.17, radius * 1.56, radius * 0.36);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(Qt::black);
    p.drawRect(plate);
    p.setFont(font(int(plate.height() * 0.62), QFont::Bold));
    p.setPen(Qt::white);
    p.drawText(plate, Qt::AlignCenter, QStringLiteral("TESTBILD"));
    // Corner marks.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Dots of radius 5, 14 px in from each corner.
    for (QPointF corner :
         {QPointF(14, 14), QPointF(w - 14, 14), QPointF(14, h - 14), QPointF(w - 14, h - 14)})
        p.drawEllipse(corner, 5, 5);
    return image;
}

// A landscape photograph in a white border: sky, sun, two ranges of hills and a lake.
void photo(QPainter& p, const QRectF& r, double angle, const QColor& skyTop, const QColor& skyBottom,
           const QColor& sun, const QColor& far, const QColor& near) {
    // Everything is drawn in a coordinate system centred on r and rotated by angle. save and
    // restore keep that transform and the clip from reaching the next card.
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    const QRectF frame(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // The shadow is offset by (6, 8) and drawn first, so the white card covers all of it except
    // the offset edge.
    p.drawRoundedRect(frame.translated(6, 8), 3, 3);
    p.setBrush(QColor(250, 250, 246));
    p.drawRoundedRect(frame, 3, 3);
    // A 12 px white border; the clip keeps sky, sun, hills and lake inside it.
    const QRectF pic = frame.adjusted(12, 12, -12, -12);
    p.setClipRect(pic);
    QLinearGradient sky(pic.topLeft(), pic.bottomLeft());
    sky.setColorAt(0, skyTop);
    sky.setColorAt(1, skyBottom);
    p.fillRect(pic, sky);
    // The sun is solid up to 30 % of the radius, then steps sharply at 32 % to a translucent halo
    // that fades to nothing.
    QRadialGradient glow(QPointF(pic.x() + pic.width() * 0.7, pic.y() + pic.height() * 0.38),
                         pic.height() * 0.3);
    glow.setColorAt(0, sun);
    glow.setColorAt(0.3, sun);
    glow.setColorAt(0.32, QColor(sun.red(), sun.green(), sun.blue(), 90));
    glow.setColorAt(1, QColor(sun.red(), sun.green(), sun.blue(), 0));
    p.setBrush(glow);
    p.drawRect(pic);
    // base and amp are fractions of the picture's height. The outline is sampled every 4 px, and
    // the path is closed through both bottom corners so the area below it fills.
    auto hills = [&](double base, double amp, double phase, const QColor& colour) {
        QPainterPath path;
        path.moveTo(pic.bottomLeft());
        for (double x = 0; x <= pic.width(); x += 4) {
            const double y = base + amp * std::sin(x / pic.width() * 5.2 + phase) +
                             amp * 0.4 * std::sin(x / pic.width() * 13 + phase * 2);
            path.lineTo(pic.x() + x, pic.y() + pic.height() * y);
        }
        path.lineTo(pic.bottomRight());
        path.closeSubpath();
        p.setBrush(colour);
        p.drawPath(path);
    };
    // The far range is drawn first so that the near one overlaps it.
    hills(0.6, 0.08, 0.4, far);
    hills(0.74, 0.06, 2.1, near);
    // The lake covers the bottom 16 %, in darkened versions of the sky's colours.
    QLinearGradient lake(QPointF(0, pic.y() + pic.height() * 0.84), pic.bottomLeft());
    lake.setColorAt(0, skyBottom.darker(115));
    lake.setColorAt(1, skyTop.darker(130));
    p.fillRect(QRectF(pic.x(), pic.y() + pic.height() * 0.84, pic.width(), pic.height() * 0.16), lake);
    p.restore();
}

// A dark radial background, then three half-size cards; the last and least tilted one, drawn in
// the middle, lies on top of the other two.
QImage slideShow(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QRadialGradient back(QPointF(w / 2, h * 0.42), w * 0.7);
    back.setColorAt(0, QColor(56, 62, 78));
    back.setColorAt(1, QColor(14, 16, 22));
    p.fillRect(image.rect(), back);
    const QSizeF card(w * 0.5, h * 0.5);
    photo(p, QRectF(QPointF(w * 0.36 - card.width() / 2, h * 0.4 - card.height() / 2), card), -9,
          QColor(40, 60, 130), QColor(240, 150, 110), QColor(255, 230, 160), QColor(90, 70, 110),
          QColor(50, 40, 70));
    photo(p, QRectF(QPointF(w * 0.64 - card.width() / 2, h * 0.41 - card.height() / 2), card), 7,
          QColor(70, 140, 220), QColor(190, 225, 250), QColor(255, 255, 230), QColor(90, 140, 110),
          QColor(50, 110, 60));
    photo(p, QRectF(QPointF(w * 0.5 - card.width() / 2, h * 0.44 - card.height() / 2), card), -1,
          QColor(20, 40, 110), QColor(255, 190, 90), QColor(255, 245, 200), QColor(120, 80, 60),
          QColor(60, 40, 30));
    // A play sign and the word.
    const QPointF play(w * 0.5 - 96, h * 0.86);
    // The play sign is a ring of radius 20 with a triangle, 96 px left of centre; the word sits 34
    // px to its right.
    p.setPen(QPen(QColor(255, 255, 255, 220), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(play, 20, 20);
    QPainterPath tri;
    tri.moveTo(play + QPointF(-6, -10));
    tri.lineTo(play + QPointF(11, 0));
    tri.lineTo(play + QPointF(-6, 10));
    tri.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPath(tri);
    p.setFont(font(40, QFont::DemiBold));
    p.setPen(QColor(255, 255, 255, 235));
    p.drawText(QRectF(play.x() + 34, play.y() - 30, 260, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Diashow"));
    return image;
}

// A bevelled ring lit from the upper left, a red dome whose bright centre is shifted up and left,
// and a small white highlight. The radius comes from the width alone, 1 px inside so the edge pen
// fits.
QImage lamp(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kPanelGrey);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const double r = size.width() / 2.0 - 1;
    QLinearGradient bezel(c - QPointF(r, r), c + QPointF(r, r));
    bezel.setColorAt(0, QColor(252, 252, 252));
    bezel.setColorAt(1, QColor(110, 110, 114));
    p.setPen(QPen(QColor(96, 96, 100), 0.8));
    p.setBrush(bezel);
    p.drawEllipse(c, r, r);
    QRadialGradient dome(c - QPointF(r * 0.25, r * 0.3), r * 0.85);
    dome.setColorAt(0, QColor(255, 196, 180));
    dome.setColorAt(0.35, QColor(246, 40, 30));
    dome.setColorAt(1, QColor(128, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(dome);
    p.drawEllipse(c, r * 0.7, r * 0.7);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c - QPointF(r * 0.28, r * 0.3), r * 0.17, r * 0.12);
    return image;
}

// The glyph is made into a path, so its own bounding box can be centred in the disc rather than
// relying on font metrics.
QImage questionMark(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kPanelGrey);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const double r = size.width() / 2.0 - 0.8;
    QRadialGradient disc(c - QPointF(r * 0.3, r * 0.4), r * 1.3);
    disc.setColorAt(0, QColor(120, 176, 255));
    disc.setColorAt(0.6, QColor(24, 92, 210));
    disc.setColorAt(1, QColor(10, 50, 150));
    p.setPen(QPen(QColor(8, 40, 120), 0.8));
    p.setBrush(disc);
    p.drawEllipse(c, r, r);
    QPainterPath mark;
    mark.addText(0, 0, font(int(size.height() * 0.8), QFont::Black), QStringLiteral("?"));
    const QRectF b = mark.boundingRect();
    mark.translate(c.x() - b.center().x(), c.y() - b.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(mark);
    return image;
}

}  // namespace

// Any other name returns a null QImage.
QImage drawPicture(const QString& name, QSize size) {
    if (name == u"Testbild") return testCard(size);
    if (name == u"DIASHOW") return slideShow(size);
    if (name == u"LED") return lamp(size);
    if (name == u"Frage") return questionMark(size);
    return {};
}

}  // namespace bitmapgen
