#pragma once
// Lit relief for the frames: a height field over the picture, a material colour per point, and a
// light from the upper left, so that mouldings, beads and bevels look as they would on a real frame.

#include <QColor>
#include <QImage>

#include <functional>

namespace bitmapgen {

// Smooth value noise in [0, 1] and its sum over octaves.
double noise(double x, double y, int seed);
double fbm(double x, double y, int seed, int octaves = 4);

QColor mix(const QColor& a, const QColor& b, double t);
double smoothstep(double edge0, double edge1, double x);

// Where a point lies on a frame whose four sides meet in mitres at the picture's diagonals.
struct FramePoint {
    int side = 0;         // 0 top, 1 right, 2 bottom, 3 left
    double f = 0;         // distance from the outer edge as a fraction of the picture's height (top,
                          // bottom) or width (left, right): the margins of the window are such fractions
    double along = 0;     // pixels along the side
    double across = 0;    // pixels from the outer edge
    double x = 0, y = 0;  // the point itself
};

struct Relief {
    // Height in pixels at a point.
    std::function<double(const FramePoint&)> height;
    std::function<QColor(const FramePoint&)> material;
    // Strength of the shine (0 matt, 1 lacquered) and its tightness.
    std::function<double(const FramePoint&)> gloss = [](const FramePoint&) { return 0.0; };
    double shininess = 30;
};

FramePoint framePoint(double x, double y, QSizeF size);
QImage renderRelief(QSize size, const Relief& relief, int supersample = 2);

// Height profiles over f, in fractions, scaled by the side's length to pixels by `across`.
// A half-round bead between a and b; a quarter round falling from a to b; a cove.
double bead(double f, double a, double b);
double roundOver(double f, double a, double b);
double cove(double f, double a, double b);
// The side's length across which f is measured (height for top and bottom, width for the sides).
double sideLength(const FramePoint& p, QSizeF size);

// Wood: grain running along the side, rings across it.
QColor wood(const FramePoint& p, const QColor& light, const QColor& dark, double ringPixels, int seed);

}  // namespace bitmapgen
