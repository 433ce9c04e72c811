// The designer window's position and formats, test picture and hover, information and help texts,
// music, and its end with the main window.
#include "design/InfoFixture.h"
#include "design/ui/Info.h"
#include "desktop/HelpTexts.h"
#include "desktop/Music.h"
#include "platform/ui/HtmlViewHost.h"

#include <QFile>
#include <QScreen>

using namespace kelvano;
using namespace kelvano::test;

TEST(InfoWindow, SavingThePositionMovesTheMainWindowToTheDesignerAtClosing) {
    Window w;
    Info& d = openDesigner(w);
    const QRect mainBefore = w.form->geometry();
    // Placing the designer at a known rectangle makes the stored values differ from the main
    // window's, so the test can tell whose rectangle was saved.
    d.setGeometry(QRect(QPoint(40, 50), QSize(600, 380)));
    QAction* item = d.mnu(QStringLiteral("mnuFensterPosition"));
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(d.PositionGeändert, "1");
    // The left edge is stored in twips plus one, so a frame at x 0 is written as "1"; the width is
    // stored as it is.
    EXPECT_EQ(setting(w, reads::FensterPosLinks), QString::number(toTwips(d.frameGeometry().x()) + 1));
    EXPECT_EQ(setting(w, reads::FensterPosWeite), QString::number(toTwips(d.width())));
    // The main window stays where it is until the designer closes.
    EXPECT_EQ(w.form->geometry(), mainBefore);
    // This is read after the item was triggered, because the main window takes over exactly this
    // rectangle when the designer is kept and closed.
    const QRect designer = d.geometry();
    // The end button keeps the designer's choices and closes it; only then does the main window
    // move and show its own position item as checked.
    d.cmdOK->clicked();
    EXPECT_EQ(w.form->geometry(), designer);
    EXPECT_TRUE(w.form->mnu(QStringLiteral("mnuFensterPosition"))->isChecked());
}

// With a saved position already in the store, turning the item on and off again writes "0" to all
// four keys rather than leaving the old numbers, and the main window never leaves its rectangle.
TEST(InfoWindow, RemovingThePositionWritesZerosAndTheMainWindowStays) {
    Window w(with({{keys::FensterPosLinks, "1501"}, {keys::FensterPosOben, "1500"}, {keys::FensterPosWeite, "7000"},
                   {keys::FensterPosHoehe, "6000"}}));
    w.start();
    const QRect mainBefore = w.form->geometry();
    // The designer is opened through the main window's info item and is then reached through
    // w.form->info.
    w.form->mnu(QStringLiteral("mnuInfo"))->trigger();
    Info& d = *w.form->info;
    QAction* item = d.mnu(QStringLiteral("mnuFensterPosition"));
    // The designer does not take the saved rectangle when it opens.
    EXPECT_FALSE(item->isChecked());
    item->trigger();  // saves the designer's own rectangle
    item->trigger();  // and removes it again
    EXPECT_FALSE(item->isChecked());
    for (const SettingRead& r : {reads::FensterPosLinks, reads::FensterPosOben, reads::FensterPosWeite,
                                 reads::FensterPosHoehe})
        EXPECT_EQ(setting(w, r), "0");
    // Closing by the close box after removing the position must leave the main window where it
    // started.
    d.close();
    EXPECT_EQ(w.form->geometry(), mainBefore);
    EXPECT_FALSE(w.form->mnu(QStringLiteral("mnuFensterPosition"))->isChecked());
}

// Picking format 2 clears the position mark set just before. The frame must then be as wide as the
// screen's available area and 9/16 of that width high, each within one pixel for rounding.
TEST(InfoWindow, FormatsFitTheScreenAndDropThePositionMark) {
    Window w;
    Info& d = openDesigner(w);
    d.mnu(QStringLiteral("mnuFensterPosition"))->trigger();
    d.mnu(QStringLiteral("mnuFensterformat2"))->trigger();
    EXPECT_FALSE(d.mnu(QStringLiteral("mnuFensterPosition"))->isChecked());
    const QRect area = d.screen()->availableGeometry();
    EXPECT_NEAR(d.frameGeometry().width(), area.width(), 1);
    EXPECT_NEAR(d.frameGeometry().height(), area.width() * 9 / 16, 1);
    EXPECT_TRUE(area.contains(d.frameGeometry()));
    // Format 1 may come out higher than a wide screen (the layout tests show it being cut to the
    // screen's height), so only the bound is checked here.
    d.mnu(QStringLiteral("mnuFensterformat1"))->trigger();
    EXPECT_LE(d.frameGeometry().height(), area.height());
    EXPECT_TRUE(area.contains(d.frameGeometry()));
}

