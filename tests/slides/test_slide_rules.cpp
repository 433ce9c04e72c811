// The slide list's rules and the presenter's status texts.
#include "slides/SlideList.h"
#include "slides/SlideStatus.h"
#include "slides/StatusPacer.h"
#include "slides/SlideFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace kelvano;
using namespace kelvano::slides;

// Both columns key on the part after the last dot, case ignored. Only "Bild.jpgx" separates the
// two functions: looksLikePicture lets it through while isSlidePicture does not. A dot in the
// folder part ("/ordner.jpg/Bild"), an empty extension and "jpeg" are refused by both.
TEST(SlideRules, PictureKindsByExtension) {
    struct Case {
        const char* name;
        bool slide;   // read into the list
        bool dialog;  // accepted by the folder dialog without the format question
    };
    const Case cases[] = {
        {"Bild.JPG", true, true},       {"Bild.jpg", true, true},     {"bild.Bmp", true, true},
        {"Karte.WMF", true, true},      {"Bild.jpeg", false, false},  {"Bild.jpgx", false, true},
        {"Bild.bmp.txt", false, false}, {"a.b.c.jpg", true, true},    {"jpg", false, false},
        {"Bild.", false, false},        {"Bild.png", false, false},   {"/ordner.jpg/Bild", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isSlidePicture(QString::fromUtf8(c.name)), c.slide) << c.name;
        EXPECT_EQ(looksLikePicture(QString::fromUtf8(c.name)), c.dialog) << c.name;
    }
}

// The stored value "0", an empty value and a file in a missing folder all give the program folder
// with one slash appended. "Rose.jpg" with a program path that already ends in a slash shows that
// no second slash is added.
TEST(SlideRules, SlideFolderFallsBackToTheProgramFolder) {
    QTemporaryDir dir;
    const QString pictures = dir.path() + QStringLiteral("/Bilder");
    QDir().mkpath(pictures);
    const QString program = dir.path() + QStringLiteral("/programm");
    EXPECT_EQ(slideFolder(QStringLiteral("0"), program), program + u'/');
    EXPECT_EQ(slideFolder(QString(), program), program + u'/');
    // The stored file need not exist any more; its folder must.
    EXPECT_EQ(slideFolder(pictures + QStringLiteral("/weg.jpg"), program), pictures + u'/');
    EXPECT_EQ(slideFolder(dir.path() + QStringLiteral("/fehlt/Rose.jpg"), program), program + u'/');
    EXPECT_EQ(slideFolder(QStringLiteral("Rose.jpg"), program + u'/'), program + u'/');
}

// Hidden files, sub folders, a link to a folder and a link into nothing are left out, but "c.txt"
// stays, so no extension filter applies here. Names sort with case ignored, and ties put the
// capital first ("Apfel" before "apfel"). "Äpfel" comes after "Zebra".
TEST(SlideRules, FolderFilesAreSortedAndLeaveOutFoldersAndHiddenFiles) {
    QTemporaryDir dir;
    for (const char* name : {"b.jpg", "A.jpg", "c.txt", ".versteckt.jpg", "Zebra.BMP"})
        test::writeBytes(dir.path() + u'/' + QString::fromUtf8(name), "x");
    QDir().mkpath(dir.path() + QStringLiteral("/Unterordner.jpg"));
    // Links count as what they lead to; a link into nothing is no file.
    QFile::link(dir.path() + QStringLiteral("/b.jpg"), dir.path() + QStringLiteral("/Verweis.jpg"));
    QFile::link(dir.path() + QStringLiteral("/Unterordner.jpg"), dir.path() + QStringLiteral("/Ordnerverweis.jpg"));
    QFile::link(dir.path() + QStringLiteral("/fehlt.jpg"), dir.path() + QStringLiteral("/Leerverweis.jpg"));
    test::writeBytes(dir.path() + QStringLiteral("/Äpfel.jpg"), "x");
    test::writeBytes(dir.path() + QStringLiteral("/apfel.jpg"), "x");
    test::writeBytes(dir.path() + QStringLiteral("/Apfel.jpg"), "x");
    EXPECT_EQ(folderFiles(dir.path()), (QStringList{"A.jpg", "Apfel.jpg", "apfel.jpg", "b.jpg", "c.txt", "Verweis.jpg",
                                                    "Zebra.BMP", "Äpfel.jpg"}));
    EXPECT_TRUE(folderFiles(dir.path() + QStringLiteral("/gibt-es-nicht")).isEmpty());
}

// In the fast loop, time alone never reaches 100 ms before pause 40, so only the doubling pauses
// 1, 2, 4, 8, 16 and 32 paint.
TEST(SlideRules, StatusIsPaintedAtDoublingPausesOrAfterATenthOfASecond) {
    StatusPacer pacer;
    QList<int> painted;
    for (int pause = 1; pause <= 40; ++pause)
        if (pacer.due(pause)) painted << pause;  // one millisecond per pause: a fast loop
    EXPECT_EQ(painted, (QList<int>{1, 2, 4, 8, 16, 32}));
    // At 30 ms per pause, three pauses make only 90 ms and four make 120 ms. So after 8, painting
    // falls into every fourth pause.
    StatusPacer slow;
    painted.clear();
    for (int pause = 1; pause <= 40; ++pause)
        if (slow.due(pause * 30)) painted << pause;  // 30 ms per pause
    EXPECT_EQ(painted, (QList<int>{1, 2, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40}));
}

