// The slide commands, the folder read and the presenter on the real window with fakes.
#include "slides/SlideFiles.h"
#include "slides/SlidePicture.h"
#include "support/WindowFixture.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace kelvano;
using namespace kelvano::test;

namespace {

// Reads the text of one status bar panel. These tests use panel 1 for the file name, the marks and
// the failure texts, and panel 2 for the "Diashow i/n" counter.
QString panel(Window& w, int n) { return w.form->StatusBar1->Panels(n)->text(); }

// Files in a folder below the sandbox; pictures get real picture bytes, other files a line of text.
QString folderWith(Window& w, const QString& folder, const QStringList& names) {
    // Only a case-insensitive ".jpg" ending gets picture bytes. Every other name, including
    // ".jpeg" or ".bmp", gets a line of text. Paths are made relative to the sandbox root.
    for (const QString& name : names) {
        const bool picture = name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive);
        w.sandbox.file(folder + u'/' + name, picture ? pictureBytes("JPG") : QByteArray("kein Bild"));
    }
    // The absolute folder path has no trailing slash, so callers add "/name" to build the file
    // path they store as the folder setting.
    return w.sandbox.root.path() + u'/' + folder;
}

// Watches what the user could see whenever pending events run during a long loop.
struct YieldWatcher {
    // With a zero interval the timer fires each time the event loop runs pending events. It
    // therefore samples only at the points where the code under test yields, not between them.
    QTimer timer;
    // The samples are kept in order and repeats are kept as well, so each yield adds one entry.
    QList<std::pair<QString, QString>> seen;  // panel 1, panel 2
    explicit YieldWatcher(Window& w) {
        timer.setInterval(0);
        // Captures the window by reference, so the watcher must be destroyed before the Window.
        // Each test declares it after the window, so it is destroyed first.
        QObject::connect(&timer, &QTimer::timeout, [this, &w] { seen.append({panel(w, 1), panel(w, 2)}); });
        timer.start();
    }
};

// Runs `action` once, the first time pending events run.
void atFirstYield(const std::function<void()>& action) { QTimer::singleShot(0, action); }

}  // namespace

TEST(SlideList, UnsetFolderReadsTheProgramFolder) {
    Window w;
    w.sandbox.file(QStringLiteral("program/Bild.JPG"), pictureBytes("JPG"));
    w.sandbox.file(QStringLiteral("program/Bild.jpeg"), pictureBytes("JPG"));
    w.sandbox.file(QStringLiteral("program/Karte.bmp"), pictureBytes("BMP"));
    w.sandbox.file(QStringLiteral("program/Liesmich.txt"), "x");
    w.form->Diashoweinlesen();
    const QString program = w.sandbox.programDir + u'/';
    EXPECT_EQ(w.form->DiaBilder, (QStringList{program + "Bild.JPG", program + "Karte.bmp"}));
    EXPECT_EQ(w.form->DiaIndex, 1);
    EXPECT_EQ(w.form->Slider1->maximum(), 2);
    EXPECT_EQ(panel(w, 2), QStringLiteral("Diashow 1/2"));
    EXPECT_TRUE(panel(w, 1).startsWith(QStringLiteral("Bild.JPG (")));
    EXPECT_FALSE(w.form->Image2->picture().isNull());
    EXPECT_FALSE(w.form->Timer1->isActive());
}

