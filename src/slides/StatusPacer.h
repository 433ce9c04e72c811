#pragma once
// When a long loop brings its status texts and slider up to date at a pause for pending events:
// at the 1st, 2nd, 4th, 8th ... pause, and whenever a tenth of a second has passed since the last
// time. A fast loop then paints a handful of times instead of at every pause (painting would cost
// more than the loop itself), and a slow one still shows its progress ten times a second.

#include <QtGlobal>

namespace kelvano::slides {

class StatusPacer {
public:
    // Called at every pause with the milliseconds since the loop began.
    bool due(qint64 elapsedMs) {
        ++m_pauses;
        const bool doubling = (m_pauses & (m_pauses - 1)) == 0;
        if (!doubling && elapsedMs - m_lastMs < kIntervalMs) return false;
        m_lastMs = elapsedMs;
        return true;
    }

private:
    static constexpr qint64 kIntervalMs = 100;
    qint64 m_pauses = 0;
    qint64 m_lastMs = 0;
};

}  // namespace kelvano::slides
