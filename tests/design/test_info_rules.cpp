// The designer window's rules as values: the design cycles, the frame cycle, the switches, the
// examples, cancelling's writes, its keys and its arrangement beside the main window's.
#include "design/Designer.h"
#include "design/Layout.h"

#include <gtest/gtest.h>

using namespace kelvano;
using namespace kelvano::designer;

namespace {

QString text(const char* s) { return QString::fromUtf8(s); }

QStringList rendered(const QList<SettingWrite>& writes) {
    QStringList out;
    for (const SettingWrite& w : writes) out.append(w.key.name.toString() + u'=' + w.value);
    return out;
}

}  // namespace

TEST(InfoRules, StripClickCountsUpToNineThenStartsAgainAtOne) {
    const std::pair<const char*, int> cases[] = {
        {"0", 1}, {"", 1}, {"1", 2}, {"8", 9}, {"9", 1}, {"12", 1}, {"2.4", 3}, {"8.6", 1}, {"-3", -2}, {"Holz", 1},
    };
    for (const auto& [stored, next] : cases) EXPECT_EQ(stripNext(text(stored)), next) << stored;
}

TEST(InfoRules, NextAndPreviousStayWithinOneToEight) {
    struct Case {
        const char* stored;
        int by;
        double result;
    };
    const Case cases[] = {
        {"1", -1, 1},  {"2", -1, 1}, {"5", -1, 4}, {"8", +1, 1}, {"7", +1, 8},   {"0", +1, 1},    {"", -1, 1},
        {"abc", +1, 1}, {"9", -1, 8}, {"12", -1, 1}, {"-4", +1, 1}, {"2.4", +1, 3.4}, {"8.5", +1, 1},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(stepped(text(c.stored), c.by), c.result) << c.stored << " " << c.by;
}

TEST(InfoRules, ARandomDesignIsOneToEightEquallyLikely) {
    EXPECT_EQ(drawn(0.0), 1);
    EXPECT_EQ(drawn(0.124999), 1);
    EXPECT_EQ(drawn(0.125), 2);
    EXPECT_EQ(drawn(0.5), 5);
    EXPECT_EQ(drawn(0.999999), 8);
}

TEST(InfoRules, FrameClickWalksTheCycleAndLeavesStrangersAlone) {
    EXPECT_EQ(frameCycle(), (QStringList{"0", "GelbHintergrund", "Grau1Hintergrund", "GrauHintergrund",
                                         "RosaHintergrund", "BlauHintergrund", "RotHintergrund", "GruenHintergrund",
                                         "MintHintergrund", "HolzHintergrund", "Holz2Hintergrund"}));
    const std::pair<const char*, const char*> cases[] = {
        {"0", "GelbHintergrund"},
        {"GelbHintergrund", "Grau1Hintergrund"},
        {"BlauHintergrund", "RotHintergrund"},
        {"MintHintergrund", "HolzHintergrund"},
        {"Holz2Hintergrund", "0"},
        // The catalogue finds bitmaps in any case, so a frame stored in other case still counts.
        {"holzhintergrund", "Holz2Hintergrund"},
    };
    for (const auto& [stored, next] : cases) EXPECT_EQ(nextFrame(text(stored)), std::optional(text(next))) << stored;
    for (const char* stranger : {"", "Foo", "0.0", " GelbHintergrund", "Gelb"})
        EXPECT_EQ(nextFrame(text(stranger)), std::nullopt) << stranger;
}

TEST(InfoRules, SwitchesFlipByTheirOwnRule) {
    // "Schalterfront" and "Monitor-Design" go off only from 1; the slider goes off from anything above 0.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"1", "0", "0"}, {"0", "1", "1"}, {"", "1", "1"}, {"2", "1", "0"}, {"0.5", "1", "0"}, {"-1", "1", "1"},
    };
    for (const auto& [stored, fromOne, fromOn] : cases) {
        EXPECT_EQ(flippedFromOne(text(stored)), text(fromOne)) << stored;
        EXPECT_EQ(flippedFromOn(text(stored)), text(fromOn)) << stored;
    }
}