TEST(SlideList, ReadingAFolderOf150FilesWith120Pictures) {
    // Seconds are set to 5, so the read is expected to start the timer once it finishes.
    Window w([](SettingsStore& s) { s.write(keys::Sekunden, QStringLiteral("5")); });
    QStringList names;
    for (int i = 1; i <= 150; ++i)
        names << (i % 5 == 0 ? QStringLiteral("Notiz%1.txt").arg(i) : QStringLiteral("Bild%1.jpg").arg(i, 3, 10, QChar(u'0')));
    ASSERT_EQ(names.filter(QStringLiteral(".jpg")).size(), 120);
    const QString folder = folderWith(w, QStringLiteral("Bilder"), names);
    // The setting holds a file inside the folder rather than the folder itself; the read takes its
    // folder.
    w.settings().write(keys::DiashowOrdner, folder + QStringLiteral("/Bild001.jpg"));

    QList<int> maxima;
    // Records each new slider maximum and collapses repeats. The expected {100, 1000, 120} shows
    // the range set to 100, then 1000 while counting, and finally to the count of 120.
    QObject::connect(w.form->Slider1, &QSlider::rangeChanged, [&](int, int max) {
        if (maxima.isEmpty() || maxima.last() != max) maxima.append(max);
    });
    YieldWatcher watcher(w);
    // Shown so that panel 1 has a real width and font metrics for the mark check below.
    w.form->show();
    // The width before the read, used to prove the bar of marks does not widen the window.
    const int width = w.form->width();
    w.form->Diashoweinlesen();
    // The long bar of marks is cut at the panel's edge; it never widens the window.
    EXPECT_EQ(w.form->width(), width);

    EXPECT_EQ(w.form->DiaBilder.size(), 120);
    EXPECT_EQ(w.form->DiaBilder.first(), folder + QStringLiteral("/Bild001.jpg"));
    EXPECT_EQ(maxima, (QList<int>{100, 1000, 120}));
    // While it read, panel 2 counted the pictures and panel 1 grew a mark for each until the marks
    // filled the panel.
    ASSERT_FALSE(watcher.seen.isEmpty());
    const StatusPanel* panel1 = w.form->StatusBar1->Panels(1);
    for (const auto& [bar, count] : watcher.seen) {
        // Each mark is the two characters " |", so half the text length is the mark count. For
        // example " | | |" is 3 marks.
        const int marks = int(bar.size() / 2);
        EXPECT_EQ(bar, QStringLiteral(" |").repeated(marks)) << qPrintable(count);
        // Fewer marks than counted pictures is allowed only when the bar already reaches the
        // panel's width, meaning marks stopped because the panel was full. Otherwise there must be
        // one mark per picture.
        if (marks < count.toInt()) {
            EXPECT_GE(panel1->fontMetrics().horizontalAdvance(bar), panel1->width()) << qPrintable(count);
        } else {
            EXPECT_EQ(marks, count.toInt());
        }
    }
    // The count went up while it read (brought up to date at some of the pauses, not all).
    QList<int> counts;
    for (const auto& [bar, count] : watcher.seen)
        if (counts.isEmpty() || counts.last() != count.toInt()) counts << count.toInt();
    EXPECT_GE(counts.size(), 2);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    EXPECT_EQ(panel(w, 2), QStringLiteral("Diashow 1/120"));
    EXPECT_TRUE(w.form->Timer1->isActive());  // seconds are set
}

// The folder holds only a .txt file, so no picture is found. Panel 1 joins the hint, the
// file-not-found failure and ListeLeerText. Panel 2 reads "1/0", meaning index 1 of zero pictures.
TEST(SlideList, EmptyFolderSaysSoAndKeepsThePlaceholder) {
    Window w;
    const QString folder = folderWith(w, QStringLiteral("leer"), {QStringLiteral("a.txt")});
    w.settings().write(keys::DiashowOrdner, folder + QStringLiteral("/a.txt"));
    w.form->Diashoweinlesen();
    EXPECT_TRUE(w.form->DiaBilder.isEmpty());
    EXPECT_EQ(panel(w, 2), QStringLiteral("Diashow 1/0"));
    EXPECT_EQ(panel(w, 1), QStringLiteral("Kein Bild gefunden. Anderen Ordner auswählen.") +
                               QStringLiteral(" FEHLER. Datei nicht gefunden.") + slides::ListeLeerText.toString());
}

