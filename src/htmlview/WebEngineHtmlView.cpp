#include "htmlview/WebEngineHtmlView.h"

#include <QDir>
#include <QFileInfo>
#include <QWebEngineView>

namespace kelvano {

WebEngineHtmlView::WebEngineHtmlView(QWidget* parent) : m_view(new QWebEngineView(parent)) {
    QObject::connect(m_view, &QWebEngineView::loadStarted, m_view, [this] { m_busy = true; });
    QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, [this](bool) {
        m_busy = false;
        navigationComplete(locationUrl());
    });
}

WebEngineHtmlView::~WebEngineHtmlView() { delete m_view.data(); }

QWidget* WebEngineHtmlView::widget() { return m_view; }

void WebEngineHtmlView::navigate(const QString& pathOrAddress) {
    const QFileInfo file(pathOrAddress);
    if (QDir::isAbsolutePath(pathOrAddress) && file.exists()) {
        m_view->setUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
    } else {
        m_view->setUrl(QUrl::fromUserInput(pathOrAddress));
    }
}

void WebEngineHtmlView::goBack() { m_view->back(); }
void WebEngineHtmlView::goForward() { m_view->forward(); }
void WebEngineHtmlView::goHome() { m_view->setUrl(QUrl(QStringLiteral("about:blank"))); }
void WebEngineHtmlView::stop() { m_view->stop(); }
QString WebEngineHtmlView::locationUrl() const { return m_view ? m_view->url().toString() : QString(); }
bool WebEngineHtmlView::busy() const { return m_busy; }

}  // namespace kelvano

kelvano::HtmlView* kelvano_make_html_view(QWidget* parent) { return new kelvano::WebEngineHtmlView(parent); }
