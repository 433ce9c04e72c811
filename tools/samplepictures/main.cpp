// Draws the sample pictures that a fresh install shows in its slide show.
//   kelvano_samplepictures <folder> <name>...
// Every name must be one of the table below; the same build always draws the same pixels.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// Every picture is 800 by 600, and ridges, skies and fields all span these bounds.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A fixed seed per picture keeps the build reproducible.
class Dice {
public:
    // Every call advances the one engine, so the order of calls fixes the picture: adding or
    // moving a call changes every random value drawn after it in that picture.
    explicit Dice(unsigned seed) : m_engine(seed) {}
    // Returns a value in [low, high), building a fresh distribution on each call so the range may
    // differ every time.
    double operator()(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_engine); }

private:
    std::mt19937 m_engine;
};

void sky(QPainter& p, const QList<QPair<double, QColor>>& stops, double horizon) {
    QLinearGradient g(0, 0, 0, horizon);
    for (const auto& [at, color] : stops) g.setColorAt(at, color);
    // Past the horizon the last colour goes on, so no gap shows below an uneven ridge.
    p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
}

void cloud(QPainter& p, Dice& dice, QPointF at, double size, const QColor& color) {
    p.setPen(Qt::NoPen);
    // Nine soft blobs, each a radial gradient fading to transparent and drawn 1.4 times wider than
    // high. Their centres scatter one size to either side, and vertically from 0.25 size above to
    // 0.15 below.
    for (int i = 0; i < 9; ++i) {
        const double r = size * dice(0.35, 0.6);
        const QPointF c(at.x() + dice(-size, size), at.y() + dice(-size * 0.25, size * 0.15));
        QRadialGradient g(c, r);
        g.setColorAt(0, color);
        QColor edge = color;
        edge.setAlpha(0);
        g.setColorAt(1, edge);
        p.setBrush(g);
        p.drawEllipse(c, r * 1.4, r);
    }
}

// A ridge line across the picture: a few random peaks, refined by midpoint displacement.
QPolygonF ridge(Dice& dice, double base, double rough, int depth, int peaks = 2) {
    QList<double> heights;
    for (int i = 0; i <= peaks; ++i) heights << base + dice(-rough, rough);
    // More peaks start with smaller offsets: rough 95 with 6 peaks gives ±31.7, while 2 peaks give
    // ±rough. Each level then uses 0.55 of the last.
    double spread = rough / std::max(1, peaks / 2);
    for (int level = 0; level < depth; ++level) {
        QList<double> finer;
        for (qsizetype i = 0; i + 1 < heights.size(); ++i) {
            // Every level keeps each point and inserts a jittered midpoint, so n points become
            // 2n−1: 3 points at depth 6 become 129, and 7 become 385.
            finer << heights[i] << (heights[i] + heights[i + 1]) / 2 + dice(-spread, spread);
        }
        finer << heights.last();
        heights = finer;
        spread *= 0.55;
    }
    QPolygonF line;
    // Spreads the points evenly from x 0 to kWidth, left to right, which filledBelow relies on.
    for (qsizetype i = 0; i < heights.size(); ++i) line << QPointF(kWidth * double(i) / (heights.size() - 1), heights[i]);
    return line;
}

QPolygonF filledBelow(QPolygonF line, double bottom) {
    // Appends bottom-right, then bottom-left, so the polygon closes beneath a left-to-right ridge.
    line << QPointF(kWidth, bottom) << QPointF(0, bottom);
    return line;
}

// `count` clouds at heights from `top` to `bottom`, of sizes from `smallest` to `largest`.
struct Clouds {
    int count;
    double top, bottom, smallest, largest;
    QColor color;
};

void clouds(QPainter& p, Dice& dice, const Clouds& c) {
    for (int i = 0; i < c.count; ++i)
        cloud(p, dice, QPointF(dice(0, kWidth), dice(c.top, c.bottom)), dice(c.smallest, c.largest), c.color);
}

// A range of hills in one colour, filled down to the bottom of the picture.
void hills(QPainter& p, Dice& dice, const QColor& color, double base, double rough, int depth) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(filledBelow(ridge(dice, base, rough, depth), kHeight));
}