// 200 pictures and seconds set. At the first yield, loop.SearchFlag is cleared, which the read
// treats as the signal to stop.
TEST(SlideList, EscStopsTheReadWithAPartialList) {
    Window w([](SettingsStore& s) { s.write(keys::Sekunden, QStringLiteral("5")); });
    QStringList names;
    for (int i = 1; i <= 200; ++i) names << QStringLiteral("B%1.jpg").arg(i, 3, 10, QChar(u'0'));
    const QString folder = folderWith(w, QStringLiteral("viele"), names);
    w.settings().write(keys::DiashowOrdner, folder + QStringLiteral("/B001.jpg"));
    w.form->DiaIndex = 7;
    atFirstYield([&] { w.form->loop.SearchFlag = false; });
    w.form->Diashoweinlesen();
    EXPECT_EQ(panel(w, 1), QStringLiteral("Abgebrochen..."));
    EXPECT_GT(w.form->DiaBilder.size(), 0);
    EXPECT_LT(w.form->DiaBilder.size(), 200);
    // The preset index 7 survives a stopped read, which shows the index is reset only when a read
    // completes.
    EXPECT_EQ(w.form->DiaIndex, 7);
    EXPECT_FALSE(w.form->Timer1->isActive());
    // The reading flag is cleared even on a stopped read, so a later read can start.
    EXPECT_FALSE(w.form->m_readingSlides);
}

// A second read requested at the outer read's first yield must not read. The outer read then ends
// with exactly the 60 pictures, neither doubled nor cut short.
TEST(SlideList, AReadDoesNotStartInsideItself) {
    Window w;
    QStringList names;
    for (int i = 1; i <= 60; ++i) names << QStringLiteral("B%1.jpg").arg(i, 2, 10, QChar(u'0'));
    const QString folder = folderWith(w, QStringLiteral("f"), names);
    w.settings().write(keys::DiashowOrdner, folder + QStringLiteral("/B01.jpg"));
    atFirstYield([&] { w.form->Diashoweinlesen(); });
    w.form->Diashoweinlesen();
    EXPECT_EQ(w.form->DiaBilder.size(), 60);
}

