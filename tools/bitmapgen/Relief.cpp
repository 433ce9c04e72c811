/*
 * Renders lit frame pictures. A Relief supplies height, material colour and gloss for each
 * FramePoint. renderRelief samples the height on a supersampled grid, takes slopes from
 * neighbouring samples, and shades each sample with a fixed light from the upper left (diffuse
 * plus a highlight on the half vector). It then averages the samples of each pixel. framePoint
 * turns a pixel into side, along and across coordinates on a mitred frame; bead, roundOver and
 * cove give height profiles over f; noise, fbm and wood give colours that are repeatable for a
 * given seed.
 */
#include "Relief.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace bitmapgen {

namespace {

// Integer lattice hash of the coordinates and seed, mixed by multiplies and xor-shifts. Unsigned
// arithmetic wraps, so negative coordinates work. The low 24 bits are scaled to [0, 1].
double hash(int x, int y, int seed) {
    std::uint32_t h =
        std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xffffff) / double(0xffffff);
}

}  // namespace

// Value noise: the four surrounding lattice values are blended bilinearly with weights 3t²−2t³, so
// the result is continuous and flattens at lattice points. At x = 2.5, fx = 0.5 gives sx = 0.5,
// halfway between hash(2) and hash(3).
double noise(double x, double y, int seed) {
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = hash(x0, y0, seed), b = hash(x0 + 1, y0, seed);
    const double c = hash(x0, y0 + 1, seed), d = hash(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Each octave doubles the frequency (×2.03) and halves the amplitude, and shifts the seed by 101
// so octaves do not repeat one another. Dividing by the summed amplitudes (0.9375 for four
// octaves) keeps the result in [0, 1].
double fbm(double x, double y, int seed, int octaves) {
    double sum = 0, amplitude = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += noise(x, y, seed + i * 101) * amplitude;
        total += amplitude;
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    return sum / total;
}

// Linear blend in floating-point RGB. Clamping t lets callers such as wood pass shades outside [0,
// 1], which then saturate at a or b.
QColor mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

double smoothstep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// d holds the normalised distances to the top, right, bottom and left edges, and the smallest one
// picks the side, so the sides meet on the corner-to-corner diagonals. A tie goes to the lower
// index. Example in 500 × 600: at (50, 300), d = 0.5, 0.9, 0.5, 0.1, so side 3 (left), f 0.1,
// along 300, across 0.1 × 500 = 50.
FramePoint framePoint(double x, double y, QSizeF size) {
    FramePoint p;
    p.x = x;
    p.y = y;
    const double w = size.width(), h = size.height();
    const double d[4] = {y / h, (w - x) / w, (h - y) / h, x / w};
    p.side = int(std::min_element(d, d + 4) - d);
    p.f = d[p.side];
    const bool horizontal = p.side == 0 || p.side == 2;
    p.along = horizontal ? x : y;
    p.across = p.f * (horizontal ? h : w);
    return p;
}

// Returns the same length that across uses to turn f into pixels.
double sideLength(const FramePoint& p, QSizeF size) {
    return p.side == 0 || p.side == 2 ? size.height() : size.width();
}

// Semicircle over [a, b] in units of f, zero outside. For a = 0.02 and b = 0.06, the centre is
// 0.04, the radius 0.02, and the height at f = 0.04 is 0.02.
double bead(double f, double a, double b) {
    const double c = (a + b) / 2, r = (b - a) / 2;
    const double d = f - c;
    return d * d < r * r ? std::sqrt(r * r - d * d) : 0.0;
}

// Zero up to a and b − a from b on. In between it is a quarter circle of radius b − a, rising from
// 0 at a to its full height at b.
double roundOver(double f, double a, double b) {
    if (f <= a) return 0;
    if (f >= b) return b - a;
    const double r = b - a, d = b - f;
    return std::sqrt(std::max(0.0, r * r - d * d));
}

// A hollow: an inverted bead at 0.6 of its depth, zero outside (a, b).
double cove(double f, double a, double b) {
    if (f <= a || f >= b) return 0;
    return -bead(f, a, b) * 0.6;
}

// The seed is shifted per side (17 each), so every side has its own grain. Rings follow the across
// distance, bent by two fbm layers of about ±13 and ±2.5 pixels and tilted slightly along the
// side. t is the position within a ring; t³ stays low for most of the ring and climbs at its end.
// fibre makes streaks stretched along the side (0.22 against 1.6), and figure makes slow blotches.
// shade may leave [0, 1]; mix clamps it.
QColor wood(const FramePoint& p, const QColor& light, const QColor& dark, double ringPixels, int seed) {
    const int s = seed + p.side * 17;
    const double u = p.along, v = p.across;
    const double warp = (fbm(u * 0.006, v * 0.02, s) - 0.5) * 26 + (fbm(u * 0.03, v * 0.08, s + 5) - 0.5) * 5;
    const double rings = (v + warp + u * 0.015) / ringPixels;
    const double t = rings - std::floor(rings);
    const double late = std::pow(t, 3.0);  // the dark latewood at the end of each ring
    const double fibre = fbm(u * 0.22, v * 1.6, s + 9, 3);
    const double figure = fbm(u * 0.01, v * 0.01, s + 3, 2);
    double shade = 0.15 + 0.55 * late + (fibre - 0.5) * 0.5 + (figure - 0.5) * 0.35;
    return mix(light, dark, shade);
}

QImage renderRelief(QSize size, const Relief& relief, int supersample) {
    QImage image(size, QImage::Format_RGB32);
    const QSizeF sz(size);
    // The light direction points to the upper left and out of the picture, and is normalised
    // below.
    const double lx = -0.55, ly = -0.75, lz = 1.0;
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    const double Lx = lx / ln, Ly = ly / ln, Lz = lz / ln;
    // Half vector between the light and a viewer straight above.
    const double hx = Lx, hy = Ly, hz = Lz + 1;
    const double hn = std::sqrt(hx * hx + hy * hy + hz * hz);
    // The height field once, on the grid of samples; slopes from neighbouring samples.
    const int n = supersample, gw = size.width() * n, gh = size.height() * n;
    const double step = 1.0 / n;
    std::vector<double> heights(std::size_t(gw) * std::size_t(gh));
    for (int gy = 0; gy < gh; ++gy)
        for (int gx = 0; gx < gw; ++gx)
            heights[std::size_t(gy) * gw + gx] =
                relief.height(framePoint((gx + 0.5) * step, (gy + 0.5) * step, sz));
    auto at = [&](int gx, int gy) {
        return heights[std::size_t(std::clamp(gy, 0, gh - 1)) * gw + std::clamp(gx, 0, gw - 1)];
    };
    for (int py = 0; py < size.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < size.width(); ++px) {
            double sum[3] = {0, 0, 0};
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const int gx = px * n + sx, gy = py * n + sy;
                    // Central differences span two samples of size step, so slopes come out in
                    // pixels of height per pixel.
                    const double dx = (at(gx + 1, gy) - at(gx - 1, gy)) / (2 * step);
                    const double dy = (at(gx, gy + 1) - at(gx, gy - 1)) / (2 * step);
                    const double nn = std::sqrt(dx * dx + dy * dy + 1);
                    // Normal of the height surface, (−dx, −dy, 1) normalised.
                    const double nx = -dx / nn, ny = -dy / nn, nz = 1 / nn;
                    // Dividing by Lz gives a flat surface exactly 1, so flat areas keep the
                    // material colour unchanged. Slopes turned away darken down to 22 %. Slopes
                    // facing the light brighten toward white, reaching 55 % of the way at the
                    // maximum 1/Lz (about 1.37).
                    const double diffuse = std::max(0.0, nx * Lx + ny * Ly + nz * Lz) / Lz;
                    const double shine =
                        std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hn), relief.shininess);
                    // Same sample position as the stored height, so colour and slope refer to one
                    // point.
                    const FramePoint p = framePoint((gx + 0.5) * step, (gy + 0.5) * step, sz);
                    const QColor m = relief.material(p);
                    const double gloss = relief.gloss(p);
                    double c[3] = {m.redF(), m.greenF(), m.blueF()};
                    for (int k = 0; k < 3; ++k) {
                        double v = c[k];
                        if (diffuse < 1) {
                            v *= 0.22 + 0.78 * diffuse;
                        } else {
                            v += (1 - v) * std::min(1.0, (diffuse - 1) / (1 / Lz - 1)) * 0.55;
                        }
                        // The highlight pulls the channel toward white, scaled by the local gloss;
                        // gloss 0 leaves it matt.
                        v += (1 - v) * shine * gloss;
                        sum[k] += v;
                    }
                }
            }
            // The mean of the n × n samples is clamped and rounded to 0–255.
            const double count = n * n;
            auto channel = [count](double v) { return int(std::clamp(v / count, 0.0, 1.0) * 255 + 0.5); };
            line[px] = qRgb(channel(sum[0]), channel(sum[1]), channel(sum[2]));
        }
    }
    return image;
}

}  // namespace bitmapgen