void fir(QPainter& p, QPointF foot, double height, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (int tier = 0; tier < 3; ++tier) {
        // Three overlapping triangles: tier 0 spans from h to 0.28h above the foot with half-width
        // 0.18h, and tier 2 from 0.56h to 0.04h with half-width 0.30h. The lower, wider tiers are
        // painted over the higher ones.
        const double top = foot.y() - height * (1.0 - tier * 0.22);
        const double bottom = foot.y() - height * (0.28 - tier * 0.12);
        const double half = height * (0.18 + tier * 0.06);
        p.drawPolygon(QPolygonF{{foot.x(), top}, {foot.x() - half, bottom}, {foot.x() + half, bottom}});
    }
}

void sunflower(QPainter& p, Dice& dice, QPointF centre, double radius) {
    p.setPen(QPen(QColor(60, 120, 40), radius * 0.18));
    // The stem runs from the head to 10 px below the picture with a small random lean, so its end
    // never shows.
    p.drawLine(centre, QPointF(centre.x() + dice(-radius, radius) * 0.3, kHeight + 10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 140, 50));
    p.drawEllipse(QPointF(centre.x() + radius * 0.5, centre.y() + radius * 2.2), radius * 0.55, radius * 0.25);
    const int petals = 18;
    for (int i = 0; i < petals; ++i) {
        p.save();
        p.translate(centre);
        // 18 petals set 20 degrees apart, each jittered by up to 4 degrees. The gradient runs
        // outward along the rotated petal, from darker to lighter yellow.
        p.rotate(360.0 * i / petals + dice(-4, 4));
        QLinearGradient g(0, 0, radius * 1.9, 0);
        g.setColorAt(0, QColor(235, 160, 10));
        g.setColorAt(1, QColor(255, 215, 40));
        p.setBrush(g);
        p.drawEllipse(QPointF(radius * 1.15, 0), radius * 0.8, radius * 0.22);
        p.restore();
    }
    QRadialGradient seeds(centre, radius * 0.75);
    seeds.setColorAt(0, QColor(70, 40, 15));
    seeds.setColorAt(1, QColor(110, 65, 20));
    p.setBrush(seeds);
    p.drawEllipse(centre, radius * 0.72, radius * 0.72);
    p.setBrush(QColor(45, 25, 10));
    for (int i = 0; i < 40; ++i) {
        const double a = i * 2.39996;  // the golden angle spreads the seeds evenly
        // The square-root radius keeps the seed density even across the disc, so the last seed
        // sits at about 0.64 of the radius.
        const double r = radius * 0.65 * std::sqrt(i / 40.0);
        p.drawEllipse(QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a)), radius * 0.05, radius * 0.05);
    }
}

void poppy(QPainter& p, QPointF centre, double radius) {
    p.setPen(QPen(QColor(70, 110, 40), std::max(1.0, radius * 0.12)));
    p.drawLine(centre, QPointF(centre.x(), centre.y() + radius * 4));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        // Four petals at right angles, turned by 0.4 rad and set 0.45 radius off centre, so they
        // overlap around the dark middle.
        const double a = M_PI / 2 * i + 0.4;
        QRadialGradient g(centre, radius * 1.3);
        g.setColorAt(0, QColor(150, 10, 10));
        g.setColorAt(1, QColor(230, 35, 25));
        p.setBrush(g);
        p.drawEllipse(QPointF(centre.x() + radius * 0.45 * std::cos(a), centre.y() + radius * 0.45 * std::sin(a)),
                      radius * 0.7, radius * 0.62);
    }
    p.setBrush(QColor(25, 20, 20));
    p.drawEllipse(centre, radius * 0.22, radius * 0.22);
}

