#include "platform/ui/KeyPreview.h"

#include <QKeyEvent>

namespace kelvano {

void KeyPreview::see(QWidget* window, QObject* watched, QEvent* event, const std::function<void(QKeyEvent*)>& take) {
    if (event->type() != QEvent::KeyRelease || !watched->isWidgetType()) return;
    auto* at = static_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool travelling = event == m_event && m_at && at == m_at->parentWidget();
    m_event = event;
    m_at = at;
    if (travelling || key->isAutoRepeat() || (at != window && !window->isAncestorOf(at))) return;
    take(key);
    // A dialog's own event loop may have seen other keys meanwhile.
    m_event = event;
    m_at = at;
}

}  // namespace kelvano
