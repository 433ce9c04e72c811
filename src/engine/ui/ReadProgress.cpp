/*
 * Ties a long read to the main window: sets Slider1's range from a ProgressScale and, on the steps
 * that yield, updates the slider and panel 2.
 */
#include "engine/ui/ReadProgress.h"

#include "engine/ui/frmTip.h"

namespace kelvano {

ReadProgress::ReadProgress(frmTip& form, std::int64_t total) : m_form(form), m_scale(total) {
    m_form.Slider1->setMaximum(m_scale.maximum());
}

bool ReadProgress::step(std::int64_t position, qsizetype count) {
    // Zähler + 1 > YieldAfter holds exactly when the yieldEvery call below will run events, so
    // painting happens only on those calls, and at most every ShowEveryMs.
    if (m_form.loop.Zähler + 1 > YieldAfter && (!m_shown.isValid() || m_shown.elapsed() >= ShowEveryMs)) {
        m_shown.start();
        m_form.Slider1->setValue(m_scale.value(position));
        m_form.StatusBar1->Panels(2)->setText(QString::number(count));
    }
    return m_form.yieldEvery(YieldAfter);
}

}  // namespace kelvano
