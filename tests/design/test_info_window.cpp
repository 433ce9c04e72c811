// The designer window on the real main window: opening, every design command through its control,
// the examples, keys, cancelling and keeping.
#include "design/Designer.h"
#include "design/InfoFixture.h"
#include "design/ui/Info.h"

using namespace kelvano;
using namespace kelvano::test;

// With automatic advance at 5 seconds the clock runs; opening the designer stops it and closing
// restarts it. The designer is a non-modal window without a parent, placed right of the main
// window at the same top.
TEST(InfoWindow, OpensBesideTheMainWindowWithoutBlockingAndStopsTheClock) {
    Window w(with({{keys::Sekunden, "5"}}));
    w.start();
    ASSERT_TRUE(w.form->Timer1->isActive());
    // A narrow main window at the screen's left edge leaves room beside it.
    w.form->setGeometry(0, 0, 100, 300);
    w.form->mnu(QStringLiteral("mnuDesignEditor"))->trigger();
    Info* d = w.form->info;
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(w.form->Timer1->isActive());
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    // No parent widget: the designer is a top-level window of its own.
    EXPECT_EQ(d->parentWidget(), nullptr);
    EXPECT_EQ(d->windowTitle(), "Info  +  Fensterdesigner");
    EXPECT_GT(d->frameGeometry().left(), w.form->frameGeometry().right());
    EXPECT_EQ(d->frameGeometry().top(), w.form->frameGeometry().top());
    // A second call shows the same window.
    w.form->mnu(QStringLiteral("mnuInfo"))->trigger();
    // The info item finds the open designer and returns the same object, not a second window.
    EXPECT_EQ(w.form->info, d);
    // The information text is shown at opening.
    EXPECT_TRUE(d->Text1->toPlainText().startsWith(u"Produktname: \nKelvano  V. 2.1.162"));
    // Status panel 1 asks the user to click the areas of the preview.
    EXPECT_EQ(d->StatusBar1->Panels(1)->text(), "Flächen anklicken");
    // Closing lets the clock run again, as automatic advance is set.
    d->close();
    // Closing resets the main window's pointer to null, which the later tests use to see that the
    // designer is gone.
    EXPECT_EQ(w.form->info, nullptr);
    EXPECT_TRUE(w.form->Timer1->isActive());
}

// Design 6 with the wooden frame, strip switch and slider switch on. The preview wears the Blau
// button set (underscore for the image, minus for its twin) at 40 pixels, a blue strip and the
// slider; the main window's own frame is not touched.
TEST(InfoWindow, TheDesignerIsDressedAndArrangedByTheSettings) {
    Window w(with({{keys::Design, "6"}, {keys::DesignRahmen, "HolzHintergrund"}, {keys::SchalterFront, "1"},
                   {keys::Schieberegler, "1"}}));
    Info& d = openDesigner(w);
    EXPECT_TRUE(shows(d.Image1->picture(), "HolzHintergrund"));
    EXPECT_TRUE(shows(d.cmdOK->picture(), "BlauEnde_"));
    EXPECT_TRUE(shows(d.cmdOKA->picture(), "BlauEnde-"));
    EXPECT_TRUE(shows(d.NoteA->picture(), "BlauNote-"));
    EXPECT_EQ(d.cmdOK->size(), QSize(40, 40));
    EXPECT_EQ(d.Picture3->backColor(), QColor(0, 0, 255));
    EXPECT_TRUE(d.Slider1->isVisible());
    EXPECT_TRUE(d.mnu(QStringLiteral("mnuSchieberegler"))->isChecked());
    EXPECT_TRUE(d.mnu(QStringLiteral("mnuSchalterfront"))->isChecked());
    // Strip below the frame at full width; every button on its twin; the symbol behind the check box.
    EXPECT_EQ(d.Picture3->x(), 0);
    // With the strip switch on the strip lies below the frame at x 0 and spans the client's full
    // width.
    EXPECT_EQ(d.Picture3->width(), d.client->width());
    EXPECT_EQ(d.cmdOK->pos(), d.cmdOKA->pos());
    EXPECT_EQ(d.CommandVor->pos(), d.CommandVorA->pos());
    // The check box stands where the main window's check box stands.
    EXPECT_EQ(d.chkLoadTipsAtStartup->x(), w.form->chkLoadTipsAtStartup->x());
    EXPECT_FALSE(d.StatusBar1->Panels(1)->text().contains(u"FEHLER"));
    // Nothing of the main window changed.
    EXPECT_TRUE(shows(w.form->Image1->picture(), "HolzHintergrund"));
}

