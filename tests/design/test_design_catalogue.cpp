// The bitmaps carried inside the program: every name with its size and depth, found in any case,
// and pictures that do what the designs need of them.
#include "design/BitmapCatalogue.h"
#include "design/DesignTable.h"
#include "design/ui/Pictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cmath>

using namespace kelvano;

namespace {

// Stays invalid, with compression −1, when the file cannot be opened or is too short, so a failed
// read cannot pass a compression check of 0.
struct BmpHeader {
    bool valid = false;
    int width = 0, height = 0, bits = 0, compression = -1;
};

// The file as written: "BM", the pixel size, bits per pixel and compression of its info header.
BmpHeader readHeader(const QString& path) {
    QFile f(path);
    BmpHeader h;
    if (!f.open(QIODevice::ReadOnly)) return h;
    const QByteArray b = f.readAll();
    // 54 bytes are the 14-byte file header plus the 40-byte info header, the least that the fixed
    // offsets below need.
    if (b.size() < 54 || !b.startsWith("BM")) return h;
    const auto* d = reinterpret_cast<const uchar*>(b.constData());
    h.width = qFromLittleEndian<qint32>(d + 18);
    // A negative height only marks rows stored top to bottom, and the catalogue sizes are
    // positive.
    h.height = std::abs(qFromLittleEndian<qint32>(d + 22));
    h.bits = qFromLittleEndian<quint16>(d + 28);
    h.compression = int(qFromLittleEndian<quint32>(d + 30));
    // Valid only when the file size stored at byte 2 equals the bytes actually read, so a cut or
    // padded resource fails.
    h.valid = qFromLittleEndian<quint32>(d + 2) == quint32(b.size());
    return h;
}

}  // namespace

TEST(DesignCatalogue, EveryBitmapIsEmbeddedUncompressedWithItsSizeAndDepth) {
    // The count is fixed, so any resource added to or dropped from the catalogue shows here first.
    ASSERT_EQ(bitmapCatalogue().size(), 10 + 7 * 10 + 4);
    for (const BitmapSpec& spec : bitmapCatalogue()) {
        SCOPED_TRACE(spec.name.toStdString());
        const BmpHeader h = readHeader(bitmapResourcePath(spec));
        ASSERT_TRUE(h.valid);
        EXPECT_EQ(h.width, spec.width);
        EXPECT_EQ(h.height, spec.height);
        EXPECT_EQ(h.bits, spec.depth);
        // Compression 0 is uncompressed pixels in the BMP format.
        EXPECT_EQ(h.compression, 0);
    }
}

TEST(DesignCatalogue, SizesAndDepthsAreThoseOfTheList) {
    struct Row {
        const char16_t* name;
        int width, height, depth;
    };
    const Row rows[] = {
        {u"GelbHintergrund", 500, 600, 8},
        {u"Grau1Hintergrund", 500, 600, 8},
        {u"GrauHintergrund", 500, 600, 24},
        {u"RosaHintergrund", 500, 600, 8},
        {u"BlauHintergrund", 500, 600, 24},
        {u"HolzHintergrund", 500, 600, 24},
        {u"Holz2Hintergrund", 500, 600, 24},
        {u"RotHintergrund", 500, 600, 8},
        {u"MintHintergrund", 500, 600, 8},
        {u"GruenHintergrund", 500, 600, 24},
        {u"GelbNote-", 40, 40, 8},
        {u"GelbSeite_", 107, 40, 8},
        {u"Grau1Seite-", 111, 40, 8},
        {u"Grau1Ende_", 40, 40, 8},
        {u"WinLinks-", 20, 20, 24},
        {u"WinSeite_", 40, 20, 24},
        {u"GrauRechts_", 50, 50, 24},
        {u"GrauSeite-", 133, 50, 24},
        {u"RosaSeite_", 107, 40, 24},
        {u"BlauSeite-", 80, 40, 24},
        {u"BlauNote_", 40, 40, 24},
        {u"FlachSeite_", 133, 50, 24},
        {u"FlachEnde-", 50, 50, 24},
        {u"Testbild", 320, 240, 24},
        {u"DIASHOW", 640, 480, 24},
        {u"LED", 20, 20, 24},
        {u"Frage", 20, 20, 24},
    };
    for (const Row& r : rows) {
        const QString name = QString::fromUtf16(r.name);
        SCOPED_TRACE(name.toStdString());
        // findBitmap gives nullptr for an unknown name; the ASSERT ends this row before the spec
        // is dereferenced.
        const BitmapSpec* spec = findBitmap(name);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->width, r.width);
        EXPECT_EQ(spec->height, r.height);
        EXPECT_EQ(spec->depth, r.depth);
    }
}