TEST(InfoRules, ExamplesWriteFourValuesInOrder) {
    ASSERT_EQ(kExamples.size(), 8u);
    EXPECT_EQ(rendered(exampleWrites(kExamples[0])),
              (QStringList{"Design=7", "Design-Rahmen=0", "Monitor-Design=1", "SchalterFront=0"}));
    EXPECT_EQ(rendered(exampleWrites(kExamples[6])),
              (QStringList{"Design=5", "Design-Rahmen=RosaHintergrund", "Monitor-Design=1", "SchalterFront=1"}));
    EXPECT_EQ(kExamples[1].caption, u"Beispiel 2  Holzrahmen Profil");
    for (const ExampleRow& row : kExamples) {
        // Every frame an example names is one of the cycle, so the frame click goes on from it.
        EXPECT_TRUE(nextFrame(row.rahmen).has_value()) << row.menuItem.toString().toStdString();
    }
}

TEST(InfoRules, StandardAndCancellingWrite) {
    EXPECT_EQ(rendered(standardWrites()),
              (QStringList{"Design=3", "Monitor-Design=0", "Design-Rahmen=0", "SchalterFront=0"}));
    // Numbers come back as the decimal text of their value; frame and slider switch as they were.
    const OpeningValues opened{"07", "1.50", "", "abc", " 2"};
    EXPECT_EQ(rendered(restoreWrites(opened)), (QStringList{"Design=7", "Monitor-Design=1.5", "Design-Rahmen=",
                                                            "SchalterFront=0", "Schieberegler= 2"}));
}

TEST(InfoRules, ButtonPicturesOfADesignAndCaptionColour) {
    EXPECT_EQ(buttonPictureNames(6), (QStringList{"BlauNote-", "BlauNote_", "BlauLinks-", "BlauLinks_", "BlauRechts-",
                                                  "BlauRechts_", "BlauSeite-", "BlauSeite_", "BlauEnde-", "BlauEnde_"}));
    EXPECT_EQ(buttonPictureNames(-2).first(), "Note-");
    EXPECT_EQ(captionColourOn(qRgb(0, 0, 255)), qRgb(255, 255, 255));
    EXPECT_EQ(captionColourOn(qRgb(233, 233, 0)), qRgb(0, 0, 0));
}

TEST(InfoRules, KeyTable) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        Key command;
    };
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, Key::Previous},   {Qt::Key_Down, Qt::NoModifier, Key::Previous},
        {Qt::Key_Right, Qt::NoModifier, Key::Next},      {Qt::Key_Up, Qt::NoModifier, Key::Next},
        {Qt::Key_Space, Qt::NoModifier, Key::Cancel},    {Qt::Key_Pause, Qt::NoModifier, Key::Cancel},
        {Qt::Key_Escape, Qt::NoModifier, Key::Cancel},   {Qt::Key_Minus, Qt::KeypadModifier, Key::Smaller},
        {Qt::Key_Minus, Qt::NoModifier, Key::Smaller},   {Qt::Key_Plus, Qt::KeypadModifier, Key::Larger},
        {Qt::Key_Plus, Qt::ShiftModifier, Key::Larger},  {Qt::Key_N, Qt::AltModifier, Key::Random},
        {Qt::Key_N, Qt::NoModifier, Key::None},          {Qt::Key_N, Qt::AltModifier | Qt::ControlModifier, Key::None},
        {Qt::Key_Return, Qt::NoModifier, Key::None},     {Qt::Key_4, Qt::KeypadModifier, Key::None},
    };
    for (const Case& c : cases) EXPECT_EQ(keyCommand(c.key, c.mods), c.command) << c.key;
}