void evening(QPainter& p) {
    Dice dice(7);
    // The horizon lies at 480 and the sun is centred at (496, 460), so the first hill range, based
    // at 470, cuts across it.
    const double horizon = kHeight * 0.8;
    sky(p, {{0, QColor(20, 30, 90)}, {0.45, QColor(110, 60, 140)}, {0.75, QColor(235, 110, 70)}, {1, QColor(255, 200, 90)}},
        horizon);
    QRadialGradient glow(QPointF(kWidth * 0.62, horizon - 20), 260);
    glow.setColorAt(0, QColor(255, 240, 170, 230));
    glow.setColorAt(0.15, QColor(255, 210, 120, 160));
    glow.setColorAt(1, QColor(255, 150, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(kWidth * 0.62, horizon - 20), 260, 260);
    p.setBrush(QColor(255, 245, 200));
    p.drawEllipse(QPointF(kWidth * 0.62, horizon - 20), 38, 38);
    clouds(p, dice, {7, 60, horizon - 120, 60, 120, QColor(255, 150, 130, 120)});
    hills(p, dice, QColor(40, 25, 50), horizon - 10, 30, 6);
    // Drawn afterwards and lower, this darker range covers the front of the first one.
    hills(p, dice, QColor(25, 15, 30), horizon + 40, 25, 6);
    p.setPen(QPen(QColor(30, 20, 40), 2.2));
    p.setBrush(Qt::NoBrush);
    // Six birds in the upper middle, each made of two quadratic arcs of width w joined into one
    // unfilled stroke 2w wide.
    for (int i = 0; i < 6; ++i) {
        const QPointF b(dice(150, 450), dice(150, 300));
        const double w = dice(8, 14);
        QPainterPath bird(b);
        bird.quadTo(b + QPointF(w * 0.5, -w * 0.5), b + QPointF(w, 0));
        bird.quadTo(b + QPointF(w * 1.5, -w * 0.5), b + QPointF(w * 2, 0));
        p.drawPath(bird);
    }
}

void mountainLake(QPainter& p) {
    Dice dice(11);
    const double shore = kHeight * 0.58;
    sky(p, {{0, QColor(70, 130, 210)}, {1, QColor(190, 220, 245)}}, shore);
    clouds(p, dice, {4, 40, 160, 50, 90, QColor(255, 255, 255, 170)});

    // The range is painted into its own transparent image, shore pixels high, so it can be drawn
    // once as it stands and once more mirrored as the reflection.
    QImage range(kWidth, int(shore), QImage::Format_ARGB32_Premultiplied);
    range.fill(Qt::transparent);
    {
        QPainter m(&range);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(Qt::NoPen);
        const QPolygonF peaks = ridge(dice, shore * 0.42, 95, 6, 6);
        QLinearGradient rock(0, shore * 0.2, 0, shore);
        rock.setColorAt(0, QColor(120, 130, 150));
        rock.setColorAt(1, QColor(70, 85, 105));
        m.setBrush(rock);
        m.drawPolygon(filledBelow(peaks, shore));
        // Snow lies above a line that follows the peaks down a little.
        QPolygonF snow;
        // The snow line is the peak line moved 35 px down and capped at shore × 0.42 (about 146).
        // Peaks lower than that cap get no snow, and higher ones get a band at most 35 px deep.
        for (const QPointF& pt : peaks) snow << QPointF(pt.x(), std::min(pt.y() + 35, shore * 0.42));
        QPainterPath cap;
        cap.addPolygon(filledBelow(peaks, shore));
        QPainterPath below;
        QPolygonF lower = snow;
        lower << QPointF(kWidth, shore) << QPointF(0, shore);
        below.addPolygon(lower);
        m.setBrush(QColor(245, 248, 252));
        // The mountain area minus everything below the snow line leaves just the caps.
        m.drawPath(cap.subtracted(below));
        m.setBrush(QColor(60, 95, 70));
        m.drawPolygon(filledBelow(ridge(dice, shore * 0.8, 25, 6), shore));
        // Seventy firs with their feet two pixels below the image's bottom edge, in greens ranging
        // from 60 to 80.
        for (int i = 0; i < 70; ++i) fir(m, QPointF(dice(0, kWidth), shore + 2), dice(25, 55), QColor(25, int(dice(60, 80)), 40));
    }
    p.drawImage(0, 0, range);

    QLinearGradient water(0, shore, 0, kHeight);
    water.setColorAt(0, QColor(60, 110, 150));
    water.setColorAt(1, QColor(20, 50, 80));
    p.fillRect(QRectF(0, shore, kWidth, kHeight - shore), water);
    p.setOpacity(0.45);
    // Flipped upside down, the image's top 252 rows (kHeight − shore) hold the range's lowest
    // rows, so the reflection starts at the shoreline. The 0.45 opacity lets the water show
    // through.
    p.drawImage(QRectF(0, shore, kWidth, kHeight - shore), range.mirrored(false, true),
                QRectF(0, 0, kWidth, kHeight - shore));
    p.setOpacity(1.0);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.2));
    for (int i = 0; i < 90; ++i) {
        const double y = dice(shore + 4, kHeight);
        const double x = dice(-50, kWidth);
        // Ripples grow longer with distance below the shore, from about 10 px near it to 100 px at
        // the bottom. x starts at −50, so ripples also enter from the left edge.
        p.drawLine(QPointF(x, y), QPointF(x + dice(20, 90) * (y - shore) / (kHeight - shore) + 10, y));
    }
}

