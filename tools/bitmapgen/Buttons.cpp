// The seven button sets. Each picture is the strip's colour around one button, so that the
// pictures join the strip seamlessly; "-" is the resting look, "_" the look under the pointer
// (for the note: music off and music on, the latter lit like a switched-on key).
#include "Draw.h"
#include "Symbols.h"

#include "design/DesignTable.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace bitmapgen {

namespace {

struct Button {
    QRectF area;  // the whole picture
    bool wide;
    bool lit;  // hover look, or music on
    Symbol symbol;
};

// A circle for square pictures, a capsule for the wide ones.
QPainterPath capsule(const QRectF& r) {
    QPainterPath path;
    const double radius = std::min(r.width(), r.height()) / 2;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath roundedSquare(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Where the symbol goes: a centred square, or for "Seite" a wide box with room for die and word.
QRectF symbolBox(const Button& b, double square, double wideInset) {
    const QRectF a = b.area;
    if (b.wide) {
        const double v = a.height() * wideInset;
        return a.adjusted(a.height() * 0.36, v, -a.height() * 0.36, -v);
    }
    const double s = a.height() * square;
    return QRectF(a.center().x() - s / 2, a.center().y() - s / 2, s, s);
}

void glassShine(QPainter& p, const QPainterPath& shape, const QRectF& r, int alpha) {
    p.save();
    p.setClipPath(shape);
    const QRectF shine(r.x() + r.width() * 0.12, r.y() + r.height() * 0.04, r.width() * 0.76,
                       r.height() * 0.5);
    QLinearGradient g(shine.topLeft(), shine.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(capsule(shine));
    p.restore();
}

QRadialGradient dome(const QRectF& r, const QColor& centre, const QColor& middle, const QColor& edge) {
    QRadialGradient g(QPointF(r.center().x(), r.top() + r.height() * 0.32),
                      std::max(r.width(), r.height()) * 0.62);
    if (r.width() > r.height() * 1.3) {
        g = QRadialGradient(QPointF(r.center().x(), r.top() + r.height() * 0.3), r.width() * 0.55);
    }
    g.setColorAt(0, centre);
    g.setColorAt(0.55, middle);
    g.setColorAt(1, edge);
    return g;
}

// One look of a glass capsule: its edge, its dome from the centre out, the shine and the symbol's ink.
struct GlassLook {
    QColor edge, centre, middle, rim;
    int shine;
    Ink ink;
};

// The capsule sets differ only in their colours and the width of the edge.
void glassCapsule(QPainter& p, const Button& b, double edgeWidth, const GlassLook& normal, const GlassLook& lit) {
    const GlassLook& look = b.lit ? lit : normal;
    const QRectF r = b.area.adjusted(3, 3, -3, -3);
    const QPainterPath shape = capsule(r);
    p.setPen(QPen(look.edge, edgeWidth));
    p.setBrush(dome(r, look.centre, look.middle, look.rim));
    p.drawPath(shape);
    glassShine(p, shape, r, look.shine);
    paintSymbol(p, symbolPath(b.symbol, symbolBox(b, 0.5, 0.26)), look.ink);
}

// Gelb: golden domes on the yellow strip; under the pointer they glow orange.
void gelb(QPainter& p, const Button& b) {
    glassCapsule(p, b, 1.6,
                 {QColor(138, 124, 0), QColor(255, 253, 184), QColor(242, 232, 40), QColor(196, 182, 0), 150,
                  Ink{QColor(92, 70, 0), QColor(255, 250, 176), {0.8, 1}}},
                 {QColor(150, 64, 0), QColor(255, 232, 150), QColor(255, 168, 30), QColor(214, 104, 0), 120,
                  Ink{Qt::white, QColor(130, 50, 0), {0.8, 1.2}}});
}

// Grau: soft grey keys; under the pointer the key brightens and its edge and symbol turn blue.
void grau1(QPainter& p, const Button& b) {
    const QRectF r = b.area.adjusted(3, 3, -3.5, -3.5);
    const QPainterPath shape = roundedSquare(r, 8);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, b.lit ? QColor(250, 252, 255) : QColor(226, 226, 228));
    g.setColorAt(1, b.lit ? QColor(206, 216, 232) : QColor(162, 162, 166));
    p.setPen(QPen(b.lit ? QColor(36, 104, 200) : QColor(116, 116, 120), b.lit ? 1.8 : 1.2));
    p.setBrush(g);
    p.drawPath(shape);
    Ink ink = b.lit ? Ink{QColor(24, 92, 190), QColor(255, 255, 255), {0, 1}}
                    : Ink{QColor(62, 64, 70), QColor(236, 236, 238), {0, 1}};
    paintSymbol(p, symbolPath(b.symbol, symbolBox(b, 0.52, 0.26)), ink);
}

// Win: a classic flat tool bar; the button rises out of the bar under the pointer.
void win(QPainter& p, const Button& b) {
    const QRectF r = b.area;
    if (b.lit) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(r.adjusted(1, 1, -1, -1), QColor(196, 196, 198));
        p.setPen(QColor(255, 255, 255));
        p.drawLine(QPointF(0, 0), QPointF(r.width() - 2, 0));
        p.drawLine(QPointF(0, 0), QPointF(0, r.height() - 2));
        p.setPen(QColor(64, 64, 66));
        p.drawLine(QPointF(r.width() - 1, 0), QPointF(r.width() - 1, r.height() - 1));
        p.drawLine(QPointF(0, r.height() - 1), QPointF(r.width() - 1, r.height() - 1));
        p.setPen(QColor(128, 128, 130));
        p.drawLine(QPointF(r.width() - 2, 1), QPointF(r.width() - 2, r.height() - 2));
        p.drawLine(QPointF(1, r.height() - 2), QPointF(r.width() - 2, r.height() - 2));
        p.setRenderHint(QPainter::Antialiasing, true);
    }
    Ink ink = b.lit ? Ink{QColor(0, 0, 128)} : Ink{QColor(28, 28, 30), QColor(226, 226, 228), {0.7, 0.7}};
    const QRectF box = b.wide ? b.area.adjusted(3, 3.5, -3, -3.5) : symbolBox(b, 0.64, 0.2);
    paintSymbol(p, symbolPath(b.symbol, box), ink);
}

// Grau Groß: turned aluminium knobs in a bevelled ring; under the pointer the face lights blue.
void grauGross(QPainter& p, const Button& b) {
    const QRectF ring = b.area.adjusted(3, 3, -3, -3);
    QLinearGradient bevel(ring.topLeft(), ring.bottomRight());
    bevel.setColorAt(0, QColor(250, 250, 252));
    bevel.setColorAt(1, QColor(96, 96, 100));
    p.setPen(QPen(QColor(92, 92, 96), 1.2));
    p.setBrush(bevel);
    p.drawPath(capsule(ring));
    const QRectF face = ring.adjusted(4, 4, -4, -4);
    QLinearGradient metal(face.topLeft(), face.bottomRight());
    if (b.lit) {
        metal.setColorAt(0, QColor(40, 104, 200));
        metal.setColorAt(0.5, QColor(110, 170, 240));
        metal.setColorAt(1, QColor(30, 84, 180));
    } else {
        metal.setColorAt(0, QColor(150, 150, 154));
        metal.setColorAt(0.5, QColor(214, 214, 218));
        metal.setColorAt(1, QColor(170, 170, 174));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    const QPainterPath facePath = capsule(face);
    p.drawPath(facePath);
    // Fine turning marks.
    p.save();
    p.setClipPath(facePath);
    p.setPen(QPen(QColor(255, 255, 255, 36), 0.6));
    p.setBrush(Qt::NoBrush);
    for (double k = 1.5; k < face.height() / 2; k += 2.2) p.drawPath(capsule(face.adjusted(k, k, -k, -k)));
    p.restore();
    Ink ink = b.lit ? Ink{Qt::white, QColor(20, 60, 130), {0.8, 1.2}}
                    : Ink{QColor(48, 50, 56), QColor(244, 244, 246), {0, 1.1}};
    paintSymbol(p, symbolPath(b.symbol, symbolBox(b, 0.44, 0.3)), ink);
}

// Rosa: glossy sweets; under the pointer they turn deep magenta.
void rosa(QPainter& p, const Button& b) {
    glassCapsule(p, b, 1.2,
                 {QColor(196, 110, 180), QColor(255, 236, 252), QColor(246, 180, 230), QColor(212, 120, 196), 170,
                  Ink{QColor(140, 24, 112), QColor(255, 240, 252), {0.6, 1}}},
                 {QColor(140, 20, 110), QColor(255, 150, 226), QColor(214, 48, 168), QColor(150, 18, 118), 110,
                  Ink{Qt::white, QColor(110, 10, 86), {0.6, 1.1}}});
}

// Blau: glass orbs on the blue strip; under the pointer they light up turquoise.
void blau(QPainter& p, const Button& b) {
    glassCapsule(p, b, 1.3,
                 {QColor(0, 0, 120), QColor(130, 176, 255), QColor(24, 64, 230), QColor(0, 0, 130), 140,
                  Ink{Qt::white, QColor(0, 0, 90), {0.8, 1.2}}},
                 {QColor(200, 250, 255), QColor(230, 255, 255), QColor(70, 214, 255), QColor(0, 120, 220), 170,
                  Ink{QColor(0, 32, 120), QColor(220, 255, 255), {0.6, 1}}});
}

// Grau Flach: flat tiles without shading; under the pointer the tile fills with teal.
void flach(QPainter& p, const Button& b) {
    const QRectF r = b.area.adjusted(4, 4, -4, -4);
    p.setPen(Qt::NoPen);
    p.setBrush(b.lit ? QColor(0, 140, 152) : QColor(194, 194, 196));
    p.drawPath(roundedSquare(r, 9));
    Ink ink(b.lit ? QColor(Qt::white) : QColor(62, 64, 70));
    paintSymbol(p, symbolPath(b.symbol, symbolBox(b, 0.46, 0.3)), ink);
}

}  // namespace

QImage drawButton(const QString& set, const QString& suffix, QSize size) {
    const bool lit = suffix.endsWith(u'_');
    const QString kind = suffix.chopped(1);
    Symbol symbol = Symbol::Ende;
    if (kind == u"Note") symbol = lit ? Symbol::NoteOn : Symbol::NoteOff;
    if (kind == u"Links") symbol = Symbol::Left;
    if (kind == u"Rechts") symbol = Symbol::Right;
    if (kind == u"Seite") symbol = Symbol::Seite;
    const Button b{QRectF(QPointF(0, 0), QSizeF(size)), kind == u"Seite", lit, symbol};

    struct Look {
        const char16_t* set;
        void (*paint)(QPainter&, const Button&);
    };
    static const Look looks[] = {{u"Gelb", gelb}, {u"Grau1", grau1}, {u"Win", win},    {u"Grau", grauGross},
                                 {u"Rosa", rosa}, {u"Blau", blau},   {u"Flach", flach}};
    // The strip colour of the first design that uses the set: the picture joins its strip.
    const kelvano::DesignRow* design = nullptr;
    for (const kelvano::DesignRow& row : kelvano::kDesigns)
        if (!design && row.buttonSet == set) design = &row;
    for (const Look& look : looks) {
        if (!design || set != QStringView(look.set)) continue;
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor::fromRgb(design->strip));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        look.paint(p, b);
        return image;
    }
    return {};
}

}  // namespace bitmapgen
