// The main window dressed in its designs and frames, the design commands' writes, the hover looks
// of the buttons, the layout switches, the formats and the saved position.
#include "design/ui/Pictures.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScreen>

using namespace kelvano;
using kelvano::test::Window;

namespace {

// True only when the picture exists and its pixels equal the named bitmap's; an unknown name gives
// a null bitmap, so the comparison fails.
bool shows(const QPixmap& picture, const char* bitmap) {
    return !picture.isNull() && picture.toImage() == designBitmap(QString::fromLatin1(bitmap)).toImage();
}

// The eight design commands of the menu; checkedDesign looks at these items only.
const char* const kDesignItems[] = {"mnuGelb", "mnuGrau", "mnuGrauWin",    "mnuGrau2",
                                    "mnuRosa", "mnuBlau", "mnuHolzrahmen", "mnuGrauFlach"};

// The one design item with a check mark, or "" when none has one.
QString checkedDesign(const frmTip& f) {
    // The names of all checked items are joined, so two checks give a string that matches no
    // single expected item and the test fails.
    QString found;
    for (const char* name : kDesignItems)
        if (f.mnu(QString::fromUtf8(name))->isChecked()) found += QString::fromUtf8(name);
    return found;
}

// Sends a synthetic move at (2,2) straight to the widget, without a real cursor, so the hover
// handlers run before the call returns.
void moveOver(QWidget* w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

std::function<void(SettingsStore&)> with(std::initializer_list<std::pair<SettingKey, const char*>> values) {
    std::vector<std::pair<SettingKey, QString>> copy;
    for (const auto& [k, v] : values) copy.emplace_back(k, QString::fromUtf8(v));
    // The values are copied into QStrings first, so the returned setup outlives the initializer
    // list it was built from.
    return [copy](SettingsStore& s) {
        for (const auto& [k, v] : copy) s.write(k, v);
    };
}

}  // namespace

TEST(DesignWindow, TheDesignSettingChoosesWhatTheWindowWears) {
    struct Case {
        const char* setting;  // nullptr: no setting at all
        const char* item;
        const char* background;
        const char* endButton;
        QSize button;
        QColor strip;
    };
    const QColor grey(178, 178, 178);
    const Case cases[] = {
        {nullptr, "mnuGrauWin", "GrauHintergrund", "WinEnde_", {20, 20}, grey},
        {"0", "mnuGrauWin", "GrauHintergrund", "WinEnde_", {20, 20}, grey},
        {"9", "mnuGrauWin", "GrauHintergrund", "WinEnde_", {20, 20}, grey},
        {"12", "mnuGrauWin", "GrauHintergrund", "WinEnde_", {20, 20}, grey},
        {"8.6", "mnuGrauWin", "GrauHintergrund", "WinEnde_", {20, 20}, grey},
        {"2.4", "mnuGrau", "Grau1Hintergrund", "Grau1Ende_", {40, 40}, grey},
        {"1", "mnuGelb", "GelbHintergrund", "GelbEnde_", {40, 40}, QColor(233, 233, 0)},
        {"5", "mnuRosa", "RosaHintergrund", "RosaEnde_", {40, 40}, QColor(233, 178, 233)},
        {"7", "mnuHolzrahmen", "HolzHintergrund", "GrauEnde_", {50, 50}, grey},
        {"8", "mnuGrauFlach", "Grau1Hintergrund", "FlachEnde_", {50, 50}, grey},
    };
    // Each case gets a fresh window, so no setting carries over from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "absent");
        // With no setting an empty setup is passed, so the Design key is missing when the window
        // starts.
        Window w(c.setting ? with({{keys::Design, c.setting}}) : std::function<void(SettingsStore&)>());
        const frmTip& f = *w.form;
        EXPECT_EQ(checkedDesign(f), QString::fromLatin1(c.item));
        EXPECT_TRUE(shows(f.Image1->picture(), c.background));
        EXPECT_TRUE(shows(f.cmdOK->picture(), c.endButton));
        // The button size follows the button set: 20×20 for the fallback design, 50×50 for designs
        // 7 and 8.
        EXPECT_EQ(f.cmdOK->size(), c.button);
        EXPECT_EQ(f.m_stripColor, c.strip);
        // DesignGesetzt reads "1" even when the setting fell back to design 3.
        EXPECT_EQ(f.DesignGesetzt, "1");
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.Picture3->isVisible());
        // Panel 1 must not report an error for any of these settings.
        EXPECT_FALSE(f.StatusBar1->Panels(1)->text().contains(u"FEHLER"));
    }
}

