/*
 * Turns stored size texts into signed steps. The leading number is clamped to the 16-bit range,
 * then rounded half to even, so "2.5" gives 2 and "40000" gives 32767. The RTF and HTML steps put
 * the sum through that same clamp, and the HTML step is then raised to HtmlMinimum.
 */
#include "settings/TextSize.h"

#include "settings/SettingsStore.h"

#include <algorithm>
#include <limits>

namespace kelvano::textsize {

namespace {
int toInt16(double value) {
    const double lo = std::numeric_limits<qint16>::min();
    const double hi = std::numeric_limits<qint16>::max();
    return roundHalfEven(std::clamp(value, lo, hi));
}
}  // namespace

int storedStep(const QString& text) { return toInt16(leadingNumber(text)); }

int nextRtfStep(const QString& stored, int step) { return toInt16(double(storedStep(stored)) + step); }

int nextHtmlStep(const QString& stored, int step) { return std::max(HtmlMinimum, nextRtfStep(stored, step)); }

// With current 1 and step -1 the sum is 0, which is refused, so 1 comes back.
double nextPointSize(double current, int step) {
    const double next = current + step;
    return next > 0 ? next : current;
}

}  // namespace kelvano::textsize
