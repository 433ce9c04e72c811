// Loading slide pictures: JPEG, BMP and WMF, the EXIF turn, covering the view, and the failures.
#include "slides/SlidePicture.h"
#include "slides/SlideFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace kelvano;
using namespace kelvano::slides;

namespace {

// Colours survive JPEG only roughly.
bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
}

}  // namespace

TEST(SlidePicture, ReadsJpegAndBmpWhateverTheCaseOfTheirNames) {
    QTemporaryDir dir;
    for (const auto& [name, format] : {std::pair{"Rose.JPG", "JPG"}, std::pair{"karte.bmp", "BMP"}}) {
        const QString path = dir.path() + u'/' + QString::fromUtf8(name);
        ASSERT_TRUE(test::writeBytes(path, test::pictureBytes(format)));
        const LoadedPicture p = loadPicture(path);
        ASSERT_TRUE(p.ok()) << name << qPrintable(p.failure);
        EXPECT_EQ(p.image.size(), QSize(64, 48)) << name;
        EXPECT_TRUE(near(p.image.pixelColor(5, 5), Qt::blue)) << name;
        EXPECT_TRUE(near(p.image.pixelColor(60, 40), Qt::red)) << name;
    }
}

TEST(SlidePicture, JpegIsTurnedUprightByItsExifOrientation) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/hochkant.jpg");
    ASSERT_TRUE(test::writeBytes(path, test::jpegWithOrientation(6)));
    const LoadedPicture p = loadPicture(path);
    ASSERT_TRUE(p.ok());
    // 64 x 32 stored, a quarter turn to the right shown: the blue left half is now on top.
    EXPECT_EQ(p.image.size(), QSize(32, 64));
    EXPECT_TRUE(near(p.image.pixelColor(16, 5), Qt::blue));
    EXPECT_TRUE(near(p.image.pixelColor(16, 58), Qt::red));

    // Decoded smaller for a small view, and still turned.
    const LoadedPicture small = loadPicture(path, QSize(8, 16));
    ASSERT_TRUE(small.ok());
    EXPECT_LT(small.image.width(), 32);
    EXPECT_GE(small.image.width(), 8);
    EXPECT_GE(small.image.height(), 16);
    EXPECT_GT(small.image.height(), small.image.width());
}

TEST(SlidePicture, MetafileIsDrawnAtTheWantedSize) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/plan.WMF");
    ASSERT_TRUE(test::writeBytes(path, test::metafileBytes()));
    const LoadedPicture p = loadPicture(path, QSize(400, 300));
    ASSERT_TRUE(p.ok()) << qPrintable(p.failure);
    EXPECT_EQ(p.image.size(), QSize(400, 300));
    EXPECT_EQ(p.image.pixelColor(200, 150), QColor(Qt::red));   // the rectangle in the middle
    EXPECT_EQ(p.image.pixelColor(40, 40), QColor(Qt::green));    // the ground around it
    EXPECT_EQ(p.image.pixelColor(360, 270), QColor(Qt::green));
}

TEST(SlidePicture, MetafilesAreKnownByTheirFirstBytes) {
    EXPECT_TRUE(isMetafile(test::metafileBytes()));
    EXPECT_TRUE(isMetafile(QByteArray("\x01\x00\x09\x00\x00\x03", 6)));
    EXPECT_FALSE(isMetafile(test::pictureBytes("BMP")));
    EXPECT_FALSE(isMetafile(test::pictureBytes("JPG")));
    EXPECT_FALSE(isMetafile(QByteArray("\xD7\xCD", 2)));
}

TEST(SlidePicture, FailuresAreDescribed) {
    QTemporaryDir dir;
    const QString missing = dir.path() + QStringLiteral("/weg.jpg");
    EXPECT_EQ(loadPicture(missing).failure, FehltText.toString());
    EXPECT_EQ(loadPicture(QString()).failure, FehltText.toString());
    EXPECT_EQ(loadPicture(dir.path()).failure, FehltText.toString());

    const QString text = dir.path() + QStringLiteral("/Brief.jpg");
    test::writeBytes(text, "Lieber Hans, das ist kein Bild.");
    EXPECT_EQ(loadPicture(text).failure, KeinBildText.toString());

    // A metafile cut short after its headers, and one that is nothing but a header key.
    const QString cut = dir.path() + QStringLiteral("/kaputt.wmf");
    test::writeBytes(cut, test::metafileBytes().left(40));
    EXPECT_FALSE(loadPicture(cut).ok());
    test::writeBytes(cut, QByteArray("\xD7\xCD\xC6\x9A", 4));
    EXPECT_FALSE(loadPicture(cut).ok());
}

TEST(SlidePicture, CoverCropKeepsTheAreasProportionsAndTheMiddle) {
    const std::tuple<QSize, QSize, QRect> cases[] = {
        {{300, 100}, {100, 100}, {100, 0, 100, 100}},  // wide into square: the sides go
        {{300, 100}, {600, 100}, {0, 25, 300, 50}},    // wide into wider: top and bottom go
        {{100, 300}, {100, 100}, {0, 100, 100, 100}},  // tall into square
        {{640, 480}, {442, 283}, {0, 35, 640, 410}},   // a 4:3 picture in the slide view
        {{640, 480}, {320, 240}, {0, 0, 640, 480}},    // same proportions: all of it
        {{1, 1000}, {1000, 1}, {0, 499, 1, 1}},        // never empty
        {{300, 100}, {0, 0}, {0, 0, 300, 100}},        // no area yet: all of it
    };
    for (const auto& [picture, area, crop] : cases) {
        EXPECT_EQ(coverCrop(picture, area), crop) << picture.width() << "x" << picture.height() << " in "
                                                  << area.width() << "x" << area.height();
        const QRect c = coverCrop(picture, area);
        EXPECT_TRUE(QRect(QPoint(0, 0), picture).contains(c));
    }
}
