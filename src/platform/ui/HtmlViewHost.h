#pragma once
// WebBrowser1: a place in the window for the HTML view, which is made (and Qt WebEngine loaded)
// only when the view is first used.

#include "platform/Seams.h"

#include <QWidget>

#include <memory>

namespace kelvano {

class HtmlViewHost : public QWidget {
    Q_OBJECT
public:
    HtmlViewHost(HtmlViewFactory factory, QWidget* parent = nullptr);
    ~HtmlViewHost() override;

    // The view, made on first use; nullptr when no view can be made.
    HtmlView* view();
    bool loaded() const { return m_view != nullptr; }

    void Navigate(const QString& pathOrAddress);
    void GoBack();
    void GoForward();
    void GoHome();
    void Stop();
    QString LocationURL() const;
    bool Busy() const;
    void onNavigationComplete(std::function<void(const QString&)> handler);

private:
    HtmlViewFactory m_factory;
    std::unique_ptr<HtmlView> m_view;
    std::function<void(const QString&)> m_complete;
};

// The real view: loads the plugin library beside the executable. nullptr when it is missing.
std::unique_ptr<HtmlView> loadWebEngineHtmlView(QWidget* parent);

}  // namespace kelvano
