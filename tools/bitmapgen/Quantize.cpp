// Median cut: the picture's colours are split into 256 boxes along their widest channel, each box
// weighted by how often its colours occur; a box's mean becomes a palette entry.
#include "Draw.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace bitmapgen {

namespace {

// One distinct colour of the picture and the number of pixels that have it.
struct Entry {
    QRgb colour;
    int count;
};

// A group of colours. channel (0 red, 1 green, 2 blue), range and weight are valid only after
// measure.
struct Box {
    std::vector<Entry> entries;
    int channel = 0;
    int range = 0;
    long long weight = 0;
};

int channelOf(QRgb c, int channel) { return channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : qBlue(c); }

// Recomputes the total count and the channel with the widest spread. range starts at −1 so that a
// single-colour box still records red with range 0. The strict comparison gives ties to the lower
// channel. Example: (10, 200, 30) and (40, 50, 35) spread 30, 150 and 5, so green wins with range
// 150.
void measure(Box& box) {
    std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
    box.weight = 0;
    for (const Entry& e : box.entries) {
        for (int ch = 0; ch < 3; ++ch) {
            lo[ch] = std::min(lo[ch], channelOf(e.colour, ch));
            hi[ch] = std::max(hi[ch], channelOf(e.colour, ch));
        }
        box.weight += e.count;
    }
    box.range = -1;
    for (int ch = 0; ch < 3; ++ch) {
        if (hi[ch] - lo[ch] > box.range) {
            box.range = hi[ch] - lo[ch];
            box.channel = ch;
        }
    }
}

// Count-weighted mean per channel, rounded to nearest.
QRgb meanOf(const Box& box) {
    double r = 0, g = 0, b = 0, n = 0;
    for (const Entry& e : box.entries) {
        r += qRed(e.colour) * double(e.count);
        g += qGreen(e.colour) * double(e.count);
        b += qBlue(e.colour) * double(e.count);
        n += e.count;
    }
    return qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5));
}

}  // namespace

QImage toPalette(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Setting the alpha byte makes colours that differ only there count as one.
        for (int x = 0; x < rgb.width(); ++x) ++counts[line[x] | 0xff000000u];
    }
    std::vector<Box> boxes(1);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        boxes[0].entries.push_back({it.key(), it.value()});
    // A stable start, so that every build draws the same file.
    std::sort(boxes[0].entries.begin(), boxes[0].entries.end(),
              [](const Entry& a, const Entry& b) { return a.colour < b.colour; });
    measure(boxes[0]);
    // Stops at 256 boxes, or earlier when no box has two colours left; a picture with fewer
    // colours then gets one entry per colour.
    while (boxes.size() < 256) {
        // Split the box whose colours spread widest, weighted by how much of the picture it covers.
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            // Boxes with a single colour score −1, so they are never split while another box can
            // be. Example: range 100 at weight 400 scores 2000, range 40 at weight 10000 scores
            // 4000, and the second is chosen.
            auto score = [](const Box& x) {
                return x.entries.size() < 2 ? -1.0 : x.range * std::sqrt(double(x.weight));
            };
            return score(a) < score(b);
        });
        if (widest->entries.size() < 2) break;
        Box& box = *widest;
        const int ch = box.channel;
        // A stable sort keeps the earlier colour order on ties, so the output stays the same from
        // run to run.
        std::stable_sort(box.entries.begin(), box.entries.end(), [ch](const Entry& a, const Entry& b) {
            return channelOf(a.colour, ch) < channelOf(b.colour, ch);
        });
        // Counts are summed until half the weight is reached. cut stays within [1, size − 1], so
        // both halves keep a colour. Counts 5, 1, 1, 1 (half 4) stop at cut 1: lower {5}, upper
        // the other three.
        long long half = box.weight / 2, seen = 0;
        std::size_t cut = 1;
        for (; cut < box.entries.size() - 1; ++cut) {
            seen += box.entries[cut - 1].count;
            if (seen >= half) break;
        }
        // The upper part moves to a new box, the lower one stays in place, and both are remeasured
        // before the next round.
        Box upper;
        upper.entries.assign(box.entries.begin() + long(cut), box.entries.end());
        box.entries.resize(cut);
        measure(box);
        measure(upper);
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) palette.append(meanOf(box));
    // The flags ask Qt not to dither, so each pixel takes a palette colour close to its own.
    return rgb.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace bitmapgen