namespace {

// The designer's controls as made: a wide strip with the check box at 0 and the switch symbol after it.
WindowGeometry designerMade(int square, int seite) {
    WindowGeometry g;
    g.Image1 = {0, 0, 10050, 5955};
    g.Picture1 = {270, 270, 9495, 4470};
    g.Image2 = {135, 225, 10005, 4830};
    g.Text1 = {540, 450, 8880, 3975};
    g.Label1 = {540, 180, 2655, 435};
    g.Picture3 = {270, 4860, 9420, 735};
    g.WebBrowser1 = {225, 225, 9735, 4740};
    g.Slider1 = {45, 5625, 10005, 285};
    g.chkLoadTipsAtStartup = {0, 0, 1650, 315};
    g.ImageSchalterfront = {1665, 0, 300, 300};
    const int k = square * 15, s = seite * 15;
    for (TwipsRect* r : {&g.NoteA, &g.CommandZurückA, &g.CommandVorA, &g.cmdOKA, &g.Note, &g.CommandZurück,
                         &g.CommandVor, &g.cmdOK})
        *r = {0, 0, k, k};
    g.cmdNextTipA = g.cmdNextTip = {0, 0, s, k};
    g.Labeltext = {1, 2, 3, 4};
    return g;
}

}  // namespace

TEST(InfoRules, DesignerArrangementPutsTheSwitchSymbolBehindTheCheckBox) {
    const WindowGeometry made = designerMade(40, 107);
    const LayoutQuantities q = layoutQuantities(10125, 5955 + 285, 285, made, {});
    const WindowGeometry a = arrangeDesignerWindow(q, {}, made, 90);
    // The symbol follows the check box where it stood before this arrangement; the box then takes
    // the main window's left edge.
    EXPECT_EQ(a.ImageSchalterfront, (TwipsRect{1650, 0, 300, 300}));
    EXPECT_EQ(a.chkLoadTipsAtStartup, (TwipsRect{90, 0, 1650, 315}));
    // Same frame and text area as the main window's arrangement of the same size.
    const WindowGeometry main = arrangeWindow(q, {}, made);
    EXPECT_EQ(a.Image1, main.Image1);
    EXPECT_EQ(a.Picture1, main.Picture1);
    EXPECT_EQ(a.Picture3, main.Picture3);
    // No overlay labels in the designer.
    EXPECT_EQ(a.Labeltext, made.Labeltext);
    // Wide enough: right-aligned, the end button 200 twips from the strip's end.
    EXPECT_EQ(a.cmdOKA.left, a.Picture3.width - 600 - 200);
    EXPECT_EQ(a.cmdOK.left, a.cmdOKA.left);
}

TEST(InfoRules, DesignerWidthTestCountsTheSwitchSymbolAndThePackedRowStartsBehindIt) {
    WindowGeometry g = designerMade(40, 107);
    g.chkLoadTipsAtStartup.left = 90;
    // Exactly what the main window needs: right-aligned there, but not here with the symbol.
    g.Picture1.width = 90 + 1650 + 4 * 600 + 1605 + 400;
    EXPECT_TRUE(buttonRowRightAligned(g));
    EXPECT_FALSE(buttonRowRightAligned(g, g.ImageSchalterfront.width));
    g.Picture1.width += 300;
    EXPECT_TRUE(buttonRowRightAligned(g, g.ImageSchalterfront.width));

    // A narrow window packs the row behind check box and symbol.
    const LayoutQuantities q = layoutQuantities(5000, 5000, 285, g, {});
    const WindowGeometry a = arrangeDesignerWindow(q, {}, g, 90);
    ASSERT_FALSE(buttonRowRightAligned(a, 300));
    EXPECT_EQ(a.NoteA.left, 90 + 1650 + 300);
    EXPECT_EQ(a.CommandZurückA.left, a.NoteA.left + 600);
    EXPECT_EQ(a.cmdOKA.left, a.cmdNextTipA.left + 1605 + 400);
}