TEST(DesignCatalogue, NamesAreFoundWithoutRegardToCaseAndUnknownNamesGiveNothing) {
    // The same name in four spellings must give one and the same 40×40 picture.
    for (const char* name : {"GelbNote-", "GELBNOTE-", "gelbnote-", "gElBnOtE-"}) {
        SCOPED_TRACE(name);
        const QPixmap p = designBitmap(QString::fromLatin1(name));
        ASSERT_FALSE(p.isNull());
        EXPECT_EQ(p.size(), QSize(40, 40));
    }
    // Lowercase also finds the name listed as "Frage".
    EXPECT_EQ(designBitmap(QStringLiteral("frage")).size(), QSize(20, 20));
    // A frame value of "0", a bare suffix (a design number outside the table) and nonsense.
    for (const char* name : {"0", "", "Note-", "Gelb", "GelbNote", "GelbHintergrund.bmp", "../GELBNOTE-"})
        EXPECT_TRUE(designBitmap(QString::fromLatin1(name)).isNull()) << name;
}

TEST(DesignCatalogue, EveryDesignAndFrameNamesBitmapsOfTheCatalogue) {
    // Each design row must name a background and, for every button suffix, a button bitmap that
    // the catalogue holds, and each frame must name a background it holds; failures report the
    // design number.
    for (const DesignRow& row : kDesigns) {
        EXPECT_NE(findBitmap(row.background), nullptr) << row.number;
        for (QStringView suffix : kButtonSuffixes)
            EXPECT_NE(findBitmap(buttonBitmapName(row.buttonSet, suffix)), nullptr) << row.number;
    }
    for (const FrameRow& row : kFrames) EXPECT_NE(findBitmap(row.background), nullptr);
}

// The two looks of a button must be told apart at a glance: a good share of the picture changes.
TEST(DesignCatalogue, NormalAndHoverLooksDifferVisibly) {
    for (const ButtonSetSpec& set : kButtonSets) {
        // Each button set is checked in five kinds, comparing the '-' picture with the '_'
        // picture.
        for (const char* kind : {"Note", "Links", "Rechts", "Seite", "Ende"}) {
            const QString base = set.prefix.toString() + QString::fromLatin1(kind);
            SCOPED_TRACE(base.toStdString());
            const QImage normal = designBitmap(base + u'-').toImage().convertToFormat(QImage::Format_RGB32);
            const QImage hover = designBitmap(base + u'_').toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(normal.size(), hover.size());
            int changed = 0;
            for (int y = 0; y < normal.height(); ++y)
                for (int x = 0; x < normal.width(); ++x) {
                    const QRgb a = normal.pixel(x, y), b = hover.pixel(x, y);
                    // The distance is the sum of the three channel differences, and a pixel counts
                    // as changed only above 60: (200,200,0) against (200,170,0) gives 30 and does
                    // not count.
                    const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                  std::abs(qBlue(a) - qBlue(b));
                    if (d > 60) ++changed;
                }
            // More than a tenth must change: in a 40×40 picture 1600 / 10 = 160, so at least 161
            // pixels.
            EXPECT_GT(changed, normal.width() * normal.height() / 10);
        }
    }
}

// At rest a button picture is the strip's colour at its corners, so the row joins the strip
// without seams (under the pointer a button may stand out of it).
TEST(DesignCatalogue, RestingButtonCornersHaveTheirStripColour) {
    for (const DesignRow& row : kDesigns) {
        for (QStringView suffix : kButtonSuffixes) {
            // Only the resting looks, whose suffix ends in '-', must match the strip.
            if (!suffix.endsWith(u'-')) continue;
            const QString name = buttonBitmapName(row.buttonSet, suffix);
            const QImage image = designBitmap(name).toImage();
            // Only the top-left pixel is sampled as the corner.
            const QRgb corner = image.pixel(0, 0);
            // The summed channel difference may be at most 9, so a strip of (233,233,0) still
            // accepts a corner of (230,230,3).
            EXPECT_LE(std::abs(qRed(corner) - qRed(row.strip)) +
                          std::abs(qGreen(corner) - qGreen(row.strip)) +
                          std::abs(qBlue(corner) - qBlue(row.strip)),
                      9)
                << name.toStdString() << " in design " << row.number;
        }
    }
}

// The window icon comes ready drawn at several sizes; each one shows something.
TEST(DesignCatalogue, ProgramIconIsDrawnAtEverySize) {
    const QIcon icon = programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    // At least three sizes must be drawn in advance.
    ASSERT_GE(sizes.size(), 3);
    for (const QSize& size : sizes) {
        // ARGB32 keeps the alpha channel, which is all the count below looks at.
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), size);
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 128;
        // More than a quarter of the pixels must have alpha above 128; a 32×32 size needs at least
        // 257.
        EXPECT_GT(opaque, size.width() * size.height() / 4) << size.width();
    }
}
