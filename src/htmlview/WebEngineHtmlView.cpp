/*
 * Puts a web view and a transition overlay in one frame widget and drives the overlay from page
 * loads. On load start, the pending or previously declared transition is taken once, and the
 * visible view is grabbed and held. Load finish plays it, then reads the new page's Page-Exit meta
 * content by script for its own departure. A load counter discards script answers that arrive
 * after a newer load began.
 */
#include "htmlview/WebEngineHtmlView.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace kelvano {

namespace {

// The filter that was installed earlier; it still runs first, so its settings stay in force before
// the info level is turned off.
QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

// Qt WebEngine 6.4 reads the global OpenGL context's format for an info message without checking
// that the context exists. The program deliberately makes none (a text-window start stays free of
// OpenGL), so that one message is switched off.
void loggingFilter(QLoggingCategory* category) {
    if (g_previousFilter) g_previousFilter(category);
    if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0) category->setEnabled(QtInfoMsg, false);
}

void prepareEngineOnce() {
    // Only the first view installs the filter and sets the graphics API; later calls return at
    // once.
    static bool done = false;
    if (done) return;
    done = true;
    g_previousFilter = QLoggingCategory::installFilter(loggingFilter);
    // The web view's scene is drawn in software, as its content is (the GPU is disabled at start).
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

// Keeps the overlay over the whole view.
class ViewFrame : public QWidget {
public:
    using QWidget::QWidget;
    QWidget* overlay = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (overlay) overlay->setGeometry(rect());
    }
};

// Yields the content of the first meta element whose http-equiv is page-exit in any case, or an
// empty string when there is none.
const QString PageExitScript = QStringLiteral(
    "(function(){var m=document.getElementsByTagName('meta');"
    "for(var i=0;i<m.length;i++){var h=(m[i].getAttribute('http-equiv')||'').toLowerCase();"
    "if(h==='page-exit')return m[i].getAttribute('content')||'';}return '';})()");

}  // namespace

WebEngineHtmlView::WebEngineHtmlView(QWidget* parent) {
    prepareEngineOnce();
    auto* frame = new ViewFrame(parent);
    frame->setObjectName(QStringLiteral("HtmlViewFrame"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new QWebEngineView(frame);
    layout->addWidget(m_view);
    m_overlay = new TransitionOverlay(frame);
    frame->overlay = m_overlay;
    m_frame = frame;
    QObject::connect(m_view, &QWebEngineView::loadStarted, m_view, [this] { loadStarted(); });
    QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, [this](bool) { loadFinished(); });
}

// Once its parent deletes the frame, the guarded pointer is null, and deleting null does nothing.
WebEngineHtmlView::~WebEngineHtmlView() { delete m_frame.data(); }

QWidget* WebEngineHtmlView::widget() { return m_frame; }

void WebEngineHtmlView::navigate(const QString& pathOrAddress) {
    const QFileInfo file(pathOrAddress);
    // Only an absolute path to an existing file loads as a local file; relative paths and
    // addresses go through fromUserInput.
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
QString WebEngineHtmlView::locationUrl() const { return m_frame ? m_view->url().toString() : QString(); }
bool WebEngineHtmlView::busy() const { return m_busy; }

void WebEngineHtmlView::setTransition(int number, double seconds) { m_pending = {number, seconds}; }

void WebEngineHtmlView::pageText(std::function<void(const QString&)> done) {
    m_view->page()->toPlainText([done = std::move(done)](const QString& text) { done(text); });
}

void WebEngineHtmlView::loadStarted() {
    m_busy = true;
    ++m_loads;
    // A transition the program asked for wins over the one the leaving page declared. Both are
    // cleared, so each serves one load only.
    const PageExit exit = m_pending.effect > 0 ? m_pending : m_exit;
    m_pending = {};
    m_exit = {};
    // The grab is taken before the new page draws, so it still shows the page being left; a held
    // overlay is not regrabbed.
    if (exit.effect > 0 && m_view->isVisible() && !m_overlay->holding())
        m_overlay->hold(m_view->grab().toImage(), exit.effect, exit.seconds);
}

void WebEngineHtmlView::loadFinished() {
    m_busy = false;
    m_overlay->play();
    readPageExit();
    navigationComplete(locationUrl());
}

void WebEngineHtmlView::readPageExit() {
    // The load number and guarded frame are captured so an answer for an older load, or one
    // arriving after the frame is gone, is dropped.
    const quint64 load = m_loads;
    QPointer<QWidget> alive = m_frame;
    m_view->page()->runJavaScript(PageExitScript, QWebEngineScript::ApplicationWorld,
                                  [this, load, alive](const QVariant& content) {
                                      if (!alive || load != m_loads) return;
                                      m_exit = parsePageExit(content.toString());
                                  });
}

}  // namespace kelvano

kelvano::HtmlView* kelvano_make_html_view(QWidget* parent) { return new kelvano::WebEngineHtmlView(parent); }