void sunflowers(QPainter& p) {
    Dice dice(23);
    const double horizon = kHeight * 0.42;
    sky(p, {{0, QColor(40, 110, 200)}, {1, QColor(150, 200, 240)}}, horizon);
    clouds(p, dice, {3, 40, 130, 50, 80, QColor(255, 255, 255, 190)});
    hills(p, dice, QColor(80, 130, 60), horizon, 12, 5);
    QLinearGradient field(0, horizon, 0, kHeight);
    field.setColorAt(0, QColor(90, 140, 50));
    field.setColorAt(1, QColor(40, 90, 30));
    p.setBrush(field);
    p.drawRect(QRectF(0, horizon + 15, kWidth, kHeight));
    // Rows from the back to the front, so nearer flowers cover farther ones.
    for (int row = 0; row < 6; ++row) {
        // depth runs from 0 to 1 over six rows, and squaring it bunches the far rows: row 0 sits
        // at y 282 with radius 6, row 2 at about 325 with 12.7, and row 5 at 552 with 48.
        const double depth = row / 5.0;
        const double y = horizon + 30 + depth * depth * (kHeight * 0.45);
        const double r = 6 + depth * depth * 42;
        // Flowers are spaced 2.6 to 3.4 radii apart, starting just left of the picture and running
        // past its right edge.
        for (double x = dice(-20, 10); x < kWidth + 30; x += r * dice(2.6, 3.4)) sunflower(p, dice, QPointF(x, y + dice(-r, r) * 0.4), r);
    }
}

void poppyMeadow(QPainter& p) {
    Dice dice(31);
    const double horizon = kHeight * 0.45;
    sky(p, {{0, QColor(90, 150, 220)}, {1, QColor(210, 230, 245)}}, horizon);
    clouds(p, dice, {5, 30, 180, 40, 80, QColor(255, 255, 255, 160)});
    hills(p, dice, QColor(50, 90, 50), horizon - 5, 15, 6);
    // Twenty-five dark bushes sit on the horizon, and the grass drawn next covers their lower
    // parts.
    for (int i = 0; i < 25; ++i) {
        p.setBrush(QColor(40, int(dice(80, 100)), 45));
        p.drawEllipse(QPointF(dice(0, kWidth), horizon - dice(5, 20)), dice(15, 35), dice(12, 25));
    }
    QLinearGradient grass(0, horizon, 0, kHeight);
    grass.setColorAt(0, QColor(120, 160, 70));
    grass.setColorAt(1, QColor(60, 120, 40));
    p.setBrush(grass);
    p.drawRect(QRectF(0, horizon + 5, kWidth, kHeight));
    for (int i = 0; i < 1500; ++i) {
        const double y = dice(horizon + 5, kHeight + 20);
        // depth is 0 at the horizon (270) and about 1 at the bottom edge. Nearer blades get wider
        // (0.5 to 2 px) and taller (4 to 26 px).
        const double depth = (y - horizon) / (kHeight - horizon);
        const double x = dice(0, kWidth);
        p.setPen(QPen(QColor(int(dice(50, 110)), int(dice(120, 170)), 40), 0.5 + depth * 1.5));
        p.drawLine(QPointF(x, y), QPointF(x + dice(-4, 4) * (1 + depth), y - (4 + depth * 22)));
    }
    for (int i = 0; i < 160; ++i) {
        const double y = dice(horizon + 10, kHeight + 10);
        const double depth = (y - horizon) / (kHeight - horizon);
        // Poppy size grows with the square of depth, from about 2 px far away to 18 px at the
        // bottom edge.
        poppy(p, QPointF(dice(0, kWidth), y), 2 + depth * depth * 16);
    }
}

