#pragma once
// Small pieces shared by the slide and export glue.

#include "engine/ui/frmTip.h"

#include <QApplication>
#include <QImage>

namespace kelvano {

// The folder loops let pending events run after every 21st item.
inline constexpr int kSlideLoopYield = 20;

// One item of a slide or export loop. The status texts and the slider are brought up to date only
// when pending events are about to run, as nothing is painted in between; the texts of every item
// would make a long read quadratic.
template <class Flush>
bool slideLoopStep(frmTip& w, Flush&& flush) {
    if (w.loop.Zähler + 1 > kSlideLoopYield) flush();
    return w.yieldEvery(kSlideLoopYield);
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