// The maximum jumps tenfold only once the count seen exceeds it. 100 holds through 100 files, and
// 101 makes it 1000. Over 1200 files that gives just two steps.
TEST(SlideRules, SliderMaximumGrowsWithTheFilesSeen) {
    int maximum = 100;
    QList<int> steps{maximum};
    for (int seen = 1; seen <= 1200; ++seen) {
        const int next = readingSliderMaximum(seen, maximum);
        if (next != maximum) steps.append(next);
        maximum = next;
    }
    EXPECT_EQ(steps, (QList<int>{100, 1000, 10000}));
    EXPECT_EQ(readingSliderMaximum(100, 100), 100);
    EXPECT_EQ(readingSliderMaximum(101, 100), 1000);
    EXPECT_EQ(readingSliderMaximum(1001, 1000), 10000);
}

// The extension after the last dot is swapped for each of jpg, bmp and wmf. Lines are joined with
// CRLF, and the question ends the text.
TEST(SlideRules, FormatQuestionOffersTheThreeKinds) {
    EXPECT_EQ(formatQuestion(QStringLiteral("foto.png")),
              QStringLiteral("foto.png\r\n\r\nBitte anderes Format auswählen z.B.\r\nfoto.jpg\r\nfoto.bmp\r\n"
                             "foto.wmf\r\n\r\noder\r\n\r\nBildprogramm starten und konvertieren?"));
    EXPECT_TRUE(formatQuestion(QStringLiteral("Bild.jpeg")).contains(QStringLiteral("\r\nBild.jpg\r\n")));
    // A name without a dot keeps all of itself.
    EXPECT_TRUE(formatQuestion(QStringLiteral("README")).contains(QStringLiteral("\r\nREADMEjpg\r\n")));
}

// Only 1, 2 and 3 map to marks, and 0 gives nothing. Any other value, negatives included, is
// written out as its number.
TEST(SlideStatus, DirectionMarks) {
    const std::pair<double, const char*> cases[] = {{0, ""}, {1, ", <"}, {2, ", >"}, {3, ", <Nä>"}, {7, "7"}, {-1, "-1"}};
    for (const auto& [value, mark] : cases) EXPECT_EQ(directionMark(value), QString::fromUtf8(mark)) << value;
}

// Bytes are divided by 1024 and rounded half up. 250880 / 1024 = 245 exactly, 511 gives 0.499 and
// so 0, and 5000000000 gives 4882812.5 and so 4882813.
TEST(SlideStatus, KilobytesInTheLocalesGrouping) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(kilobytes(2'048'000, german), QStringLiteral("2.000"));
    EXPECT_EQ(kilobytes(2'048'000, english), QStringLiteral("2,000"));
    EXPECT_EQ(kilobytes(250'880, german), QStringLiteral("245"));
    EXPECT_EQ(kilobytes(0, german), QStringLiteral("0"));
    EXPECT_EQ(kilobytes(511, german), QStringLiteral("0"));
    EXPECT_EQ(kilobytes(512, german), QStringLiteral("1"));  // halves round up
    EXPECT_EQ(kilobytes(5'000'000'000LL, german), QStringLiteral("4.882.813"));
    // A locale that leaves out separators still groups, as "##,0" asks.
    QLocale bare = german;
    bare.setNumberOptions(QLocale::OmitGroupSeparator);
    EXPECT_EQ(kilobytes(2'048'000, bare), QStringLiteral("2.000"));
}

// The seconds come out with a dot ("2.5") even under a German locale, while the kilobytes use the
// locale's grouping. The direction mark is appended last.
TEST(SlideStatus, PanelTexts) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(pictureStatus(QStringLiteral("rose.jpg"), 250'880, 5, 2, german), QStringLiteral("rose.jpg (245 KB) Sek:5, >"));
    EXPECT_EQ(pictureStatus(QStringLiteral("a b.jpg"), 2'048'000, 0, 0, german), QStringLiteral("a b.jpg (2.000 KB) Sek:0"));
    EXPECT_EQ(pictureStatus(QStringLiteral("x.bmp"), 1024, 2.5, 3, german), QStringLiteral("x.bmp (1 KB) Sek:2.5, <Nä>"));
    EXPECT_EQ(slidePosition(3, 120), QStringLiteral("Diashow 3/120"));

    const QString shortPath = QStringLiteral("/home/anna/Bilder/rose1234.jpg");  // 30 characters
    ASSERT_EQ(shortPath.size(), 30);
    EXPECT_EQ(pathToolTip(shortPath), shortPath + QStringLiteral("..."));
    // The tool tip keeps the first 45 characters and adds "...". Shorter paths stay whole, and an
    // empty path gives the dots alone.
    const QString longPath = QStringLiteral("/home/anna/Bilder/Urlaub 2024/Sommer am See/") + QString(36, u'x');
    ASSERT_EQ(longPath.size(), 80);
    EXPECT_EQ(pathToolTip(longPath), longPath.left(45) + QStringLiteral("..."));
    EXPECT_EQ(pathToolTip(QString()), QStringLiteral("..."));
}