TEST(SlideCommands, FolderDialogAndFormatQuestion) {
    Window w;
    // Fotos holds one .JPG and one .jpeg. The "alt" folder holds the single picture the stored
    // setting points to.
    const QString folder = folderWith(w, QStringLiteral("Fotos"), {QStringLiteral("Bild.JPG"), QStringLiteral("Bild.jpeg")});
    const QString old = folderWith(w, QStringLiteral("alt"), {QStringLiteral("Alt.jpg")});
    w.settings().write(keys::DiashowOrdner, old + QStringLiteral("/Alt.jpg"));
    // In the slide window a picture choice is read at once. The last part switches to the text
    // window to show the other case.
    w.form->Fensterumstellung = mode::Dia;

    // Another format: the question; Cancel stores nothing and reads the old folder again.
    w.dialogs.openAnswers.enqueue(folder + QStringLiteral("/Bild.jpeg"));
    w.form->mnu(QStringLiteral("mnuDiashowOrdner"))->trigger();
    ASSERT_EQ(w.dialogs.openRequests.size(), 1);
    const OpenFileRequest& r = w.dialogs.openRequests.first();
    EXPECT_EQ(r.title, QStringLiteral("Ordner für Diashow öffnen"));
    // The dialog opens in the folder of the stored file, not at the file itself.
    EXPECT_EQ(r.initialDir, old);
    EXPECT_EQ(r.fileName, QStringLiteral("Eine Bild-Datei öffnen"));
    EXPECT_EQ(r.filter, QStringLiteral("Bild (*.jpg;*.bmp;*.wmf)|*.jpg;*.bmp;*.wmf|Bild (*.jpg))|*.jpg|"
                                       "Windows-Bitmap (*.bmp)|*.bmp|Alle Dateien (*.*)|*.*|"));
    // The filter is a pipe-separated list of description and pattern pairs, and index 1 selects
    // the first pair.
    EXPECT_EQ(r.filterIndex, 1);
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    const MessageRequest& q = w.dialogs.messages.first();
    EXPECT_EQ(q.title, QStringLiteral("Kelvano"));
    EXPECT_EQ(q.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(q.icon, MsgIcon::Information);
    // The question starts with the chosen file's name, followed by CRLF-separated lines suggesting
    // a .jpg.
    EXPECT_TRUE(q.text.startsWith(QStringLiteral("Bild.jpeg\r\n\r\nBitte anderes Format auswählen z.B.\r\nBild.jpg\r\n")));
    EXPECT_EQ(w.settings().text(reads::DiashowOrdner), old + QStringLiteral("/Alt.jpg"));
    // The old folder is read again and yields its one picture.
    EXPECT_EQ(w.form->DiaBilder, QStringList{old + QStringLiteral("/Alt.jpg")});

    // OK stores the choice and hands over to the picture program; nothing is read.
    w.dialogs.openAnswers.enqueue(folder + QStringLiteral("/Bild.jpeg"));
    w.dialogs.answers.enqueue(MsgAnswer::Ok);
    // The second menu item runs the same dialog. With Ok, the .jpeg path is stored even though the
    // list cannot take it, and the list stays as it was.
    w.form->mnu(QStringLiteral("mnuDiashowOrdner2"))->trigger();
    EXPECT_EQ(w.settings().text(reads::DiashowOrdner), folder + QStringLiteral("/Bild.jpeg"));
    EXPECT_EQ(w.form->DiaBilder, QStringList{old + QStringLiteral("/Alt.jpg")});

    // A picture: stored and read at once in the slide window.
    w.dialogs.openAnswers.enqueue(folder + QStringLiteral("/Bild.JPG"));
    w.form->mnu(QStringLiteral("mnuDiashowOrdner"))->trigger();
    EXPECT_EQ(w.settings().text(reads::DiashowOrdner), folder + QStringLiteral("/Bild.JPG"));
    EXPECT_EQ(w.form->DiaBilder, QStringList{folder + QStringLiteral("/Bild.JPG")});
    // A .JPG choice asks no question, so the message count stays at the two from the .jpeg
    // choices.
    EXPECT_EQ(w.dialogs.messages.size(), 2);

    // Cancel in the dialog changes nothing; in a text window a choice is only stored.
    w.form->mnu(QStringLiteral("mnuDiashowOrdner"))->trigger();
    w.form->Fensterumstellung = mode::NurText;
    w.dialogs.openAnswers.enqueue(old + QStringLiteral("/Alt.jpg"));
    w.form->mnu(QStringLiteral("mnuDiashowOrdner"))->trigger();
    EXPECT_EQ(w.settings().text(reads::DiashowOrdner), old + QStringLiteral("/Alt.jpg"));
    // The text window stores Alt.jpg, but the list still holds the Fotos picture from before.
    EXPECT_EQ(w.form->DiaBilder, QStringList{folder + QStringLiteral("/Bild.JPG")});
}

// Seconds are set so the show runs, and two pictures in the program folder form the list.
TEST(SlideCommands, StartRunsTheShowWithTheStopBoxUnticked) {
    Window w([](SettingsStore& s) { s.write(keys::Sekunden, QStringLiteral("5")); });
    w.sandbox.file(QStringLiteral("program/a.jpg"), pictureBytes("JPG"));
    w.sandbox.file(QStringLiteral("program/b.jpg"), pictureBytes("JPG"));
    // Ticked first so the test can see the command untick it.
    w.form->chkLoadTipsAtStartup->setChecked(true);  // as the HTML window leaves it
    w.form->mnu(QStringLiteral("mnuDiashow"))->trigger();
    EXPECT_EQ(w.form->Fensterumstellung, mode::Dia);
    EXPECT_TRUE(w.form->StartTipp);
    EXPECT_FALSE(w.form->chkLoadTipsAtStartup->isChecked());
    EXPECT_EQ(w.form->DiaBilder.size(), 2);
    EXPECT_TRUE(w.form->Timer1->isActive());
    // Panel 1 carries no picture once the show runs.
    EXPECT_TRUE(w.form->StatusBar1->Panels(1)->picture().isNull());

    // "Dia-Fenster" later shows the list again without reading it.
    w.form->DiaIndex = 2;
    w.form->Fensterumstellung = mode::NurText;
    // A picture added after the read. The list staying at 2 proves that switching to the slide
    // window does not read again.
    w.sandbox.file(QStringLiteral("program/c.jpg"), pictureBytes("JPG"));
    w.form->mnu(QStringLiteral("mnuFensterumschaltenDia"))->trigger();
    EXPECT_EQ(w.form->Fensterumstellung, mode::Dia);
    EXPECT_EQ(w.form->DiaBilder.size(), 2);
    EXPECT_EQ(w.form->DiaIndex, 2);
    // The counter shows the kept index 2, not a reset to 1.
    EXPECT_EQ(panel(w, 2), QStringLiteral("Diashow 2/2"));
}

TEST(SlideCommands, SlideViewsWithTextAndClosing) {
    // Datei1 and Datei2 name the text files for the two slide views with text. The plain-text view
    // takes the .txt file and the RTF view takes the .rtf file as Buch.
    Window w([](SettingsStore& s) {
        s.write(keys::Datei1, QStringLiteral("/texte/Sprüche.txt"));
        s.write(keys::Datei2, QStringLiteral("/texte/Sprüche.rtf"));
    });
    w.sandbox.file(QStringLiteral("program/a.jpg"), pictureBytes("JPG"));
    w.form->mnu(QStringLiteral("mnuDiashowNurText"))->trigger();
    EXPECT_EQ(w.form->Fensterumstellung, mode::DiaMitText);
    EXPECT_EQ(w.form->Buch, QStringLiteral("/texte/Sprüche.txt"));
    // No list exists yet, so the first slide-with-text command reads the one picture.
    EXPECT_EQ(w.form->DiaBilder.size(), 1);
    w.form->mnu(QStringLiteral("mnuFensterumschaltenDiaRTFText"))->trigger();
    EXPECT_EQ(w.form->Buch, QStringLiteral("/texte/Sprüche.rtf"));

    // With a list present nothing is read again.
    w.sandbox.file(QStringLiteral("program/b.jpg"), pictureBytes("JPG"));
    w.form->mnu(QStringLiteral("mnuDiashowRTFText"))->trigger();
    EXPECT_EQ(w.form->DiaBilder.size(), 1);

    w.form->Timer1->start();
    // Closing the slide view stops the running timer and returns to the Html mode.
    w.form->mnu(QStringLiteral("mnuDiashowschliessen"))->trigger();
    EXPECT_FALSE(w.form->Timer1->isActive());
    EXPECT_EQ(w.form->Fensterumstellung, mode::Html);
}

TEST(SlidePresenter, PositionsWrapAround) {
    Window w;
    for (int i = 1; i <= 10; ++i) w.sandbox.file(QStringLiteral("program/p%1.jpg").arg(i, 2, 10, QChar(u'0')), pictureBytes("JPG"));
    w.form->Diashoweinlesen();
    ASSERT_EQ(w.form->DiaBilder.size(), 10);
    // Pairs of asked and shown positions for 10 pictures. 11 past the end wraps to 1. Both 0 and
    // -3 go to the last picture, 10, so -3 is not counted back from the end. 5 and 10 stay as they
    // are.
    const std::pair<int, int> cases[] = {{11, 1}, {0, 10}, {-3, 10}, {5, 5}, {10, 10}};
    for (const auto& [asked, shown] : cases) {
        w.form->DiaIndex = asked;
        w.form->TippDia();
        EXPECT_EQ(w.form->DiaIndex, shown) << asked;
        EXPECT_EQ(w.form->Slider1->value(), shown) << asked;
        EXPECT_EQ(panel(w, 2), QStringLiteral("Diashow %1/10").arg(shown));
        // The file names are padded to two digits, p01 to p10, so the expected name is padded the
        // same way.
        EXPECT_TRUE(panel(w, 1).startsWith(QStringLiteral("p%1.jpg (").arg(shown, 2, 10, QChar(u'0'))));
    }
}

TEST(SlidePresenter, StatusTextsAndToolTip) {
    // German number format, so the size shows a dot as thousands separator.
    const GermanLocale german;
    Window w;
    const QString folder = w.sandbox.root.path() + QStringLiteral("/Urlaub am Meer 2024/Strand und Dünen");
    QByteArray big = pictureBytes("JPG");
    // Pads the file to exactly 2,048,000 bytes: 2,048,000 / 1024 = 2000, shown as "2.000 KB". No
    // seconds are set, hence "Sek:0".
    big.append(QByteArray(2'048'000 - big.size(), '\0'));  // trailing bytes after the picture's end
    const QString path = w.sandbox.file(QStringLiteral("Urlaub am Meer 2024/Strand und Dünen/Möwe.jpg"), big);
    w.settings().write(keys::DiashowOrdner, path);
    w.form->Diashoweinlesen();
    EXPECT_EQ(panel(w, 1), QStringLiteral("Möwe.jpg (2.000 KB) Sek:0, >"));  // direction unset reads as 2
    // The tool tip is the first 45 characters of the full path plus "...". The next check confirms
    // the path is longer than 45, so the cut really applies.
    EXPECT_EQ(w.form->StatusBar1->Panels(1)->toolTipText(), path.left(45) + QStringLiteral("..."));
    ASSERT_GT(path.size(), 45);

    // The settings are read again at each TippDia. NaechsteSeite 0 drops the direction suffix, 3
    // gives ", <Nä>", and unset gives ", >".
    w.settings().write(keys::NaechsteSeite, QStringLiteral("0"));
    w.settings().write(keys::Sekunden, QStringLiteral("10"));
    w.form->TippDia();
    EXPECT_EQ(panel(w, 1), QStringLiteral("Möwe.jpg (2.000 KB) Sek:10"));
    w.settings().write(keys::NaechsteSeite, QStringLiteral("3"));
    w.form->TippDia();
    EXPECT_EQ(panel(w, 1), QStringLiteral("Möwe.jpg (2.000 KB) Sek:10, <Nä>"));
}

TEST(SlidePresenter, PicturesThatCannotBeShown) {
    Window w;
    const QString good = w.sandbox.file(QStringLiteral("program/gut.jpg"), pictureBytes("JPG"));
    const QString broken = w.sandbox.file(QStringLiteral("program/kaputt.jpg"), "kein Bild, nur Text");
    const QString gone = w.sandbox.file(QStringLiteral("program/weg.jpg"), pictureBytes("JPG"));
    w.form->Diashoweinlesen();
    ASSERT_EQ(w.form->DiaBilder, (QStringList{good, broken, gone}));
    // The first picture as shown, kept to prove that failures leave it on screen.
    const QImage shown = w.form->Image2->picture().toImage();

    // A file that is no picture: its own name and size, then the failure; the old picture stays.
    w.form->DiaIndex = 2;
    w.form->TippDia();
    // The broken file has 19 bytes, which shows as 0 KB. Its own name and size appear before the
    // failure and KeinBildText.
    EXPECT_EQ(panel(w, 1), QStringLiteral("kaputt.jpg (0 KB) Sek:0, > FEHLER. Datei nicht gefunden.") +
                               slides::KeinBildText.toString());
    EXPECT_EQ(w.form->Image2->picture().toImage(), shown);

    // A file gone since the read: the previous text with the failure; the position has moved.
    QFile::remove(gone);
    w.form->DiaIndex = 3;
    // The text before the step. For a vanished file, panel 1 keeps it and only adds the failure
    // and FehltText.
    const QString before = panel(w, 1);
    w.form->TippDia();
    EXPECT_EQ(panel(w, 1), before + QStringLiteral(" FEHLER. Datei nicht gefunden.") + slides::FehltText.toString());
    EXPECT_EQ(panel(w, 2), QStringLiteral("Diashow 3/3"));
    EXPECT_EQ(w.form->Image2->picture().toImage(), shown);
}

TEST(SlidePresenter, PictureCoversTheViewWithoutDistortion) {
    Window w;
    // 200 x 50: far wider than the view.
    w.sandbox.file(QStringLiteral("program/breit.bmp"), pictureBytes("BMP", QSize(200, 50), Qt::blue, Qt::red));
    w.form->show();
    w.form->Image2->show();
    // Scaling to the height gives 90 / 50 = 1.8, a width of 360. Centred, the view shows scaled x
    // 120 to 240, so the seam at 180 lands at view x 60.
    w.form->Image2->resize(120, 90);
    w.form->Diashoweinlesen();
    QImage shown = w.form->Image2->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(120, 90));
    // Scaled to the height and centred: the seam between the halves runs down the middle, and the
    // whole view is covered.
    EXPECT_EQ(shown.pixelColor(50, 45), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(70, 45), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(118, 88), QColor(Qt::red));
    // It follows the view's size: a narrow view shows the middle of the picture.
    w.form->Image2->resize(30, 90);
    shown = w.form->Image2->grab().toImage();
    EXPECT_EQ(shown.pixelColor(10, 45), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(20, 45), QColor(Qt::red));
    // The kept picture is the cropped part, whose width-to-height ratio matches the view's 30:90
    // within 0.05.
    const QPixmap part = w.form->Image2->picture();
    EXPECT_NEAR(double(part.width()) / part.height(), 30.0 / 90.0, 0.05);
}

