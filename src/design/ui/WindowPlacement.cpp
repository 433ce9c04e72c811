/*
 * Converts a top-level window's rectangle between pixels and twips. The program counts a window by
 * its frame's corner and outer size, while Qt resizes the inner area, so the frame's thickness is
 * measured from the live window and added or removed. insideScreen moves a rectangle into the
 * screen's free area, and the saved start position stores the corner with the inner size. Callers
 * read with outerTwips or savedOuterTwips, pass the result through insideScreen, and place the
 * window with setOuterTwips.
 */
#include "design/ui/WindowPlacement.h"

#include "platform/ui/Controls.h"
#include "settings/SettingsStore.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kelvano {

namespace {

// Each margin is the distance between the frame and the inner area on one side, for example the
// title bar's height at the top.
QMargins frameOf(const QWidget& w) {
    const QRect outer = w.frameGeometry();
    const QRect inner = w.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

int twipsOfNumber(double value) { return roundHalfEven(value); }

}  // namespace

TwipsRect outerTwips(const QWidget& window) {
    const QRect r = window.frameGeometry();
    return {toTwips(r.x()), toTwips(r.y()), toTwips(r.width()), toTwips(r.height())};
}

void setOuterTwips(QWidget& window, const TwipsRect& r) {
    const QMargins frame = frameOf(window);
    window.move(tw(r.left), tw(r.top));
    // Each frame margin is subtracted because resize sets the inner size. The result is clamped at
    // 0 for a rectangle smaller than the frame.
    window.resize(std::max(0, tw(r.width) - frame.left() - frame.right()),
                  std::max(0, tw(r.height) - frame.top() - frame.bottom()));
}

QRect availableArea(const QWidget& window) {
    if (const QScreen* screen = window.screen()) return screen->availableGeometry();
    // Without a screen, a 1024 by 768 area at the origin stands in, so the arithmetic below still
    // has bounds.
    return {0, 0, 1024, 768};
}

// keepOnScreen counts from the area's own corner, so the rectangle is shifted there and back. On a
// screen whose free area starts at x 1920 pixels, the left edge is made relative to that, checked,
// and then moved back.
TwipsRect insideScreen(const QWidget& window, TwipsRect r) {
    const QRect area = availableArea(window);
    const QPoint origin(toTwips(area.x()), toTwips(area.y()));
    r.left -= origin.x();
    r.top -= origin.y();
    TwipsRect kept = keepOnScreen(r, toTwips(area.width()), toTwips(area.height()));
    kept.left += origin.x();
    kept.top += origin.y();
    return kept;
}

TwipsRect savedOuterTwips(const QWidget& window, const SettingsStore& settings) {
    const QMargins frame = frameOf(window);
    return {twipsOfNumber(settings.number(reads::FensterPosLinks)),
            twipsOfNumber(settings.number(reads::FensterPosOben)),
            twipsOfNumber(settings.number(reads::FensterPosWeite)) + toTwips(frame.left() + frame.right()),
            twipsOfNumber(settings.number(reads::FensterPosHoehe)) + toTwips(frame.top() + frame.bottom())};
}

// The outer width and height are replaced by the inner ones, matching savedOuterTwips, which adds
// the frame back when the position is read.
SavedPosition positionOf(const QWidget& window) {
    TwipsRect r = outerTwips(window);
    r.width = toTwips(window.width());
    r.height = toTwips(window.height());
    return savedPosition(r);
}

}  // namespace kelvano
