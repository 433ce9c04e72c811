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
    // The home page set below, else the view's own.
    void GoHome();
    void Stop();
    QString LocationURL() const;
    bool Busy() const;
    void onNavigationComplete(std::function<void(const QString&)> handler);
    // "Startseite" returns to the program's own page once there is one.
    void setHomePage(const QString& pathOrAddress) { m_home = pathOrAddress; }
    QString homePage() const { return m_home; }
    // The text of the page shown (empty without a view).
    void pageText(std::function<void(const QString&)> done);

private:
    HtmlViewFactory m_factory;
    std::unique_ptr<HtmlView> m_view;
    std::function<void(const QString&)> m_complete;
    QString m_home;
};

// The real view: loads the plugin library beside the executable. nullptr when it is missing.
std::unique_ptr<HtmlView> loadWebEngineHtmlView(QWidget* parent);

}  // namespace kelvano