TEST(SlidePresenter, MetafileAndTurnedJpegInTheSlideShow) {
    Window w;
    w.sandbox.file(QStringLiteral("program/a-plan.wmf"), metafileBytes());
    // A stored 120 x 60 JPEG whose EXIF orientation 6 asks for a quarter turn to the right when
    // shown. Upright it is 60 x 120.
    w.sandbox.file(QStringLiteral("program/b-hoch.jpg"), jpegWithOrientation(6, QSize(120, 60)));
    w.form->Image2->resize(80, 60);
    w.form->Diashoweinlesen();
    ASSERT_EQ(w.form->DiaBilder.size(), 2);
    const QImage plan = w.form->Image2->grab().toImage();
    // The metafile is drawn, with its middle red, and no failure text appears.
    EXPECT_EQ(plan.pixelColor(40, 30), QColor(Qt::red));
    EXPECT_FALSE(panel(w, 1).contains(QStringLiteral("FEHLER")));
    w.form->DiaIndex = 2;
    // The view is resized to the upright 60 x 120 shape before the step to the turned picture.
    w.form->Image2->resize(60, 120);
    w.form->TippDia();
    const QImage upright = w.form->Image2->grab().toImage();
    // The stored picture's blue left half, turned a quarter right, is on top.
    EXPECT_LT(upright.pixelColor(30, 10).red(), 60);
    EXPECT_GT(upright.pixelColor(30, 10).blue(), 180);
    EXPECT_GT(upright.pixelColor(30, 110).red(), 180);
}

// A right press on Image2 or Labeltext opens mnuMaus. A left click does not, and neither does a
// right press on Labeltextb.
TEST(SlidePresenter, RightButtonOpensThePopUp) {
    Window w;
    w.form->show();
    w.form->Image2->show();
    w.form->Labeltext->show();
    QMenu* popup = w.form->menu(QStringLiteral("mnuMaus"));
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(w.form->Image2, Qt::LeftButton);
    EXPECT_FALSE(popup->isVisible());
    QTest::mousePress(w.form->Image2, Qt::RightButton);
    EXPECT_TRUE(popup->isVisible());
    popup->hide();
    QTest::mousePress(w.form->Labeltext, Qt::RightButton);
    EXPECT_TRUE(popup->isVisible());
    popup->hide();
    QTest::mousePress(w.form->Labeltextb, Qt::RightButton);
    EXPECT_FALSE(popup->isVisible());
}
