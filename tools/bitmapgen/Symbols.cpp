/*
 * Builds each button symbol as one filled QPainterPath inside a caller's box, and paints such a
 * path with an Ink. Most shapes are drawn in unit coordinates and placed by unit(). Thin lines
 * become areas through stroked(), so every part can be merged with united() into a single outline.
 * symbolPath picks the builder for each Symbol, and paintSymbol draws an optional offset emboss
 * copy first, then the fill with an optional outline pen.
 */
#include "Symbols.h"

#include <QFont>
#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>

namespace bitmapgen {

namespace {

// Turns a centreline into the closed area that a pen of `width` would cover, with round ends and
// joins, so lines can be united with filled shapes and painted by brush alone.
QPainterPath stroked(const QPainterPath& line, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

// Maps the unit square onto the box.
QTransform unit(const QRectF& box) {
    // The scale acts on points first, then the shift: for box (10, 20, 40, 40) the point (0.5,
    // 0.5) lands at (30, 40).
    return QTransform::fromTranslate(box.x(), box.y()).scale(box.width(), box.height());
}

QPainterPath note(const QRectF& box) {
    const QTransform t = unit(box);
    QPainterPath head;
    head.addEllipse(QPointF(0, 0), 0.17, 0.12);
    // The head is an ellipse 0.34 by 0.24, tilted 24 degrees and centred low at (0.33, 0.76), so
    // that the stem on its right meets it.
    QPainterPath n = QTransform().translate(0.33, 0.76).rotate(-24).map(head);
    QPainterPath stem;
    stem.addRect(QRectF(0.445, 0.12, 0.065, 0.62));
    QPainterPath flag;
    flag.moveTo(0.48, 0.12);
    flag.cubicTo(0.52, 0.30, 0.80, 0.30, 0.74, 0.58);
    flag.cubicTo(0.72, 0.44, 0.62, 0.38, 0.48, 0.36);
    flag.closeSubpath();
    // Uniting merges the overlaps into one outline, so an outline pen or emboss shows no edges
    // inside the note.
    n = n.united(stem).united(flag);
    return t.map(n);
}

QPainterPath triangle(const QRectF& box, bool left) {
    QPainterPath tri;
    if (left) {
        tri.moveTo(0.24, 0.5);
        tri.lineTo(0.74, 0.2);
        tri.lineTo(0.74, 0.8);
    } else {
        tri.moveTo(0.76, 0.5);
        tri.lineTo(0.26, 0.2);
        tri.lineTo(0.26, 0.8);
    }
    tri.closeSubpath();
    const QPainterPath mapped = unit(box).map(tri);
    // Rounded corners: the triangle grown by a round-joined stroke.
    return mapped.united(stroked(mapped, box.width() * 0.1));
}

QPainterPath power(const QRectF& box) {
    const double w = box.width() * 0.12;
    const QRectF ring = unit(box).mapRect(QRectF(0.2, 0.24, 0.6, 0.6));
    QPainterPath arc;
    arc.arcMoveTo(ring, 120);
    // Qt counts angles counter-clockwise from three o'clock, so the arc runs from 120 round to 420
    // (60) degrees and leaves a 60-degree gap at the top where the bar enters.
    arc.arcTo(ring, 120, 300);
    QPainterPath bar;
    bar.moveTo(unit(box).map(QPointF(0.5, 0.14)));
    bar.lineTo(unit(box).map(QPointF(0.5, 0.5)));
    return stroked(arc, w).united(stroked(bar, w));
}

QPainterPath die(const QRectF& box) {
    QPainterPath body;
    body.addRoundedRect(box, box.width() * 0.2, box.height() * 0.2);
    // Keeps the border at least 1.2 px wide: a 10 px box would give 0.9, which is raised to 1.2.
    const double w = std::max(1.2, box.width() * 0.09);
    QPainterPath outline = stroked(body, w);
    QPainterPath pips;
    const double r = box.width() * 0.09;
    for (QPointF c : {QPointF(0.27, 0.27), QPointF(0.73, 0.27), QPointF(0.5, 0.5), QPointF(0.27, 0.73),
                      QPointF(0.73, 0.73)})
        pips.addEllipse(unit(box).map(c), r, r);
    return outline.united(pips);
}

QPainterPath seite(const QRectF& box) {
    const double h = box.height();
    const QRectF dieBox(box.x(), box.y() + h * 0.08, h * 0.84, h * 0.84);
    QPainterPath d = die(dieBox);
    // Rotates 12 degrees about the die's own centre: the centre is moved to the origin, turned,
    // and moved back.
    d = QTransform()
            .translate(dieBox.center().x(), dieBox.center().y())
            .rotate(-12)
            .translate(-dieBox.center().x(), -dieBox.center().y())
            .map(d);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(8, int(std::lround(h * 0.82))));
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("Los"));
    const QRectF tb = text.boundingRect();
    const double space = box.right() - (dieBox.right() + h * 0.2);
    // The word gets the room to the right of the die after a 0.2h gap, and the scale only ever
    // shrinks it. Example: h 20 in a box 100 wide at x 0 puts the die's right edge at 16.8 and
    // leaves a space of 79.2.
    const double scale = std::min(1.0, space / tb.width());
    const double x = dieBox.right() + h * 0.2 + (space - tb.width() * scale) / 2;
    // The last translate acts first: the text's left edge and vertical centre go to the origin,
    // are scaled, then land at x and the box's vertical middle.
    text = QTransform()
               .translate(x, box.center().y())
               .scale(scale, scale)
               .translate(-tb.left(), -tb.center().y())
               .map(text);
    return d.united(text);
}

}  // namespace

