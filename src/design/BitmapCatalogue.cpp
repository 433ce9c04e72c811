/*
 * Builds the bitmap catalogue once from the header's tables and looks names up through a hash from
 * capitalised name to position.
 */
#include "design/BitmapCatalogue.h"

#include <QHash>

namespace kelvano {

namespace {

// Order: ten backgrounds, then ten pictures per button set in suffix order, then the four
// pictures: 10 + 7 × 10 + 4 = 84 entries.
QList<BitmapSpec> buildCatalogue() {
    QList<BitmapSpec> all;
    for (const BackgroundSpec& b : kBackgrounds)
        all.append({bitmapKey(b.name), kBackgroundWidth, kBackgroundHeight, b.depth});
    for (const ButtonSetSpec& set : kButtonSets) {
        for (QStringView suffix : kButtonSuffixes) {
            // "Seite" pictures take the set's wide width: "Gelb" + "Seite-" is 107 by 40, the
            // other Gelb pictures 40 by 40.
            const bool wide = suffix.startsWith(u"Seite");
            all.append({bitmapKey(set.prefix.toString() + suffix.toString()),
                        wide ? set.seiteWidth : set.square, set.square, set.depth});
        }
    }
    for (const PictureSpec& p : kPictures) all.append({bitmapKey(p.name), p.width, p.height, p.depth});
    return all;
}

}  // namespace

const QList<BitmapSpec>& bitmapCatalogue() {
    static const QList<BitmapSpec> catalogue = buildCatalogue();
    return catalogue;
}

const BitmapSpec* findBitmap(QStringView name) {
    // Built on first call; a repeated name would keep the later position, since insert replaces.
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> h;
        const QList<BitmapSpec>& all = bitmapCatalogue();
        for (qsizetype i = 0; i < all.size(); ++i) h.insert(all[i].name, i);
        return h;
    }();
    // The name is capitalised first, so "gelbnote-" finds "GELBNOTE-".
    const auto it = index.constFind(bitmapKey(name));
    return it == index.constEnd() ? nullptr : &bitmapCatalogue()[*it];
}

QString bitmapKey(QStringView name) { return name.toString().toUpper(); }

QString bitmapFileName(const BitmapSpec& spec) { return spec.name + QStringLiteral(".bmp"); }

QString bitmapResourcePath(const BitmapSpec& spec) {
    return QStringLiteral(":/kelvano/bitmaps/") + bitmapFileName(spec);
}

}  // namespace kelvano
