#pragma once
// The arrangement of the main window for its size, its button pictures and the three layout
// switches; the window formats; keeping the window on the screen; the saved position.
// Everything in twips, as plain numbers, so that the designer window can share it.

#include <QString>

namespace kelvano {

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// The rectangles of the controls that the arrangement reads or places, relative to their parents
// (the strip's images relative to Picture3, Text1 and Label1 relative to Picture1).
struct WindowGeometry {
    TwipsRect Image1, Picture1, Image2, Text1, Label1, Picture3, WebBrowser1, Slider1;
    TwipsRect chkLoadTipsAtStartup;
    TwipsRect NoteA, CommandZurückA, CommandVorA, cmdNextTipA, cmdOKA;
    TwipsRect Note, CommandZurück, CommandVor, cmdNextTip, cmdOK;
    TwipsRect Labeltext, Labeltextb;
    TwipsRect ImageSchalterfront;  // only the designer window has this switch symbol in its strip
};

struct LayoutSwitches {
    bool sliderVisible = false;  // "Schieberegler" above 0 (the design step shows the slider)
    bool monitor = false;        // "Monitor-Design" above 0: margins three times as large
    bool schalterFront = false;  // "SchalterFront" above 0: strip below the frame at full width
};

// The quantities of one arrangement.
struct LayoutQuantities {
    int W = 0;   // inner width
    int S = 0;   // slider height when shown
    int H = 0;   // height left for frame and strip
    int K = 0;   // height of the end button
    int B = 0;   // K + 20
    int mx = 0;  // horizontal margin around the text area
    int my = 0;  // vertical margin
};

LayoutQuantities layoutQuantities(int innerWidth, int innerHeight, int statusBarHeight, const WindowGeometry& g,
                                  const LayoutSwitches& switches);

// True when the text area is wide enough for the button row at the right end of the strip;
// `extraWidth` is what else stands in the strip beside the check box.
bool buttonRowRightAligned(const WindowGeometry& g, int extraWidth = 0);

// The window arranged: every control placed in order; a placement whose width or height comes
// out negative is skipped and that control keeps its rectangle in `g`.
WindowGeometry arrangeWindow(const LayoutQuantities& q, const LayoutSwitches& switches, WindowGeometry g);

// The designer window's arrangement: as arrangeWindow(), but first the switch symbol
// ImageSchalterfront moves behind the check box, the check box then takes the main window's left
// edge `mainCheckBoxLeft`, the symbol's width counts in the width test and opens the packed row,
// and there are no overlay labels.
WindowGeometry arrangeDesignerWindow(const LayoutQuantities& q, const LayoutSwitches& switches, WindowGeometry g,
                                     int mainCheckBoxLeft);

// Keeps a window on a screen of the given size: too wide or too high is cut to the screen, then a
// window reaching past the right or bottom edge is moved back. Edges below 0 stay.
TwipsRect keepOnScreen(TwipsRect window, int screenWidth, int screenHeight);

// The formats "  4 x 3" (across 4, down 3) and "16 x 9": the size from the screen width, the corner
// kept; keepOnScreen() follows.
TwipsRect formatSize(TwipsRect window, int screenWidth, int across, int down);
// The format "Standard": same corner, 6700 x 6500, not checked against the screen.
TwipsRect standardFormat(TwipsRect window);

// The four texts saved for a window position ("FensterPosLinks" is the left edge plus 1, so that a
// window at the left screen edge still counts as saved).
struct SavedPosition {
    QString links, oben, weite, hoehe;
};
SavedPosition savedPosition(const TwipsRect& window);
// A number as the program writes a single-precision value: up to seven significant digits.
QString singleText(float value);

}  // namespace kelvano
