// The arrangement of the main window in twips: margins, frame and strip, the button row, the
// overlay labels, the formats, keeping the window on the screen and the saved position.
#include "design/Layout.h"

#include <gtest/gtest.h>

using namespace kelvano;

namespace {

// The controls as the window is made, with the strip's pictures of a button set (pixels).
WindowGeometry madeWith(int square, int seite) {
    WindowGeometry g;
    g.Image1 = {0, 0, 7035, 5145};
    g.Picture1 = {225, 315, 6510, 4110};
    g.Image2 = {180, 225, 6630, 4245};
    g.Text1 = {495, 675, 5775, 3480};
    g.Label1 = {540, 180, 2655, 435};
    g.Picture3 = {135, 4545, 6675, 645};
    g.WebBrowser1 = {225, 495, 6540, 3975};
    g.Slider1 = {0, 5265, 7035, 240};
    g.chkLoadTipsAtStartup = {90, 0, 1605, 315};
    // Fifteen twips per pixel: kGelb's 40-pixel buttons are 600 twips square and its 107-pixel
    // wide button is 1605 twips, the numbers the row tests add up.
    const int k = square * 15, s = seite * 15;
    g.NoteA = {2385, 0, k, k};
    g.Note = {2385, 270, k, k};
    g.cmdOKA = {5715, 0, k, k};
    g.cmdNextTipA = {4140, 0, s, k};
    g.CommandVorA = {3555, 0, k, k};
    g.CommandZurückA = {2970, 0, k, k};
    g.CommandZurück = {2970, 225, k, k};
    g.CommandVor = {3555, 315, k, k};
    g.cmdNextTip = {4140, 225, s, k};
    g.cmdOK = {5715, 315, k, k};
    g.Labeltext = {0, 45, 255, 285};
    g.Labeltextb = {135, 90, 255, 285};
    return g;
}

const WindowGeometry kWin = madeWith(20, 40);     // design 3
const WindowGeometry kGelb = madeWith(40, 107);   // design 1
const WindowGeometry kGross = madeWith(50, 133);  // designs 4 and 7

// The 330 handed to layoutQuantities is taken off the inner height before the frame's height, as
// the slider test shows with 5900 - 330 - 240.
WindowGeometry arranged(int innerWidth, int innerHeight, const WindowGeometry& g, LayoutSwitches sw = {}) {
    return arrangeWindow(layoutQuantities(innerWidth, innerHeight, 330, g, sw), sw, g);
}

}  // namespace

// Margins are 2% of the inner width and of the height left after 330, rounded half to even.
// Example: 7075 gives 141.5, so 142, while 7025 gives 140.5, so 140; 5595 - 330 = 5265 gives
// 105.3, so 105. The monitor switch triples them: 420 and 300.
TEST(Layout, MarginsAreTwoHundredthsRoundedHalfToEvenAndTripleOnTheMonitorSwitch) {
    struct Case {
        int innerWidth, innerHeight;
        bool monitor;
        int mx, my;
    };
    const Case cases[] = {
        {7000, 5330, false, 140, 100}, {7000, 5330, true, 420, 300},  {7025, 5355, false, 140, 100},
        {7075, 5405, false, 142, 102}, {7065, 5595, false, 141, 105}, {0, 330, true, 0, 0},
    };
    for (const Case& c : cases) {
        const LayoutQuantities q =
            layoutQuantities(c.innerWidth, c.innerHeight, 330, kWin, {false, c.monitor, false});
        EXPECT_EQ(q.mx, c.mx) << c.innerWidth;
        EXPECT_EQ(q.my, c.my) << c.innerHeight;
    }
}

// With the slider on, its height of 240 comes from kWin's slider and is taken off the frame's
// height; the slider lies at the frame's foot across the whole width.
TEST(Layout, TheSliderTakesItsHeightFromTheFrameAndLiesBelowIt) {
    const LayoutSwitches sw{true, false, false};
    const LayoutQuantities q = layoutQuantities(7000, 5900, 330, kWin, sw);
    EXPECT_EQ(q.S, 240);
    EXPECT_EQ(q.H, 5900 - 330 - 240);
    const WindowGeometry g = arrangeWindow(q, sw, kWin);
    EXPECT_EQ(g.Slider1, (TwipsRect{0, q.H, 7000, 240}));
    EXPECT_EQ(g.Image1, (TwipsRect{0, 0, 7000, q.H}));
    EXPECT_EQ(layoutQuantities(7000, 5900, 330, kWin, {}).H, 5900 - 330);
}

