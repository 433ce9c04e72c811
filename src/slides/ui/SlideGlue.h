#pragma once
// Small pieces shared by the slide and export glue.

#include "engine/ui/frmTip.h"
#include "slides/SlideList.h"
#include "slides/StatusPacer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>

#include <algorithm>

namespace kelvano {

// The folder loops let pending events run after every 21st item.
inline constexpr int kSlideLoopYield = 20;

// A slide or export loop: every item yields as every long loop does, and the status texts and the
// slider are brought up to date at the pauses the pacer picks (nothing is painted in between).
template <class Flush>
class SlideLoop {
public:
    SlideLoop(frmTip& form, Flush flush) : m_form(form), m_flush(std::move(flush)) { m_clock.start(); }
    // False when Esc stopped the loop.
    bool step() {
        if (m_form.loop.Zähler + 1 > kSlideLoopYield && m_pacer.due(m_clock.elapsed())) m_flush();
        return m_form.yieldEvery(kSlideLoopYield);
    }
    void flush() { m_flush(); }

private:
    frmTip& m_form;
    Flush m_flush;
    QElapsedTimer m_clock;
    slides::StatusPacer m_pacer;
};

// The bar as a status panel can show it now: the marks that fill its present width, and two more
// so that rounding never leaves a gap at the edge.
inline QString barText(const StatusPanel* panel, const slides::MarkBar& bar) {
    const QFontMetrics metrics(panel->font());
    const int mark = std::max(1, metrics.horizontalAdvance(QStringLiteral(" |")));
    return bar.text(std::max(0, panel->width() - metrics.horizontalAdvance(bar.start())) / mark + 2);
}

// The hourglass for the length of a command.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Sets a guard flag for the length of a loop.
class LoopGuard {
public:
    explicit LoopGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~LoopGuard() { m_flag = false; }
    LoopGuard(const LoopGuard&) = delete;
    LoopGuard& operator=(const LoopGuard&) = delete;

private:
    bool& m_flag;
};

// Keeps the slide picture covering Image2 whenever the control changes size.
class SlidePictureView : public QObject {
public:
    explicit SlidePictureView(ImageControl* image);
    void show(const QImage& picture);
    const QImage& picture() const { return m_picture; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    ImageControl* m_image;
    QImage m_picture;
};

}  // namespace kelvano
