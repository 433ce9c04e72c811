#pragma once
// The HTML view on Qt WebEngine; lives in a plugin so a text-window start never loads WebEngine.

#include "htmlview/TransitionOverlay.h"
#include "platform/Seams.h"

#include <QPointer>

class QWebEngineView;

namespace kelvano {

class WebEngineHtmlView : public HtmlView {
public:
    explicit WebEngineHtmlView(QWidget* parent);
    ~WebEngineHtmlView() override;
    QWidget* widget() override;
    void navigate(const QString& pathOrAddress) override;
    void goBack() override;
    void goForward() override;
    void goHome() override;
    void stop() override;
    QString locationUrl() const override;
    bool busy() const override;
    void setTransition(int number, double seconds) override;
    void pageText(std::function<void(const QString&)> done) override;

private:
    void loadStarted();
    void loadFinished();
    void readPageExit();

    QPointer<QWidget> m_frame;  // the view with the transition overlay above it
    QWebEngineView* m_view = nullptr;
    TransitionOverlay* m_overlay = nullptr;
    bool m_busy = false;
    PageExit m_exit;     // the transition of the page shown, played when it is left
    PageExit m_pending;  // one asked for by the program for the next page
    quint64 m_loads = 0;
};

}  // namespace kelvano

extern "C" Q_DECL_EXPORT kelvano::HtmlView* kelvano_make_html_view(QWidget* parent);