TEST(InfoWindow, TestPictureHoverAndInformation) {
    Window w(with({{keys::Design, "1"}}));
    Info& d = openDesigner(w);
    // With design 1 set, the test picture hides the text area and shows Image2 over exactly the
    // same rectangle; the info item turns this back.
    d.mnu(QStringLiteral("mnuTestbild"))->trigger();
    EXPECT_FALSE(d.Picture1->isVisible());
    EXPECT_TRUE(d.Image2->isVisible());
    EXPECT_TRUE(shows(d.Image2->picture(), "Testbild"));
    EXPECT_EQ(d.Image2->geometry(), d.Picture1->geometry());
    d.mnu(QStringLiteral("mnuInfo"))->trigger();
    EXPECT_TRUE(d.Picture1->isVisible());
    EXPECT_FALSE(d.Image2->isVisible());

    // Each button image has a twin drawn on it. Moving over a twin hides it so the image beneath
    // shows, and moving over the frame shows the twin again.
    for (ImageControl* twin : {d.cmdOKA, d.cmdNextTipA, d.CommandVorA, d.CommandZurückA}) {
        moveOver(twin);
        EXPECT_FALSE(twin->isVisible());
        moveOver(d.Image1);
        EXPECT_TRUE(twin->isVisible());
    }
    moveOver(d.cmdOKA);
    // Moving over a bare spot of the strip brings the hidden twin back as well.
    moveOver(d.Picture3, bareStrip(d));
    EXPECT_TRUE(d.cmdOKA->isVisible());
}

// The stored second file does not exist, so the information lists the program directory's default
// RTF in its place, with its size.
TEST(InfoWindow, TheInformationListsTheDefaultFileForAStoredSourceThatIsGone) {
    Window w;
    const QString rtf = w.sandbox.programDir + QStringLiteral("/TIPP_DES_TAGES.RTF");
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 300 bytes is less than one KB, so the listing must read "0 KB (300 Byte)".
    f.write(QByteArray(300, 'r'));
    f.close();
    w.settings().write(keys::Datei2, w.sandbox.programDir + QStringLiteral("/verschwunden.rtf"));
    Info& d = openDesigner(w);
    const QString text = d.Text1->toPlainText();
    EXPECT_TRUE(text.contains("2  " + rtf + "\n    0 KB (300 Byte)  ")) << text.toStdString();
    // The HTM default was never created, so its entry must say it was not found.
    EXPECT_TRUE(text.contains("3  " + w.sandbox.programDir + "/TIPP_DES_TAGES.HTM\n    Nicht gefunden!"));
    EXPECT_TRUE(text.endsWith(u"F1 = Hilfe"));

    // A package beside the program is pointed at.
    QFile package(w.sandbox.programDir + QStringLiteral("/Psalmen_Beilage_entpacken.exe"));
    ASSERT_TRUE(package.open(QIODevice::WriteOnly));
    package.close();
    // The info item builds the text again, so the package created just before is named at its end.
    d.mnu(QStringLiteral("mnuInfo"))->trigger();
    EXPECT_TRUE(d.Text1->toPlainText().endsWith(u"Dateityp *.exe: \nPsalmen_Beilage_entpacken.exe"));
}

