#pragma once
// A window's key preview: the window sees every key release of its controls before they do.
// Installed through an application event filter, which is called once more at every parent an
// unaccepted release travels up to; the preview takes each release once, where it first arrives,
// even when a handler has moved the focus on the way.

#include <QPointer>
#include <QWidget>

#include <functional>

class QEvent;
class QKeyEvent;

namespace kelvano {

class KeyPreview {
public:
    // Calls `take` for a key release (not an automatic repeat) first arriving at `window` or one
    // of its controls; other events pass untouched.
    void see(QWidget* window, QObject* watched, QEvent* event, const std::function<void(QKeyEvent*)>& take);

private:
    const QEvent* m_event = nullptr;
    QPointer<QWidget> m_at;
};

}  // namespace kelvano
