#pragma once
// The progress of a long read: counts its items, lets pending events run every 51st item and shows
// the position on the slider and the page count in panel 2 where it yields. Painting them costs
// far more than reading a few thousand lines, so they are brought up to date at most every 40 ms;
// between yields nothing is painted anyway, so the user sees the same.

#include "engine/StatusLine.h"

#include <QElapsedTimer>

#include <cstdint>

namespace kelvano {

class frmTip;

class ReadProgress {
public:
    // Sets the slider's maximum for `total` (bytes or paragraphs).
    ReadProgress(frmTip& form, std::int64_t total);
    // One item read: false when Esc stopped the read.
    bool step(std::int64_t position, qsizetype count);

    static constexpr int YieldAfter = 50;
    static constexpr int ShowEveryMs = 40;

private:
    frmTip& m_form;
    ProgressScale m_scale;
    QElapsedTimer m_shown;
};

}  // namespace kelvano