// Each case starts a fresh window with its own settings, performs one action and reads the one
// setting that action writes. Examples: strip 8 gives 9 and 9 wraps to 1; previous at 1 stays 1;
// next at 8 wraps to 1; an unknown frame "Tapete" is left alone; the strip switch from "2" turns
// on because only "1" turns it off; the slider from "3" turns off because anything above 0 counts
// as on.
TEST(InfoWindow, EveryDesignCommandWritesItsSettingAndOnlyThePreviewChanges) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<SettingKey, const char*>> before;
        std::function<void(Info&)> act;
        SettingRead read;
        const char* after;
    };
    const Case cases[] = {
        {"strip from 8", {{keys::Design, "8"}}, [](Info& d) { click(d.Picture3, bareStrip(d)); }, reads::Design, "9"},
        {"strip from 9", {{keys::Design, "9"}}, [](Info& d) { click(d.Picture3, bareStrip(d)); }, reads::Design, "1"},
        {"strip, no setting", {}, [](Info& d) { click(d.Picture3, bareStrip(d)); }, reads::Design, "1"},
        {"previous at 1", {{keys::Design, "1"}}, [](Info& d) { d.CommandZurück->clicked(); }, reads::Design, "1"},
        {"previous at 4", {{keys::Design, "4"}}, [](Info& d) { d.CommandZurück->clicked(); }, reads::Design, "3"},
        {"next at 8", {{keys::Design, "8"}}, [](Info& d) { d.CommandVor->clicked(); }, reads::Design, "1"},
        {"next at standard", {{keys::Design, "0"}}, [](Info& d) { d.CommandVor->clicked(); }, reads::Design, "1"},
        {"slider released at 0", {{keys::Design, "5"}},
         [](Info& d) {
             // The slider's value is taken over by its mouse-up handler, which the test calls
             // itself after moving the slider to 0.
             d.Slider1->setValue(0);
             d.Slider1_MouseUp();
         },
         reads::Design, "0"},
        {"frame, no setting", {}, [](Info& d) { d.Image1->clicked(); }, reads::DesignRahmen, "GelbHintergrund"},
        {"frame at the end", {{keys::DesignRahmen, "Holz2Hintergrund"}}, [](Info& d) { d.Image1->clicked(); },
         reads::DesignRahmen, "0"},
        {"frame unknown", {{keys::DesignRahmen, "Tapete"}}, [](Info& d) { d.Image1->clicked(); },
         reads::DesignRahmen, "Tapete"},
        {"strip symbol on", {}, [](Info& d) { d.ImageSchalterfront->clicked(); }, reads::SchalterFront, "1"},
        {"strip symbol off", {{keys::SchalterFront, "1"}}, [](Info& d) { d.ImageSchalterfront->clicked(); },
         reads::SchalterFront, "0"},
        {"strip symbol from 2", {{keys::SchalterFront, "2"}}, [](Info& d) { d.ImageSchalterfront->clicked(); },
         reads::SchalterFront, "1"},
        {"monitor symbol", {}, [](Info& d) { d.Image4->clicked(); }, reads::MonitorDesign, "1"},
        {"text click", {{keys::MonitorDesign, "1"}}, [](Info& d) { click(d.Text1->viewport(), {5, 5}); },
         reads::MonitorDesign, "0"},
        {"status bar click", {}, [](Info& d) { click(d.StatusBar1->Panels(1), {3, 3}); }, reads::Schieberegler,
         "1"},
        {"status bar click, slider on", {{keys::Schieberegler, "3"}},
         [](Info& d) { click(d.StatusBar1->Panels(1), {3, 3}); }, reads::Schieberegler, "0"},
        {"slider item", {}, [](Info& d) { d.mnu(QStringLiteral("mnuSchieberegler"))->trigger(); },
         reads::Schieberegler, "1"},
        {"slider item off", {{keys::Schieberegler, "1"}},
         [](Info& d) { d.mnu(QStringLiteral("mnuSchieberegler"))->trigger(); }, reads::Schieberegler, "0"},
        {"strip item", {{keys::SchalterFront, "1"}},
         [](Info& d) { d.mnu(QStringLiteral("mnuSchalterfront"))->trigger(); }, reads::SchalterFront, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w(with(c.before));
        Info& d = openDesigner(w);
        // The main frame's picture is copied before the action so that any change to it can be
        // seen.
        const QImage mainFrame = w.form->Image1->picture().toImage();
        c.act(d);
        EXPECT_EQ(setting(w, c.read), c.after);
        // The main window keeps its look while the designer is open.
        EXPECT_EQ(w.form->Image1->picture().toImage(), mainFrame);
        // The main window's DesignGesetzt stays "1" whatever the designer writes.
        EXPECT_EQ(w.form->DesignGesetzt, "1");
    }
}