TEST(DesignWindow, ADesignNumberBelowZeroFindsNoPicturesAndSaysSo) {
    // "-1" is kept as design −1, for which there is no row, so no picture is found and panel 1
    // reports the number.
    Window w(with({{keys::Design, "-1"}}));
    const frmTip& f = *w.form;
    EXPECT_EQ(checkedDesign(f), "");
    EXPECT_TRUE(f.cmdOK->picture().isNull());
    EXPECT_TRUE(f.Image1->picture().isNull());
    EXPECT_TRUE(f.StatusBar1->Panels(1)->text().endsWith(u" FEHLER [Design -1]"));
    EXPECT_EQ(f.DesignGesetzt, "1");
}

TEST(DesignWindow, EveryDesignCommandWritesItsSettingsAndDropsTheFrame) {
    struct Case {
        const char* item;
        const char* design;
        const char* monitor;  // "5": not written
        const char* schalterFront;
        const char* background;
    };
    const Case cases[] = {
        {"mnuGelb", "1", "5", "5", "GelbHintergrund"},
        {"mnuGrau", "2", "5", "5", "Grau1Hintergrund"},
        {"mnuGrauWin", "3", "5", "5", "GrauHintergrund"},
        {"mnuGrau2", "4", "5", "5", "GrauHintergrund"},
        {"mnuRosa", "5", "5", "5", "RosaHintergrund"},
        {"mnuBlau", "6", "5", "5", "BlauHintergrund"},
        {"mnuHolzrahmen", "7", "1", "5", "HolzHintergrund"},
        {"mnuGrauFlach", "8", "1", "1", "Grau1Hintergrund"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // MonitorDesign and SchalterFront start at "5", so a "1" afterwards shows that the command
        // wrote the key, and a frame is set so that dropping it can be seen.
        Window w(with({{keys::MonitorDesign, "5"},
                       {keys::SchalterFront, "5"},
                       {keys::DesignRahmen, "RotHintergrund"}}));
        // The frame must be on screen before the command, or the reset to the design's background
        // would prove nothing.
        ASSERT_TRUE(shows(w.form->Image1->picture(), "RotHintergrund"));
        w.form->mnu(QString::fromUtf8(c.item))->trigger();
        EXPECT_EQ(w.settings().text(reads::Design), c.design);
        EXPECT_EQ(w.settings().text(reads::DesignRahmen), "0");
        // Only mnuHolzrahmen and mnuGrauFlach write MonitorDesign "1", and only mnuGrauFlach also
        // writes SchalterFront "1".
        EXPECT_EQ(w.settings().text(reads::MonitorDesign), c.monitor);
        EXPECT_EQ(w.settings().text(reads::SchalterFront), c.schalterFront);
        EXPECT_EQ(checkedDesign(*w.form), QString::fromLatin1(c.item));
        EXPECT_TRUE(shows(w.form->Image1->picture(), c.background));
        EXPECT_EQ(w.form->DesignGesetzt, "1");
    }
}

TEST(DesignWindow, StandardShowsDesignThreeButStoresZeroLast) {
    // Starting from design 6, so that a change to design 3's look is visible.
    Window w(with({{keys::Design, "6"}}));
    w.form->mnu(QStringLiteral("mnuHintergrundStandard"))->trigger();
    EXPECT_EQ(checkedDesign(*w.form), "mnuGrauWin");
    EXPECT_TRUE(shows(w.form->Image1->picture(), "GrauHintergrund"));
    EXPECT_TRUE(shows(w.form->cmdOK->picture(), "WinEnde_"));
    QStringList order;
    // The section is listed in stored order and only the four design keys are collected, so the
    // order asserted below is the order they were created in.
    for (const auto& [key, value] : w.settings().list(sections::Optionen)) {
        if (key == u"Design" || key == u"Monitor-Design" || key == u"Design-Rahmen" ||
            key == u"SchalterFront") {
            order << key;
            EXPECT_EQ(value, "0") << key.toStdString();
        }
    }
    // "Design" existed before; the other three are made in the order of the command.
    EXPECT_EQ(order, (QStringList{"Design", "Monitor-Design", "Design-Rahmen", "SchalterFront"}));
}

TEST(DesignWindow, AFrameLiesOverTheCurrentDesignsStripAndButtons) {
    const std::pair<const char*, const char*> frames[] = {
        {"mnuRahmenGelb", "GelbHintergrund"},  {"mnuRahmenGrau1", "Grau1Hintergrund"},
        {"mnuRahmenGrau", "GrauHintergrund"},  {"mnuRahmenRosa", "RosaHintergrund"},
        {"mnuRahmenBlau", "BlauHintergrund"},  {"mnuRahmenRot", "RotHintergrund"},
        {"mnuRahmenGrün", "GruenHintergrund"}, {"mnuRahmenMint", "MintHintergrund"},
        {"mnuRahmenHolz", "HolzHintergrund"},  {"mnuRahmenHolz2", "Holz2Hintergrund"},
    };
    // One window serves for every frame, so each frame replaces the one before it.
    Window w(with({{keys::Design, "6"}}));
    frmTip& f = *w.form;
    for (const auto& [item, background] : frames) {
        SCOPED_TRACE(item);
        // A frame changes only the background: strip colour, end button and the checked item stay
        // those of design 6, and a frame item never gets a check.
        f.mnu(QString::fromUtf8(item))->trigger();
        EXPECT_EQ(w.settings().text(reads::DesignRahmen), background);
        EXPECT_EQ(w.settings().text(reads::Design), "6");
        EXPECT_TRUE(shows(f.Image1->picture(), background));
        EXPECT_TRUE(shows(f.cmdOK->picture(), "BlauEnde_"));
        EXPECT_EQ(f.m_stripColor, QColor(0, 0, 255));
        EXPECT_FALSE(f.mnu(QString::fromUtf8(item))->isChecked());
        EXPECT_EQ(checkedDesign(f), "mnuBlau");
    }
    EXPECT_FALSE(f.StatusBar1->Panels(1)->text().contains(u"FEHLER"));
}

TEST(DesignWindow, AFrameThatNamesNoBitmapLeavesTheDesignsBackground) {
    // "Tapete" names no catalogued bitmap, so design 1's background stays and no error is
    // reported.
    Window w(with({{keys::Design, "1"}, {keys::DesignRahmen, "Tapete"}}));
    EXPECT_TRUE(shows(w.form->Image1->picture(), "GelbHintergrund"));
    EXPECT_FALSE(w.form->StatusBar1->Panels(1)->text().contains(u"FEHLER"));
}

TEST(DesignWindow, ADesignIsMarkedOnlyInTheRunThatAppliedIt) {
    Window w;
    w.form->mnu(QStringLiteral("mnuRosa"))->trigger();
    EXPECT_EQ(checkedDesign(*w.form), "mnuRosa");
    // Calling Menüchecken again in the same window clears the check, while the pink background
    // stays.
    w.form->Menüchecken();
    EXPECT_EQ(checkedDesign(*w.form), "");
    EXPECT_TRUE(shows(w.form->Image1->picture(), "RosaHintergrund"));
}

TEST(DesignWindow, PointingAtAButtonShowsItsHoverLookAndLeavingRestoresIt) {
    Window w(with({{keys::Design, "1"}}));
    frmTip& f = *w.form;
    // Each button is a pair: the widget ending in A shows the resting '-' look and sits over its
    // partner with the '_' look.
    ASSERT_TRUE(f.cmdOKA->isVisible());
    EXPECT_TRUE(shows(f.cmdOKA->picture(), "GelbEnde-"));
    EXPECT_TRUE(shows(f.cmdOK->picture(), "GelbEnde_"));
    // Pointing at the resting widget hides it and uncovers the hover widget; moving over the text
    // viewport brings it back.
    moveOver(f.cmdOKA);
    EXPECT_FALSE(f.cmdOKA->isVisible());
    EXPECT_TRUE(f.cmdOK->isVisible());
    moveOver(f.Text1->viewport());
    EXPECT_TRUE(f.cmdOKA->isVisible());

    moveOver(f.cmdNextTipA);
    EXPECT_FALSE(f.cmdNextTipA->isVisible());
    // The Leave goes to the hover widget, since after the swap that is the one under the pointer.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.cmdNextTip, &leave);
    EXPECT_TRUE(f.cmdNextTipA->isVisible());
}

TEST(DesignWindow, InQuickModeThePreviousAndNextPairShowOnlyTheirClickableImages) {
    Window w;
    frmTip& f = *w.form;
    // While StartTipp is set, Nullschalter shows both resting images and hovering CommandVor sets
    // no tooltip.
    f.StartTipp = true;
    f.Nullschalter();
    EXPECT_TRUE(f.CommandVorA->isVisible());
    EXPECT_TRUE(f.CommandZurückA->isVisible());
    moveOver(f.CommandVor);
    EXPECT_EQ(f.CommandVor->toolTip(), "");

    f.StartTipp = false;
    // Panel 2 is filled first, so the later change to "Zephrin" is visible.
    f.StatusBar1->Panels(2)->setText(QStringLiteral("Zeile 3 von 9"));
    // Outside the start phase, moving over Image1 hides both resting images and resets panel 2.
    moveOver(f.Image1);
    EXPECT_FALSE(f.CommandVorA->isVisible());
    EXPECT_FALSE(f.CommandZurückA->isVisible());
    EXPECT_EQ(f.StatusBar1->Panels(2)->text(), "Zephrin");
    moveOver(f.CommandVor);
    // Hovering CommandVor puts the same hint in panel 2 and in the tooltip; moving to cmdNextTip
    // resets panel 2.
    EXPECT_EQ(f.StatusBar1->Panels(2)->text(), "Ganze Datei einlesen...?");
    EXPECT_EQ(f.CommandVor->toolTip(), "Ganze Datei einlesen...?");
    moveOver(f.cmdNextTip);
    EXPECT_EQ(f.StatusBar1->Panels(2)->text(), "Zephrin");
}

TEST(DesignWindow, LayoutSwitchesReverseTheirSettingAndRearrange) {
    Window w;
    frmTip& f = *w.form;
    QAction* monitor = f.mnu(QStringLiteral("mnuMonitor"));
    const int normalLeft = f.Picture1->x();
    // Switching on moves Picture1 to about three times its left offset; switching off writes "0"
    // and puts it back exactly.
    monitor->trigger();
    EXPECT_EQ(w.settings().text(reads::MonitorDesign), "1");
    EXPECT_TRUE(monitor->isChecked());
    // The 1-pixel tolerance allows for rounding, as when a left of 10 becomes about 30.
    EXPECT_NEAR(f.Picture1->x(), 3 * normalLeft, 1);
    monitor->trigger();
    EXPECT_EQ(w.settings().text(reads::MonitorDesign), "0");
    EXPECT_FALSE(monitor->isChecked());
    EXPECT_EQ(f.Picture1->x(), normalLeft);

    f.mnu(QStringLiteral("mnuSchalterFront"))->trigger();
    EXPECT_EQ(w.settings().text(reads::SchalterFront), "1");
    EXPECT_TRUE(f.mnu(QStringLiteral("mnuSchalterFront"))->isChecked());
    // The strip then spans the whole client width from x 0 and sits right under Image1: its bottom
    // is Image1's bottom plus its own height.
    EXPECT_EQ(f.Picture3->x(), 0);
    EXPECT_EQ(f.Picture3->width(), f.client->width());
    EXPECT_EQ(f.Picture3->geometry().bottom(), f.Image1->geometry().bottom() + f.Picture3->height());

    f.mnu(QStringLiteral("mnuSchieberegler"))->trigger();
    EXPECT_EQ(w.settings().text(reads::Schieberegler), "1");
    EXPECT_TRUE(f.mnu(QStringLiteral("mnuSchieberegler"))->isChecked());
    EXPECT_TRUE(f.Slider1->isVisible());
    // The slider's bottom edge reaches the client's bottom within a pixel; the second trigger
    // hides it again.
    EXPECT_NEAR(f.Slider1->geometry().bottom() + 1, f.client->height(), 1);
    f.mnu(QStringLiteral("mnuSchieberegler"))->trigger();
    EXPECT_FALSE(f.Slider1->isVisible());
}

TEST(DesignWindow, ResizingRearrangesOnlyOutsideTheStartPhase) {
    Window w;
    frmTip& f = *w.form;
    // With clock.Start at 0 a resize rearranges, so Image1 fills the client width; at 1 Image1
    // keeps its 700 pixels.
    f.clock.Start = 0;
    f.resize(700, 500);
    EXPECT_EQ(f.Image1->width(), f.client->width());
    f.clock.Start = 1;
    f.resize(600, 450);
    EXPECT_EQ(f.Image1->width(), 700);
}

TEST(DesignWindow, SavingThePositionStoresItAndRemovingItStoresZeros) {
    Window w;
    frmTip& f = *w.form;
    f.move(0, 50);
    QAction* item = f.mnu(QStringLiteral("mnuFensterPosition"));
    ASSERT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_EQ(w.settings().text(reads::FensterPosLinks), "1");
    // Positions are stored in twips: the top of 50 pixels becomes "750", 15 twips per pixel, while
    // the left of 0 is stored as "1".
    EXPECT_EQ(w.settings().text(reads::FensterPosOben), "750");
    EXPECT_EQ(w.settings().text(reads::FensterPosWeite), QString::number(toTwips(f.width())));
    EXPECT_EQ(w.settings().text(reads::FensterPosHoehe), QString::number(toTwips(f.height())));
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(f.pos(), QPoint(0, 50));

    // Removing the position writes "0" to all four keys and leaves the window where it is.
    item->trigger();
    for (const SettingRead& r :
         {reads::FensterPosLinks, reads::FensterPosOben, reads::FensterPosWeite, reads::FensterPosHoehe})
        EXPECT_EQ(w.settings().text(r), "0");
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(f.pos(), QPoint(0, 50));
}

TEST(DesignWindow, ASavedPositionIsUsedAtTheNextStartAndKeptOnTheScreen) {
    {
        // At 15 twips per pixel: 1501 → 100, 1200 → 80, 6000 → 400, 4500 → 300.
        Window w(with({{keys::FensterPosLinks, "1501"},
                       {keys::FensterPosOben, "1200"},
                       {keys::FensterPosWeite, "6000"},
                       {keys::FensterPosHoehe, "4500"}}));
        // The corner is the frame's, the size the inner one: what move() and resize() take.
        EXPECT_EQ(w.form->pos(), QPoint(100, 80));
        EXPECT_EQ(w.form->size(), QSize(400, 300));
        EXPECT_TRUE(w.form->mnu(QStringLiteral("mnuFensterPosition"))->isChecked());
    }
    {
        // A left of 150001 twips lies far off the screen, so the window is pulled back until its
        // right edge meets the screen's right edge.
        Window w(with({{keys::FensterPosLinks, "150001"}, {keys::FensterPosOben, "0"}}));
        const QRect screen = w.form->screen()->availableGeometry();
        // Width and height fall back to 7000 twips each. The frame is not known before the
        // window first shows, so only the inner width is certain to be back on the screen.
        EXPECT_EQ(w.form->size(), QSize(467, 467));
        EXPECT_EQ(w.form->x() + w.form->width(), screen.right() + 1);
    }
}

TEST(DesignWindow, FormatsSizeTheWindowFromTheScreen) {
    Window w;
    frmTip& f = *w.form;
    const QRect screen = f.screen()->availableGeometry();
    // Sizes of the formats are the window's outer sizes, frame included.
    f.mnu(QStringLiteral("mnuFensterformat2"))->trigger();
    EXPECT_EQ(f.frameGeometry().width(), screen.width());
    // Format 2 is 16:9 at the full screen width, with the height capped at the screen's: a
    // 1920-wide screen gives 1080.
    EXPECT_NEAR(f.frameGeometry().height(), std::min(screen.height(), screen.width() * 9 / 16), 1);
    EXPECT_TRUE(screen.contains(f.frameGeometry()));

    // The window is moved near the right edge first, to show that format 0 leaves the position
    // alone.
    f.move(screen.right() - 100, 10);
    f.mnu(QStringLiteral("mnuFensterFormat0"))->trigger();
    EXPECT_EQ(f.frameGeometry().size(), QSize(447, 433));
    // "Standard" does not keep the window on the screen.
    EXPECT_EQ(f.x(), screen.right() - 100);
}
