// kelvano_bitmapgen OUTPUT_FOLDER: draws every bitmap of the design catalogue and writes it as an
// uncompressed BMP file with the catalogue's size and colour depth.
#include "Draw.h"

#include "design/BitmapCatalogue.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

using namespace kelvano;

namespace {

// Finds the catalogue entry whose bitmapKey equals spec.name, searching backgrounds, then
// pictures, then every button-set prefix with every suffix; the first match wins. With no match it
// returns a null image, whose 0 by 0 size main's check rejects for any non-empty spec.
QImage draw(const BitmapSpec& spec) {
    const QSize size(spec.width, spec.height);
    for (const BackgroundSpec& b : kBackgrounds)
        if (bitmapKey(b.name) == spec.name) return bitmapgen::drawBackground(b.name.toString(), size);
    for (const PictureSpec& p : kPictures)
        if (bitmapKey(p.name) == spec.name) return bitmapgen::drawPicture(p.name.toString(), size);
    for (const ButtonSetSpec& set : kButtonSets)
        for (QStringView suffix : kButtonSuffixes)
            if (bitmapKey(set.prefix.toString() + suffix.toString()) == spec.name)
                return bitmapgen::drawButton(set.prefix.toString(), suffix.toString(), size);
    return {};
}

}  // namespace

int main(int argc, char* argv[]) {
    // A QGuiApplication is created before any drawing because the drawers work with fonts and
    // painters.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvano_bitmapgen OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "kelvano_bitmapgen: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const BitmapSpec& spec : bitmapCatalogue()) {
        QImage image = draw(spec);
        // Stops at the first faulty bitmap, and files written before it remain. Exit status 2
        // means wrong usage, and 1 means a failure.
        if (image.size() != QSize(spec.width, spec.height)) {
            std::fprintf(stderr, "kelvano_bitmapgen: %s drawn at the wrong size\n", qPrintable(spec.name));
            return 1;
        }
        // Qt writes 8-bit pictures with their palette and everything else as 24-bit, uncompressed.
        image = spec.depth == 8 ? bitmapgen::toPalette(image) : image.convertToFormat(QImage::Format_RGB32);
        // The writer is told "bmp" explicitly, so the format does not depend on the name that
        // bitmapFileName gives.
        QImageWriter writer(out + u'/' + bitmapFileName(spec), "bmp");
        if (!writer.write(image)) {
            std::fprintf(stderr, "kelvano_bitmapgen: %s: %s\n", qPrintable(spec.name),
                         qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