// The preview is redrawn after every choice: the frame click gives Gelb, next moves the design to
// 1 with Gelb buttons while the frame stays, and a random draw moves both the setting and the
// slider.
TEST(InfoWindow, ThePreviewFollowsEachChoice) {
    Window w;
    Info& d = openDesigner(w);
    EXPECT_TRUE(shows(d.cmdOK->picture(), "WinEnde_"));
    d.Image1->clicked();
    EXPECT_TRUE(shows(d.Image1->picture(), "GelbHintergrund"));
    d.CommandVor->clicked();
    EXPECT_EQ(d.Slider1->value(), 1);
    EXPECT_TRUE(shows(d.cmdOK->picture(), "GelbEnde_"));
    EXPECT_TRUE(shows(d.Image1->picture(), "GelbHintergrund"));
    // The test's random source hands out queued values; 0.9 lies in the last of eight equal parts,
    // so design 8 is drawn.
    w.random.values.enqueue(0.9);
    d.cmdNextTip->clicked();
    EXPECT_EQ(setting(w, reads::Design), "8");
    EXPECT_EQ(d.Slider1->value(), 8);
    EXPECT_TRUE(shows(d.cmdOK->picture(), "FlachEnde_"));
    // The slider stays hidden until the status bar click switches it on.
    EXPECT_FALSE(d.Slider1->isVisible());
    click(d.StatusBar1->Panels(1), {3, 3});
    EXPECT_TRUE(d.Slider1->isVisible());
}

// Standard shows design 3's look (Grau frame, Win buttons) but writes "0" to all four keys, not
// "3".
TEST(InfoWindow, StandardShowsDesignThreeAndStoresZeroAfterwards) {
    Window w(with({{keys::Design, "6"}, {keys::DesignRahmen, "RotHintergrund"}, {keys::MonitorDesign, "1"},
                   {keys::SchalterFront, "1"}}));
    Info& d = openDesigner(w);
    d.mnu(QStringLiteral("mnuStandardHintergrund"))->trigger();
    EXPECT_TRUE(shows(d.Image1->picture(), "GrauHintergrund"));
    EXPECT_TRUE(shows(d.cmdOK->picture(), "WinEnde_"));
    EXPECT_EQ(setting(w, reads::Design), "0");
    EXPECT_EQ(setting(w, reads::DesignRahmen), "0");
    EXPECT_EQ(setting(w, reads::MonitorDesign), "0");
    EXPECT_EQ(setting(w, reads::SchalterFront), "0");
}

// For each example the item's caption must match the table, and the four keys must appear in the
// Optionen section in the order Design, Design-Rahmen, Monitor-Design, SchalterFront with the
// example's values.
TEST(InfoWindow, ExamplesWriteTheirFourValuesInOrder) {
    for (const designer::ExampleRow& row : designer::kExamples) {
        SCOPED_TRACE(row.menuItem.toString().toStdString());
        Window w;
        Info& d = openDesigner(w);
        QAction* item = d.mnu(row.menuItem.toString());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), row.caption);
        item->trigger();
        QStringList order;
        // Only the four example keys are kept from the section's listing, so their order relative
        // to each other is what the test compares.
        for (const auto& [key, value] : w.settings().list(sections::Optionen)) {
            if (key == u"Design" || key == u"Design-Rahmen" || key == u"Monitor-Design" || key == u"SchalterFront")
                order << key + u'=' + value;
        }
        EXPECT_EQ(order, (QStringList{"Design=" + row.design.toString(), "Design-Rahmen=" + row.rahmen.toString(),
                                      "Monitor-Design=" + row.monitor.toString(),
                                      "SchalterFront=" + row.schalterFront.toString()}));
        // A frame of "0" stands for the design's own background, so the expected picture is taken
        // from that design's row.
        const QString frame = row.rahmen == u"0" ? designRow(designNumber(row.design))->background.toString()
                                                  : row.rahmen.toString();
        EXPECT_TRUE(shows(d.Image1->picture(), frame.toLatin1().constData()));
    }
}

