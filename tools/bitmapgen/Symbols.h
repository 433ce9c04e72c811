#pragma once
// The symbols of the strip's buttons as filled outlines, so that every set can ink, emboss or
// outline them the same way.

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace bitmapgen {

enum class Symbol { NoteOff, NoteOn, Left, Right, Seite, Ende };

// The outline of a symbol inside `box` (a square for all but Seite, which fills a wide box with a
// die and the word "Los").
QPainterPath symbolPath(Symbol symbol, const QRectF& box);

struct Ink {
    Ink(const QColor& f, const QColor& e = {}, QPointF offset = {0, 1})
        : fill(f), emboss(e), embossOffset(offset) {}
    QColor fill;
    QColor emboss;  // a copy beneath, offset: a light one engraves, a dark one raises
    QPointF embossOffset{0, 1};
    QColor outline;
    double outlineWidth = 0;
};

void paintSymbol(QPainter& p, const QPainterPath& path, const Ink& ink);

}  // namespace bitmapgen