// The strip inside the frame is ten twips lower than the buttons: kWin's 20 pixels give 300 - 10 =
// 290, kGross's 50 pixels give 750 - 10 = 740.
TEST(Layout, StripInsideTheFrameIsTenTwipsLowerThanItsButtons) {
    for (const auto& [g, height] : {std::pair{kWin, 290}, std::pair{kGross, 740}}) {
        const LayoutQuantities q = layoutQuantities(7000, 5330, 330, g, {});
        const WindowGeometry a = arrangeWindow(q, {}, g);
        EXPECT_EQ(a.Image1, (TwipsRect{0, 0, 7000, 5000}));
        EXPECT_EQ(a.Picture1, (TwipsRect{q.mx, q.my, 7000 - 2 * q.mx, 5000 - q.B - 2 * q.my}));
        EXPECT_EQ(a.Picture3,
                  (TwipsRect{q.mx, a.Picture1.top + a.Picture1.height, a.Picture1.width, height}));
        EXPECT_EQ(a.Image2, a.Picture1);
        EXPECT_EQ(a.WebBrowser1, a.Picture1);
    }
}

// Below the frame the strip is as high as kGelb's buttons, 600, and as wide as the window; frame
// and text area lose those 600 twips.
TEST(Layout, StripBelowTheFrameSpansTheWholeWidth) {
    const LayoutSwitches sw{false, false, true};
    const LayoutQuantities q = layoutQuantities(7000, 5330, 330, kGelb, sw);
    const WindowGeometry a = arrangeWindow(q, sw, kGelb);
    EXPECT_EQ(a.Image1, (TwipsRect{0, 0, 7000, 5000 - 600}));
    EXPECT_EQ(a.Picture1, (TwipsRect{140, 100, 6720, 5000 - 600 - 200}));
    EXPECT_EQ(a.Picture3, (TwipsRect{0, 5000 - 600, 7000, 600}));
}

// Right-aligned from the strip's end: 200 twips, the 600 end button, a gap of 200, the 1605 wide
// button, then three squares of 600 leftward.
TEST(Layout, ButtonRowIsRightAlignedWhenTheTextAreaIsWideEnough) {
    const WindowGeometry a = arranged(9000, 5330, kGelb);
    ASSERT_TRUE(buttonRowRightAligned(a));
    const int strip = a.Picture3.width;
    EXPECT_EQ(a.cmdOKA.left, strip - 600 - 200);
    EXPECT_EQ(a.cmdNextTipA.left, strip - 600 - 200 - 1605 - 200);
    EXPECT_EQ(a.CommandVorA.left, a.cmdNextTipA.left - 600);
    EXPECT_EQ(a.CommandZurückA.left, a.CommandVorA.left - 600);
    EXPECT_EQ(a.NoteA.left, a.CommandZurückA.left - 600);
}

TEST(Layout, NarrowingTheWindowPacksTheRowBehindTheCheckBox) {
    const WindowGeometry wide = arranged(9000, 5330, kGelb);
    // The wide result is arranged again, so the row is packed starting from where the wide
    // arrangement had put it.
    const WindowGeometry narrow = arranged(6000, 5330, wide);
    ASSERT_FALSE(buttonRowRightAligned(narrow));
    // Packed row: check box left 90 plus width 1605 plus 90 gives 1785; each square adds 600; the
    // end button follows the wide button and a gap of 400.
    EXPECT_EQ(narrow.NoteA.left, 90 + 1605 + 90);
    EXPECT_EQ(narrow.CommandZurückA.left, 1785 + 600);
    EXPECT_EQ(narrow.CommandVorA.left, 2385 + 600);
    EXPECT_EQ(narrow.cmdNextTipA.left, 2985 + 600);
    EXPECT_EQ(narrow.cmdOKA.left, 3585 + 1605 + 400);
    // The test is on the text area's width: check box, four squares, the wide button and 400.
    WindowGeometry g = kGelb;
    // The threshold is 90 + 1605 + 2400 + 1605 + 400 = 6100 twips of text area; one twip less
    // packs the row.
    g.Picture1.width = 90 + 1605 + 4 * 600 + 1605 + 400;
    EXPECT_TRUE(buttonRowRightAligned(g));
    g.Picture1.width -= 1;
    EXPECT_FALSE(buttonRowRightAligned(g));
}

// At both widths each clickable image shares its twin's left edge, and both lie at the strip's
// top.
TEST(Layout, ClickableImagesLieExactlyOnTheirTwinsAndTwinsStayAtTheTop) {
    for (int width : {9000, 5000}) {
        const WindowGeometry a = arranged(width, 5330, kGelb);
        const std::pair<TwipsRect, TwipsRect> pairs[] = {{a.cmdOK, a.cmdOKA},
                                                         {a.cmdNextTip, a.cmdNextTipA},
                                                         {a.CommandVor, a.CommandVorA},
                                                         {a.CommandZurück, a.CommandZurückA},
                                                         {a.Note, a.NoteA}};
        for (const auto& [image, twin] : pairs) {
            EXPECT_EQ(image.left, twin.left);
            EXPECT_EQ(image.top, 0);
            EXPECT_EQ(twin.top, 0);
        }
    }
}