// Five changes before Esc: strip 5 to 6, frame Mint to the next in the cycle, Holz; strip switch 0
// to 1; monitor 1 to 0; slider 1 to 0. Esc must close the designer and write all five opening
// texts back.
TEST(InfoWindow, EscAfterChangingEverythingRestoresTheFiveOpeningTexts) {
    Window w(with({{keys::Design, "5"}, {keys::DesignRahmen, "MintHintergrund"}, {keys::MonitorDesign, "1"},
                   {keys::SchalterFront, "0"}, {keys::Schieberegler, "1"}}));
    Info& d = openDesigner(w);
    const QImage mainFrame = w.form->Image1->picture().toImage();
    click(d.Picture3, bareStrip(d));
    d.Image1->clicked();
    d.ImageSchalterfront->clicked();
    d.Image4->clicked();
    click(d.StatusBar1->Panels(1), {3, 3});
    ASSERT_EQ(setting(w, reads::Design), "6");
    ASSERT_EQ(setting(w, reads::DesignRahmen), "HolzHintergrund");
    // These asserts prove the changes were written before Esc is pressed.
    ASSERT_EQ(setting(w, reads::Schieberegler), "0");

    key(d, Qt::Key_Escape);
    EXPECT_EQ(w.form->info, nullptr);
    EXPECT_EQ(setting(w, reads::Design), "5");
    EXPECT_EQ(setting(w, reads::DesignRahmen), "MintHintergrund");
    EXPECT_EQ(setting(w, reads::MonitorDesign), "1");
    EXPECT_EQ(setting(w, reads::SchalterFront), "0");
    EXPECT_EQ(setting(w, reads::Schieberegler), "1");
    // The main window dressed itself again from the store: as it was.
    EXPECT_EQ(w.form->Image1->picture().toImage(), mainFrame);
    // The main window dressed itself again as design 5, whose end button is RosaEnde_.
    EXPECT_TRUE(shows(w.form->cmdOK->picture(), "RosaEnde_"));
    EXPECT_EQ(w.form->DesignGesetzt, "1");
}

// From design 2, next writes 3 and the frame click writes Gelb. The four cancelling ways must
// bring back "2" and "0", and the four keeping ways must keep "3" and Gelb.
TEST(InfoWindow, EveryWayOfCancellingRestoresAndEveryWayOfKeepingKeeps) {
    struct Case {
        const char* what;
        std::function<void(Info&)> close;
        bool restores;
    };
    const Case cases[] = {
        {"Abbrechen box", [](Info& d) { d.chkLoadTipsAtStartup->click(); }, true},
        {"Abbrechen item", [](Info& d) { d.mnu(QStringLiteral("mnuAbbrechen"))->trigger(); }, true},
        {"Space", [](Info& d) { key(d, Qt::Key_Space); }, true},
        {"Pause", [](Info& d) { key(d, Qt::Key_Pause); }, true},
        {"end button", [](Info& d) { d.cmdOK->clicked(); }, false},
        {"save item", [](Info& d) { d.mnu(QStringLiteral("mnuFensterDesignspeichern"))->trigger(); }, false},
        {"close item", [](Info& d) { d.mnu(QStringLiteral("mnuSchliessen"))->trigger(); }, false},
        {"close box", [](Info& d) { d.close(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w(with({{keys::Design, "2"}}));
        Info& d = openDesigner(w);
        d.CommandVor->clicked();
        d.Image1->clicked();
        c.close(d);
        EXPECT_EQ(w.form->info, nullptr);
        EXPECT_EQ(setting(w, reads::Design), c.restores ? "2" : "3");
        EXPECT_EQ(setting(w, reads::DesignRahmen), c.restores ? "0" : "GelbHintergrund");
        // Either way the main window wears what the store now says.
        EXPECT_TRUE(shows(w.form->Image1->picture(), c.restores ? "Grau1Hintergrund" : "GelbHintergrund"));
        EXPECT_TRUE(shows(w.form->cmdOK->picture(), c.restores ? "Grau1Ende_" : "WinEnde_"));
    }
}

// Right and Up step forward, Left and Down back: 4, 5, 6, then back to 4. Alt+N draws at random,
// and a plain A changes nothing.
TEST(InfoWindow, KeysStepDrawAndSizeTheText) {
    Window w(with({{keys::Design, "4"}}));
    Info& d = openDesigner(w);
    key(d, Qt::Key_Right);
    EXPECT_EQ(setting(w, reads::Design), "5");
    key(d, Qt::Key_Up);
    EXPECT_EQ(setting(w, reads::Design), "6");
    key(d, Qt::Key_Left);
    key(d, Qt::Key_Down);
    EXPECT_EQ(setting(w, reads::Design), "4");
    // A queued 0.0 falls in the first of eight parts, so the draw gives design 1.
    w.random.values.enqueue(0.0);
    key(d, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(setting(w, reads::Design), "1");
    key(d, Qt::Key_A);
    EXPECT_EQ(setting(w, reads::Design), "1");

    const double size = d.Text1->plainFontSize();
    key(d, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(d.Text1->plainFontSize(), size - 1);
    // One minus and then two pluses, plain and keypad: the size ends one point above where it
    // began.
    key(d, Qt::Key_Plus);
    key(d, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(d.Text1->plainFontSize(), size + 1);
    // The view takes no size below one point.
    d.Text1->setPlainFont(d.Text1->plainFontName(), 1.5);
    // 1.5 less one would be 0.5, below one point, so the size stays at 1.5.
    key(d, Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(d.Text1->plainFontSize(), 1.5);
    // No key used here closes the designer.
    EXPECT_EQ(w.form->info, &d);
}