// Help always stops the main clock. Without Hilfe.htm the built-in text is shown at 12 points and
// the status names the missing page; once the page exists the browser shows it in place of the
// text area.
TEST(InfoWindow, HelpShowsThePageOrTheBuiltInTextAndStopsTheMainClock) {
    Window w(with({{keys::Sekunden, "7"}}));
    Info& d = openDesigner(w);
    w.form->Timer1->start();
    d.mnu(QStringLiteral("mnuHilfe2"))->trigger();
    const QString path = w.sandbox.programDir + QStringLiteral("/Hilfe.htm");
    EXPECT_FALSE(w.form->Timer1->isActive());
    // The view gives back plain text with LF line ends and without the built-in text's last
    // character, so the expected text is brought into the same form.
    QString shown = help::fallbackText(path).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.chop(1);
    EXPECT_EQ(d.Text1->toPlainText(), shown);
    EXPECT_DOUBLE_EQ(d.Text1->plainFontSize(), 12);
    EXPECT_EQ(d.StatusBar1->Panels(1)->text(), path + " Nicht gefunden!");
    EXPECT_TRUE(d.Picture1->isVisible());
    EXPECT_FALSE(d.WebBrowser1->isVisible());

    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body>Hilfe</body></html>");
    page.close();
    // The clock is started again so that the second help call can be seen to stop it too.
    w.form->Timer1->start();
    EXPECT_EQ(d.mnu(QStringLiteral("mnuHilfe2"))->shortcut(), QKeySequence(Qt::Key_F1));
    d.mnu(QStringLiteral("mnuHilfe2"))->trigger();
    EXPECT_FALSE(w.form->Timer1->isActive());
    EXPECT_TRUE(d.WebBrowser1->isVisible());
    EXPECT_FALSE(d.Picture1->isVisible());
    // w.html is the test's view host; the last address it was sent to must be the page's path.
    ASSERT_NE(w.html, nullptr);
    EXPECT_EQ(w.html->navigations.last(), path);
    EXPECT_EQ(d.StatusBar1->Panels(1)->text(), path);

    // A design command brings the preview's text area back in place of the page.
    d.Image4->clicked();
    EXPECT_FALSE(d.WebBrowser1->isVisible());
    EXPECT_TRUE(d.Picture1->isVisible());
}

// The music items act on the main window's player. Switching music on writes "1" and hides NoteA;
// Note shows NoteA again, NoteA hides it and makes w.music exist, while aurelanmusik stays null
// all through; switching off writes "0".
TEST(InfoWindow, MusicItemsAndNotesWorkOnTheMainWindowsPlayer) {
    Window w;
    Info& d = openDesigner(w);
    EXPECT_TRUE(d.NoteA->isVisible());
    // The music file item names the program directory with a trailing slash when no file is
    // chosen.
    EXPECT_EQ(d.mnu(QStringLiteral("mnuMusikDatei"))->text(), "Musikdatei... " + w.sandbox.programDir + "/");
    d.mnu(QStringLiteral("mnuMusikEinAus"))->trigger();
    EXPECT_EQ(setting(w, reads::MusikEinAus), "1");
    EXPECT_TRUE(d.mnu(QStringLiteral("mnuMusikEinAus"))->isChecked());
    EXPECT_FALSE(d.NoteA->isVisible());
    d.Note->clicked();
    EXPECT_TRUE(d.NoteA->isVisible());
    EXPECT_EQ(w.form->aurelanmusik, nullptr);
    d.NoteA->clicked();
    EXPECT_FALSE(d.NoteA->isVisible());
    ASSERT_NE(w.music, nullptr);
    EXPECT_EQ(d.StatusBar1->Panels(1)->text(), music::KeineMusikdateiInfo);
    d.mnu(QStringLiteral("mnuMusikEinAus"))->trigger();
    EXPECT_EQ(setting(w, reads::MusikEinAus), "0");
    EXPECT_FALSE(d.mnu(QStringLiteral("mnuMusikEinAus"))->isChecked());
    EXPECT_EQ(w.form->aurelanmusik, nullptr);
}

TEST(InfoWindow, ClosingTheMainWindowClosesTheDesignerToo) {
    Window w;
    Info& d = openDesigner(w);
    // QPointer turns null once the designer object is destroyed, which lets the test see the
    // deletion.
    QPointer<Info> alive(&d);
    w.form->close();
    EXPECT_FALSE(d.isVisible());
    // Deferred deletions are delivered here, so a deleteLater on the designer takes effect before
    // the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}