TEST(Layout, TextViewSitsUnderTheLabelAndTakesItsHeightFromItsFormerTop) {
    const WindowGeometry first = arranged(7000, 5330, kWin);
    // The text view's top is the label's foot, 180 + 435 = 615, but its height is taken from its
    // former top, 675, so a second arrangement gives a different height.
    EXPECT_EQ(first.Text1,
              (TwipsRect{540, 615, first.Picture1.width - 540 - 70, first.Picture1.height - 675 - 70}));
    const WindowGeometry second = arranged(7000, 5330, first);
    EXPECT_EQ(second.Text1.height, second.Picture1.height - 615 - 70);
}

TEST(Layout, OverlayLabelsLieInsideTheTextAreaWithTheShadowOffset) {
    const WindowGeometry a = arranged(7000, 5330, kWin);
    const TwipsRect& p = a.Picture1;
    // The shadow label sits 25 twips right of and 25 twips above the other label.
    EXPECT_EQ(a.Labeltext, (TwipsRect{p.left + 200, p.top + 200, p.width - 400, p.height - 200}));
    EXPECT_EQ(a.Labeltextb, (TwipsRect{p.left + 225, p.top + 175, p.width - 400, p.height - 200}));
}

TEST(Layout, APlacementWithANegativeSizeIsSkippedAndTheRestGoesOn) {
    // So low that the text area would get a negative height: it keeps its rectangle.
    const WindowGeometry a = arranged(3000, 330 + 700, kGross);
    EXPECT_EQ(a.Image1, (TwipsRect{0, 0, 3000, 700}));
    EXPECT_EQ(a.Picture1, kGross.Picture1);
    EXPECT_EQ(a.Image2, kGross.Picture1);
    EXPECT_EQ(a.Slider1, (TwipsRect{0, 700, 3000, 240}));
}

// On a 19200 by 14400 screen a too-wide or too-high window is cut to the screen's size, one that
// hangs over the right or bottom is moved back (18000 + 3000 gives left 16200), and negative edges
// are left as they are.
TEST(Layout, KeepingOnTheScreenCutsThenMovesBackButLeavesNegativeEdges) {
    struct Case {
        TwipsRect in, out;
    };
    const Case cases[] = {
        {{100, 100, 1000, 1000}, {100, 100, 1000, 1000}},
        {{500, 0, 30000, 1000}, {0, 0, 19200, 1000}},
        {{0, 0, 1000, 20000}, {0, 0, 1000, 14400}},
        {{18000, 0, 3000, 1000}, {16200, 0, 3000, 1000}},
        {{0, 14000, 1000, 2000}, {0, 12400, 1000, 2000}},
        {{-500, -300, 1000, 1000}, {-500, -300, 1000, 1000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keepOnScreen(c.in, 19200, 14400), c.out) << c.in.left << "," << c.in.top;
}

// 19200 times 3/4 gives 14400, which fills a 4:3 screen; 16:9 gives 10800, and a top of 2000 still
// fits. 20490 times 3/4 gives 15367.5, which rounds to the even 15368.
TEST(Layout, FormatsFollowTheScreenWidthAndEndInsideTheScreen) {
    const TwipsRect window{3000, 2000, 7000, 6000};
    // A 4:3 screen: "  4 x 3" fills it exactly, "16 x 9" takes its width and 9/16 of it.
    EXPECT_EQ(keepOnScreen(formatSize(window, 19200, 4, 3), 19200, 14400), (TwipsRect{0, 0, 19200, 14400}));
    EXPECT_EQ(keepOnScreen(formatSize(window, 19200, 16, 9), 19200, 14400),
              (TwipsRect{0, 2000, 19200, 10800}));
    // A wide screen: "  4 x 3" comes out higher than the screen and is cut to its height.
    EXPECT_EQ(keepOnScreen(formatSize(window, 19200, 4, 3), 19200, 10800), (TwipsRect{0, 0, 19200, 10800}));
    // A width that does not divide: single precision, halves to even.
    EXPECT_EQ(formatSize(window, 20490, 4, 3), (TwipsRect{3000, 2000, 20490, 15368}));
    EXPECT_EQ(standardFormat(window), (TwipsRect{3000, 2000, 6700, 6500}));
}

// The saved left edge is the left plus one, so 0 gives "1" and -15 gives "-14"; top, width and
// height are stored as they are.
TEST(Layout, ASavedPositionStoresTheLeftEdgePlusOne) {
    const SavedPosition atEdge = savedPosition({0, 0, 7065, 5850});
    EXPECT_EQ(atEdge.links, "1");
    EXPECT_EQ(atEdge.oben, "0");
    EXPECT_EQ(atEdge.weite, "7065");
    EXPECT_EQ(atEdge.hoehe, "5850");
    EXPECT_EQ(savedPosition({1620, 1185, 100, 100}).links, "1621");
    EXPECT_EQ(savedPosition({-15, -30, 100, 100}).links, "-14");
    EXPECT_EQ(singleText(0.5f), "0.5");
}
