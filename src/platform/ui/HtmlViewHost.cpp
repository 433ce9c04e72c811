/*
 * Gives the window a slot for the HTML view, which the factory builds on the first call that needs
 * it; the view is then added to the layout, and its navigation-complete reports are passed on to
 * the host's handler. Stop, LocationURL, Busy and pageText never build the view and answer empty
 * or false without one.
 */
#include "platform/ui/HtmlViewHost.h"

#include "platform/Plugins.h"

#include <QVBoxLayout>

namespace kelvano {

HtmlViewHost::HtmlViewHost(HtmlViewFactory factory, QWidget* parent)
    : QWidget(parent), m_factory(std::move(factory)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

HtmlViewHost::~HtmlViewHost() = default;

HtmlView* HtmlViewHost::view() {
    // When the factory yields nullptr, m_view stays unset and each later call tries the factory
    // again.
    if (!m_view && m_factory) {
        m_view = m_factory(this);
        if (m_view) {
            if (QWidget* w = m_view->widget()) layout()->addWidget(w);
            // The lambda reads m_complete when it is called, so a handler set after the view was
            // made still receives the address.
            m_view->onNavigationComplete([this](const QString& url) {
                if (m_complete) m_complete(url);
            });
        }
    }
    return m_view.get();
}

void HtmlViewHost::Navigate(const QString& pathOrAddress) {
    if (HtmlView* v = view()) v->navigate(pathOrAddress);
}
void HtmlViewHost::GoBack() {
    if (HtmlView* v = view()) v->goBack();
}
void HtmlViewHost::GoForward() {
    if (HtmlView* v = view()) v->goForward();
}
void HtmlViewHost::GoHome() {
    HtmlView* v = view();
    if (!v) return;
    if (m_home.isEmpty())
        v->goHome();
    else
        v->navigate(m_home);
}
void HtmlViewHost::Stop() {
    if (m_view) m_view->stop();
}
QString HtmlViewHost::LocationURL() const { return m_view ? m_view->locationUrl() : QString(); }
bool HtmlViewHost::Busy() const { return m_view && m_view->busy(); }

void HtmlViewHost::pageText(std::function<void(const QString&)> done) {
    if (m_view)
        m_view->pageText(std::move(done));
    else
        done(QString());
}

void HtmlViewHost::onNavigationComplete(std::function<void(const QString&)> handler) {
    m_complete = std::move(handler);
}

std::unique_ptr<HtmlView> loadWebEngineHtmlView(QWidget* parent) {
    const auto make = pluginFunction<HtmlView* (*)(QWidget*)>("kelvano_htmlview", "kelvano_make_html_view");
    // The returned unique_ptr owns the object that the plugin function makes.
    return make ? std::unique_ptr<HtmlView>(make(parent)) : nullptr;
}

}  // namespace kelvano
