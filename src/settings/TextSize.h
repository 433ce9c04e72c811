#pragma once
// Text size steps: the plain-text window keeps a size in points, the RTF and HTML windows a signed
// step added to the sizes of their pages.

#include <QString>

namespace kelvano::textsize {

// Standard sizes that "Text Standard" writes back.
inline constexpr int PlainStandard = 10;
inline constexpr int StepStandard = 0;
// The HTML step is never stored below this.
inline constexpr int HtmlMinimum = -2;

// A stored step as a 16-bit whole number; a text that is no number counts as 0.
int storedStep(const QString& text);
// The RTF step after adding `step`: no bounds other than those of a 16-bit number.
int nextRtfStep(const QString& stored, int step);
// The HTML step after adding `step`, but never below HtmlMinimum.
int nextHtmlStep(const QString& stored, int step);
// A view's font size after changing it by `step` points: a size of 0 or below is not accepted,
// so the current size stays.
double nextPointSize(double current, int step);

}  // namespace kelvano::textsize