void summerHills(QPainter& p) {
    Dice dice(43);
    sky(p, {{0, QColor(60, 140, 225)}, {1, QColor(200, 230, 250)}}, kHeight * 0.55);
    clouds(p, dice, {5, 50, 200, 55, 95, QColor(255, 255, 255, 200)});
    const QColor greens[] = {QColor(110, 150, 90), QColor(120, 170, 70), QColor(90, 150, 60), QColor(150, 175, 60),
                             QColor(70, 130, 50)};
    for (int layer = 0; layer < 5; ++layer) {
        // Five layers with bases from y 270 to 510, drawn back to front so each nearer, lower hill
        // covers the one behind.
        const double base = kHeight * (0.45 + layer * 0.1);
        QPainterPath hill(QPointF(0, base));
        double x = 0;
        // Cubic segments 180 to 320 px long, with crests up to 70 px above the base, continue
        // until the path reaches or passes the right edge.
        while (x < kWidth) {
            const double step = dice(180, 320);
            hill.cubicTo(QPointF(x + step * 0.3, base - dice(20, 70)), QPointF(x + step * 0.7, base + dice(-40, 30)),
                         QPointF(x + step, base + dice(-25, 25)));
            x += step;
        }
        hill.lineTo(kWidth, kHeight);
        hill.lineTo(0, kHeight);
        hill.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(greens[layer]);
        p.drawPath(hill);
        // Trees stand on the crest of each hill.
        for (int t = 0; t < 4 + layer; ++t) {
            const double tx = dice(0, kWidth);
            const double ty = base + dice(-10, 40);
            const double size = 6 + layer * 5;
            p.setBrush(QColor(90, 60, 35));
            p.drawRect(QRectF(tx - size * 0.12, ty - size * 0.4, size * 0.24, size * 0.8));
            p.setBrush(QColor(40, int(dice(90, 120)), 40));
            p.drawEllipse(QPointF(tx, ty - size * 0.9), size * 0.7, size * 0.75);
        }
    }
}

struct Sample {
    // The file name to write, which is also the name the command line asks for.
    const char* name;
    std::function<void(QPainter&)> draw;
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <name>...\n", argv[0]);
        return 2;
    }
    const Sample samples[] = {{"Abendhimmel.jpg", evening},
                              {"Bergsee.jpg", mountainLake},
                              {"Mohnwiese.bmp", poppyMeadow},
                              {"Sommerhuegel.jpg", summerHills},
                              {"Sonnenblumen.jpg", sunflowers}};
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // Each name is looked up in the table. The first unknown name stops the run, and the pictures
    // written before it remain.
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const Sample* sample = nullptr;
        for (const Sample& s : samples)
            if (name == QLatin1String(s.name)) sample = &s;
        if (!sample) {
            std::fprintf(stderr, "samplepictures: no picture named %s\n", argv[i]);
            return 1;
        }
        // An opaque RGB32 image cleared to white, so every pixel has a colour before the scene
        // paints over it.
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        sample->draw(painter);
        painter.end();
        const QString path = folder + u'/' + name;
        // With no format given, Qt picks it from the file suffix, so the .bmp entry is written as
        // BMP and the others as JPEG at quality 90.
        if (!image.save(path, nullptr, 90)) {
            std::fprintf(stderr, "samplepictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
