/*
 * The main and designer windows are arranged in two steps. layoutQuantities() first turns the
 * inner size, the status bar, the end button's height and the switches into W, H, K, B and the
 * margins. The arrange functions then work on a copy of the geometry. They place the frame, the
 * text area and the strip, then lay the button row out in that strip. Order matters: the row test
 * reads Picture1's new width, and several placements copy or read rectangles placed just before
 * them. The remaining functions size, clamp and record the outer window rectangle.
 */
#include "design/Layout.h"

#include "settings/SettingsStore.h"

namespace kelvano {

namespace {

// A control cannot take a negative size: that one placement is left out.
void place(TwipsRect& control, const TwipsRect& to) {
    // Zero is still accepted. Controls copied from a skipped one (Image2, WebBrowser1 from
    // Picture1) then take its old rectangle.
    if (to.width >= 0 && to.height >= 0) control = to;
}

void placeFrameAndTextArea(const LayoutQuantities& q, bool stripBelow, WindowGeometry& g) {
    // With the strip below, the frame stops K above the bottom so the strip fills the rest. With H
    // 6000 and K 600 the frame is 5400 high.
    const int frameHeight = stripBelow ? q.H - q.K : q.H;
    // Below: frame minus both margins. Otherwise H minus B leaves room for the strip inside the
    // frame. With H 6000, K 600, my 120: 5160 or 6000-620-240 = 5140.
    const int textHeight = stripBelow ? (q.H - q.K) - 2 * q.my : q.H - q.B - 2 * q.my;
    place(g.Image1, {0, 0, q.W, frameHeight});
    place(g.Picture1, {q.mx, q.my, q.W - 2 * q.mx, textHeight});
    place(g.Image2, g.Picture1);
    // Text1's height is taken from the top it had before this move, as the program always did.
    place(g.Text1, {g.Label1.left, g.Label1.top + g.Label1.height, g.Picture1.width - g.Label1.left - 70,
                    g.Picture1.height - g.Text1.top - 70});
    if (stripBelow) {
        place(g.Picture3, {0, q.H - q.K, q.W, q.K});
    } else {
        // Inside the frame the strip sits right under the text area with its left and width. With
        // H 6000, text 5140, my 120 its height is 6000-5140-240-30 = 590.
        place(g.Picture3, {q.mx, g.Picture1.top + g.Picture1.height, g.Picture1.width,
                           q.H - g.Picture1.height - 2 * q.my - 30});
    }
    place(g.WebBrowser1, g.Picture1);
    // q.H already excludes the slider, so the slider starts where the frame area ends and keeps
    // its own height.
    place(g.Slider1, {0, q.H, q.W, g.Slider1.height});
}

// `extraWidth` counts in the width test; the packed row starts `packedGap` behind the check box.
void placeButtonRow(WindowGeometry& g, int extraWidth, int packedGap) {
    const TwipsRect& chk = g.chkLoadTipsAtStartup;
    if (buttonRowRightAligned(g, extraWidth)) {
        // Built from the right edge leftwards: OK 200 from the edge, a 200 gap, then the other
        // three touching. With strip 9420, OK 600 and NextTip 1605, the lefts are 8620, 6815,
        // 6215, 5615, 5015.
        g.cmdOKA.left = g.Picture3.width - g.cmdOKA.width - 200;
        g.cmdNextTipA.left = g.cmdOKA.left - g.cmdNextTipA.width - 200;
        g.CommandVorA.left = g.cmdNextTipA.left - g.CommandVorA.width;
        g.CommandZurückA.left = g.CommandVorA.left - g.CommandZurückA.width;
        g.NoteA.left = g.CommandZurückA.left - g.NoteA.width;
    } else {
        g.NoteA.left = chk.left + chk.width + packedGap;
        g.CommandZurückA.left = g.NoteA.left + g.NoteA.width;
        g.CommandVorA.left = g.CommandZurückA.left + g.CommandZurückA.width;
        g.cmdNextTipA.left = g.CommandVorA.left + g.CommandVorA.width;
        g.cmdOKA.left = g.cmdNextTipA.left + g.cmdNextTipA.width + 400;
    }
    // Each clickable image lies exactly under its hover twin.
    auto onTwin = [](TwipsRect& image, const TwipsRect& twin) {
        // Only the position is copied; each image keeps its own size.
        image.left = twin.left;
        image.top = twin.top;
    };
    onTwin(g.cmdOK, g.cmdOKA);
    onTwin(g.cmdNextTip, g.cmdNextTipA);
    onTwin(g.CommandVor, g.CommandVorA);
    onTwin(g.CommandZurück, g.CommandZurückA);
    onTwin(g.Note, g.NoteA);
}

}  // namespace

LayoutQuantities layoutQuantities(int innerWidth, int innerHeight, int statusBarHeight, const WindowGeometry& g,
                                  const LayoutSwitches& switches) {
    LayoutQuantities q;
    q.W = innerWidth;
    q.S = switches.sliderVisible ? g.Slider1.height : 0;
    q.H = innerHeight - statusBarHeight - q.S;
    q.K = g.cmdOK.height;
    q.B = q.K + 20;
    // Two percent of each side, rounded half to even; W 10000 gives mx 200, or 600 with the
    // monitor switch.
    q.mx = roundHalfEven(2.0 * q.W / 100.0);
    q.my = roundHalfEven(2.0 * q.H / 100.0);
    if (switches.monitor) {
        q.mx *= 3;
        q.my *= 3;
    }
    return q;
}

bool buttonRowRightAligned(const WindowGeometry& g, int extraWidth) {
    const TwipsRect& chk = g.chkLoadTipsAtStartup;
    // With the check box at 0 and 1650 wide, Zurück 600 and NextTip 1605, the row needs
    // 1650+2400+1605+400 = 6055, so a 9495-wide text area right-aligns.
    return g.Picture1.width >=
           chk.left + chk.width + 4 * g.CommandZurück.width + g.cmdNextTip.width + 400 + extraWidth;
}

WindowGeometry arrangeWindow(const LayoutQuantities& q, const LayoutSwitches& switches, WindowGeometry g) {
    placeFrameAndTextArea(q, switches.schalterFront, g);
    // Passing the check box's left as the gap starts the packed row as far behind the box as the
    // box stands from the strip's edge.
    placeButtonRow(g, 0, g.chkLoadTipsAtStartup.left);
    const TwipsRect& p = g.Picture1;
    place(g.Labeltext, {p.left + 200, p.top + 200, p.width - 400, p.height - 200});
    place(g.Labeltextb, {g.Labeltext.left + 25, g.Labeltext.top - 25, g.Labeltext.width, g.Labeltext.height});
    return g;
}

WindowGeometry arrangeDesignerWindow(const LayoutQuantities& q, const LayoutSwitches& switches, WindowGeometry g,
                                     int mainCheckBoxLeft) {
    // This uses the check box's incoming left, before it is moved to mainCheckBoxLeft below; the
    // width test then uses the moved box.
    g.ImageSchalterfront.left = g.chkLoadTipsAtStartup.left + g.chkLoadTipsAtStartup.width;
    g.ImageSchalterfront.top = 0;
    placeFrameAndTextArea(q, switches.schalterFront, g);
    g.chkLoadTipsAtStartup.left = mainCheckBoxLeft;
    placeButtonRow(g, g.ImageSchalterfront.width, g.ImageSchalterfront.width);
    return g;
}

TwipsRect keepOnScreen(TwipsRect window, int screenWidth, int screenHeight) {
    if (window.width > screenWidth) window.width = screenWidth;
    if (window.height > screenHeight) window.height = screenHeight;
    // Cutting comes before moving, so the move never pushes a left edge that was at 0 or more
    // below 0. Left 12000 and width 6000 on a 15360 screen becomes 9360.
    if (window.left + window.width > screenWidth) window.left = screenWidth - window.width;
    if (window.top + window.height > screenHeight) window.top = screenHeight - window.height;
    return window;
}

TwipsRect formatSize(TwipsRect window, int screenWidth, int across, int down) {
    // Float arithmetic: the width comes out near the screen width. A 19200 screen at 16 x 9 gives
    // unit 1200, height 10800 and width 19200.
    const float unit = static_cast<float>(screenWidth) / static_cast<float>(across);
    window.height = roundHalfEven(static_cast<double>(unit * static_cast<float>(down)));
    window.width = roundHalfEven(static_cast<double>(unit * static_cast<float>(across)));
    return window;
}

TwipsRect standardFormat(TwipsRect window) {
    window.width = 6700;
    window.height = 6500;
    return window;
}

SavedPosition savedPosition(const TwipsRect& window) {
    return {singleText(static_cast<float>(window.left) + 1.0f), singleText(static_cast<float>(window.top)),
            singleText(static_cast<float>(window.width)), singleText(static_cast<float>(window.height))};
}

// With 'g' and seven digits, 1234 prints as "1234", but 12345678 becomes "1.234568e+07".
QString singleText(float value) { return QString::number(static_cast<double>(value), 'g', 7); }

}  // namespace kelvano
