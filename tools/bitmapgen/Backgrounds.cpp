// The ten window backgrounds. Each is a picture frame seen from the front: a moulding whose outer
// 2 % (the window's normal margin) carries the main profile, and a mat or bezel up to 6 % (the
// margin of "Monitor klein") ending in a fillet around the text area.
#include "Draw.h"
#include "Relief.h"

#include <cmath>

namespace bitmapgen {

namespace {

using P = const FramePoint&;

// Pixel height of a profile given in fractions. One length for all four sides, so that flat parts
// at the same height meet without a step at the mitres.
struct Scale {
    QSizeF size;
    double operator()(P, double fractionHeight) const {
        // Multiplies by the mean of width and height: at 800×600, a height of 0.004 becomes 0.004
        // × 700 = 2.8 pixels.
        return fractionHeight * (size.width() + size.height()) / 2;
    }
};

// A gentle light-to-dark fall from top to bottom, as a lit wall shows.
QColor fallOff(P p, QSizeF size, const QColor& c, double amount) {
    // An amount of 0.05 gives lighter(105) at the top and darker(105) at the bottom, blended in a
    // straight line by y; amount × 100 is cut to a whole number.
    return mix(c.lighter(100 + int(amount * 100)), c.darker(100 + int(amount * 100)), p.y / size.height());
}

QImage classicGrey(QSize size) {
    const Scale s{QSizeF(size)};
    Relief r;
    // A raised lip of 0.004 over the outer half percent, then two drops of 0.006 at 1.3–1.9 % and
    // 5.0–5.7 %, so the inside sits at −0.008.
    r.height = [s](P p) {
        const double f = p.f;
        double h = 0.004 * smoothstep(0, 0.005, f);
        h -= 0.006 * smoothstep(0.013, 0.019, f);
        h -= 0.006 * smoothstep(0.050, 0.057, f);
        return s(p, h);
    };
    // The colour bands follow the height steps: a dark outline up to 0.12 %, a flat darker tone
    // past 5.7 %, and between them the lit face with faint noise.
    r.material = [size](P p) {
        const QColor face = fallOff(p, QSizeF(size), QColor(180, 180, 182), 0.05);
        if (p.f < 0.0012) return QColor(70, 70, 72);
        if (p.f > 0.057) return QColor(150, 150, 152);
        return mix(face, face.lighter(104), fbm(p.x * 0.5, p.y * 0.5, 3, 2));
    };
    return renderRelief(size, r);
}

QImage flatGrey(QSize size) {
    const Scale s{QSizeF(size)};
    Relief r;
    r.height = [s](P p) {
        const double f = p.f;
        double h = roundOver(f, 0.0035, 0.009) * 0.5;
        h += cove(f, 0.012, 0.0155) * 0.7;
        h -= 0.004 * smoothstep(0.050, 0.0565, f);
        return s(p, h);
    };
    r.material = [](P p) {
        if (p.f < 0.0035) return QColor(92, 94, 98);
        if (p.f > 0.0565) return QColor(58, 60, 64);
        // Noise scaled 0.02 along the side and 0.9 across it stretches into streaks running along
        // each side, like brushed metal.
        const double brushed = fbm(p.along * 0.02, p.across * 0.9, 11, 3);
        return mix(QColor(170, 171, 174), QColor(186, 187, 190), brushed);
    };
    r.gloss = [](P p) { return p.f < 0.01 ? 0.25 : 0.0; };
    return renderRelief(size, r);
}

QImage yellow(QSize size) {
    const Scale s{QSizeF(size)};
    Relief r;
    r.height = [s](P p) {
        const double f = p.f;
        double h = bead(f, 0.002, 0.017);
        h -= 0.0015 * smoothstep(0.0165, 0.0175, f);
        h += bead(f, 0.054, 0.060) * 0.8;
        h -= 0.002 * smoothstep(0.0595, 0.0605, f);
        return s(p, h);
    };
    r.material = [](P p) {
        const double f = p.f;
        if (f < 0.002) return QColor(124, 112, 0);
        if (f < 0.017) return QColor(238, 228, 22);
        if (f < 0.02) return QColor(184, 168, 0);
        if (f >= 0.054 && f < 0.06) return QColor(234, 222, 36);
        // The offset of 1000 keeps the fmod argument positive for x + y above −1000, since fmod
        // keeps the sign of its first argument. Two of every nine diagonal steps fall in the
        // darker stripe.
        const double hatch = std::fmod(p.x + p.y + 1000, 9.0);
        return hatch < 2.0 ? QColor(246, 242, 168) : QColor(252, 250, 204);
    };
    r.gloss = [](P p) { return p.f < 0.017 || (p.f > 0.054 && p.f < 0.06) ? 0.7 : 0.0; };
    r.shininess = 40;
    return renderRelief(size, r);
}

QImage pink(QSize size) {
    const Scale s{QSizeF(size)};
    const double spacing = 13;
    // The pearls sit on the cushion in a row; their radius in pixels is the same on every side.
    auto pearl = [s, spacing](P p) {
        // The row's centre line lies 0.011 of the side's length across.
        const double centreAcross = 0.011 * sideLength(p, s.size);
        // Pearls sit every 13 pixels along the side, and da and dc are the offsets from the centre
        // of the nearest slot. rr stays positive within a radius of 4 pixels, so a pearl's middle
        // rises 0.55 × 4 = 2.2 pixels.
        const double k = std::floor(p.along / spacing);
        const double da = p.along - (k + 0.5) * spacing, dc = p.across - centreAcross;
        const double rr = 4.0 * 4.0 - (da * da + dc * dc);
        // Half a sphere would shade most of a pearl dark; a flatter dome keeps it bright.
        return rr > 0 ? 0.55 * std::sqrt(rr) : 0.0;
    };
    Relief r;
    r.height = [s, pearl](P p) {
        const double f = p.f;
        // The pearl is added after scaling, since it is already measured in pixels.
        double h = s(p, bead(f, 0.002, 0.020) * 0.35) + pearl(p);
        h += s(p, bead(f, 0.055, 0.060) * 0.8 - 0.0015 * smoothstep(0.0595, 0.0605, f));
        return h;
    };
    r.material = [pearl](P p) {
        const double f = p.f;
        if (f < 0.002) return QColor(150, 50, 120);
        // Pearls are tested before the cushion band, so their colour wins where the two overlap.
        if (pearl(p) > 0) return QColor(255, 240, 250);
        if (f < 0.02) return QColor(232, 160, 216);
        if (f >= 0.055 && f < 0.06) return QColor(204, 84, 160);
        // Dots sit on a 14-pixel grid with every other column shifted by half a cell; a dot covers
        // points within √4.5 ≈ 2.1 pixels of its cell centre.
        const double gx = std::fmod(p.x, 14.0) - 7, gy = std::fmod(p.y + (int(p.x / 14) % 2) * 7, 14.0) - 7;
        return gx * gx + gy * gy < 4.5 ? QColor(244, 200, 232) : QColor(252, 226, 245);
    };
    r.gloss = [pearl](P p) { return pearl(p) > 0 ? 0.9 : p.f < 0.02 ? 0.25 : 0.0; };
    r.shininess = 45;
    return renderRelief(size, r);
}

// A lacquered moulding with a metal fillet on each side of a mat: blue, red and green share it.
struct Lacquer {
    // Colours from the outside in: outline, moulding, metal fillet, then the mat, blended with
    // matGrain by noise started from seed.
    QColor outline, moulding, fillet, mat, matGrain;
    int seed;
};

QImage lacquered(QSize size, const Lacquer& c) {
    const Scale s{QSizeF(size)};
    Relief r;
    // Moulding, a fillet just inside it, a fillet at the mat's inner edge, then a 0.002 drop to
    // the text area at 5.9–6 %.
    r.height = [s](P p) {
        const double f = p.f;
        double h = bead(f, 0.0025, 0.0175);
        h += bead(f, 0.0175, 0.0215) * 0.9;
        h += bead(f, 0.054, 0.0595) * 0.9;
        h -= 0.002 * smoothstep(0.059, 0.060, f);
        return s(p, h);
    };
    r.material = [c](P p) {
        const double f = p.f;
        if (f < 0.0025) return c.outline;
        if (f < 0.0175) return c.moulding;
        if (f < 0.0215 || (f >= 0.054 && f < 0.0595)) return c.fillet;
        return mix(c.mat, c.matGrain, fbm(p.x * 0.35, p.y * 0.35, c.seed, 4));
    };
    r.gloss = [](P p) {
        const double f = p.f;
        if (f < 0.0175) return 0.85;
        if (f < 0.0215 || (f >= 0.054 && f < 0.0595)) return 0.7;
        return 0.0;
    };
    r.shininess = 50;
    return renderRelief(size, r);
}

QImage mint(QSize size) {
    const Scale s{QSizeF(size)};
    Relief r;
    r.height = [s](P p) {
        const double f = p.f;
        // A rounded edge on a plateau of 0.0048 that falls away between 1.2 % and 1.7 %; the outer
        // 0.2 % is forced flat to zero for the outline.
        double h = roundOver(f, 0.002, 0.010) * 0.6 + 0.0048 - 0.0048 * smoothstep(0.012, 0.017, f);
        if (f < 0.002) h = 0;
        h += bead(f, 0.017, 0.0205) * 0.7;
        h += bead(f, 0.055, 0.060) * 0.7;
        return s(p, h);
    };
    r.material = [](P p) {
        const double f = p.f;
        if (f < 0.002) return QColor(40, 120, 92);
        if (f < 0.017) return QColor(146, 220, 190);
        if (f < 0.0205) return QColor(250, 255, 252);
        if (f >= 0.055 && f < 0.06) return QColor(96, 188, 152);
        // Dots on an 11-pixel grid, each covering points within √2.6 ≈ 1.6 pixels of its cell
        // centre.
        const double gx = std::fmod(p.x, 11.0) - 5.5, gy = std::fmod(p.y, 11.0) - 5.5;
        return gx * gx + gy * gy < 2.6 ? QColor(250, 255, 253) : QColor(214, 244, 230);
    };
    r.gloss = [](P p) { return p.f < 0.0205 || (p.f > 0.055 && p.f < 0.06) ? 0.35 : 0.0; };
    return renderRelief(size, r);
}

QColor linen(P p) {
    // Warp noise changes fast in x and slowly in y, giving threads running up and down, and weft
    // is the same turned across. The −0.2 moves the blend toward the lighter colour.
    const double warp = noise(p.x * 0.9, p.y * 0.08, 41), weft = noise(p.x * 0.08, p.y * 0.9, 43);
    return mix(QColor(242, 234, 212), QColor(218, 206, 178), 0.5 * warp + 0.5 * weft - 0.2);
}

QImage oakFrame(QSize size) {
    const Scale s{QSizeF(size)};
    Relief r;
    r.height = [s](P p) {
        const double f = p.f;
        // A round edge, a low bead in the wide flat, a cove, and a bead at the lining's edge. Then
        // comes a drop of 0.012 to the linen inside from 6.2 %.
        double h = roundOver(f, 0.0, 0.010);
        if (f > 0.010 && f < 0.036) h += bead(f, 0.010, 0.036) * 0.18;
        h += cove(f, 0.036, 0.048);
        h += bead(f, 0.053, 0.062) * 0.9;
        h -= 0.012 * smoothstep(0.0615, 0.0625, f);
        return s(p, h);
    };
    r.material = [](P p) {
        if (p.f >= 0.062) return linen(p);
        return wood(p, QColor(218, 164, 100), QColor(120, 72, 34), 5.5, 7);
    };
    r.gloss = [](P p) { return p.f < 0.062 ? 0.18 : 0.0; };
    r.shininess = 25;
    return renderRelief(size, r);
}

QImage profiledFrame(QSize size) {
    const Scale s{QSizeF(size)};
    Relief r;
    r.height = [s](P p) {
        const double f = p.f;
        double h = bead(f, 0.0, 0.012);
        h += cove(f, 0.012, 0.022) * 1.3;
        if (f >= 0.022 && f < 0.032) h += 0.002;
        h += bead(f, 0.032, 0.037) + bead(f, 0.037, 0.042);
        // An ogee: a rising hollow that turns into a falling round.
        if (f >= 0.042 && f < 0.058) {
            // t runs from 0 to 1 over the ogee, and both sines are zero at its ends, so it joins
            // its neighbours without a step. The second sine lifts the first half and lowers the
            // second: t = 0.25 gives 0.0052, and t = 0.75 gives 0.0012.
            const double t = (f - 0.042) / 0.016;
            h += 0.0045 * std::sin(t * 3.14159265) + 0.002 * std::sin(t * 2 * 3.14159265);
        }
        h += bead(f, 0.058, 0.065);
        h -= 0.012 * smoothstep(0.0645, 0.0655, f);
        return s(p, h);
    };
    r.material = [](P p) {
        if (p.f >= 0.065) return QColor(52, 30, 22);
        return wood(p, QColor(196, 110, 62), QColor(82, 34, 16), 4.0, 19);
    };
    r.gloss = [](P p) { return p.f < 0.065 ? 0.35 : 0.0; };
    r.shininess = 35;
    return renderRelief(size, r);
}

}  // namespace

// Maps each background name to its painter; blue, red and green share the lacquered frame with
// their own colours and noise seeds, and an unknown name gives a null image.
QImage drawBackground(const QString& name, QSize size) {
    if (name == u"GelbHintergrund") return yellow(size);
    if (name == u"Grau1Hintergrund") return flatGrey(size);
    if (name == u"GrauHintergrund") return classicGrey(size);
    if (name == u"RosaHintergrund") return pink(size);
    if (name == u"BlauHintergrund")
        return lacquered(size, {QColor(8, 10, 60), QColor(34, 70, 214), QColor(206, 210, 224),
                                QColor(14, 24, 96), QColor(30, 48, 140), 23});
    if (name == u"HolzHintergrund") return oakFrame(size);
    if (name == u"Holz2Hintergrund") return profiledFrame(size);
    if (name == u"RotHintergrund")
        return lacquered(size, {QColor(70, 0, 6), QColor(186, 18, 30), QColor(216, 172, 62),
                                QColor(120, 12, 22), QColor(150, 24, 34), 29});
    if (name == u"MintHintergrund") return mint(size);
    if (name == u"GruenHintergrund")
        return lacquered(size, {QColor(6, 40, 16), QColor(26, 116, 62), QColor(214, 178, 70),
                                QColor(40, 100, 58), QColor(58, 126, 74), 31});
    return {};
}

}  // namespace bitmapgen