QPainterPath symbolPath(Symbol symbol, const QRectF& box) {
    switch (symbol) {
        case Symbol::NoteOff: {
            // The note is 0.9 of the box wide and shifted 0.05 right, so it is centred. The slash
            // runs from corner to corner, inset by 0.12.
            const QRectF n(box.x() + box.width() * 0.05, box.y(), box.width() * 0.9, box.height());
            QPainterPath slash;
            slash.moveTo(box.x() + box.width() * 0.12, box.y() + box.height() * 0.12);
            slash.lineTo(box.right() - box.width() * 0.12, box.bottom() - box.height() * 0.12);
            return note(n).united(stroked(slash, box.width() * 0.09));
        }
        case Symbol::NoteOn: {
            // The note moves left to leave room for two arcs centred at (0.62, 0.42) of the box,
            // with radii 0.22 and 0.38, each spanning 70 degrees and opening to the right.
            const QRectF n(box.x() - box.width() * 0.08, box.y(), box.width() * 0.9, box.height());
            QPainterPath waves;
            for (double r : {0.22, 0.38}) {
                const QRectF ring(box.x() + box.width() * (0.62 - r), box.y() + box.height() * (0.42 - r),
                                  box.width() * 2 * r, box.height() * 2 * r);
                // arcMoveTo starts a new subpath, so no line joins the end of the inner arc to the
                // start of the outer one.
                waves.arcMoveTo(ring, -35);
                waves.arcTo(ring, -35, 70);
            }
            return note(n).united(stroked(waves, box.width() * 0.075));
        }
        case Symbol::Left:
            return triangle(box, true);
        case Symbol::Right:
            return triangle(box, false);
        case Symbol::Seite:
            return seite(box);
        case Symbol::Ende:
            return power(box);
    }
    // Reached only by a value outside the enum, and the empty path paints nothing.
    return {};
}

void paintSymbol(QPainter& p, const QPainterPath& path, const Ink& ink) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // No pen yet, so the emboss copy is brush only, even when an outline is set.
    p.setPen(Qt::NoPen);
    // A default-constructed colour is invalid and means no emboss. The copy goes beneath, shifted
    // by embossOffset (one pixel down unless changed).
    if (ink.emboss.isValid()) {
        p.setBrush(ink.emboss);
        p.drawPath(path.translated(ink.embossOffset));
    }
    // The outline pen applies only to the main fill and is centred on the path's edge, so half its
    // width lies outside the symbol.
    if (ink.outlineWidth > 0) {
        p.setPen(QPen(ink.outline, ink.outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.setBrush(ink.fill);
    p.drawPath(path);
    p.restore();
}

}  // namespace bitmapgen
