#pragma once
// The HTML view on Qt WebEngine; lives in a plugin so a text-window start never loads WebEngine.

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

private:
    QPointer<QWebEngineView> m_view;
    bool m_busy = false;
};

}  // namespace kelvano

extern "C" Q_DECL_EXPORT kelvano::HtmlView* kelvano_make_html_view(QWidget* parent);
