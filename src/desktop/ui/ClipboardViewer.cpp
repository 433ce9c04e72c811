/*
 * Builds the clipboard window from a tab widget, an empty-clipboard label and a format line, and
 * rebuilds them from the clipboard each time it changes. showData discards every page and adds one
 * page for each kind the data carries, in the fixed order text, RTF, HTML, picture. pageTitles and
 * page read the tabs back.
 */
#include "desktop/ui/ClipboardViewer.h"

#include "platform/RtfDocument.h"
#include "platform/ui/RichTextView.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kelvano {

namespace {

// The clipboard's RTF, under either of the names programs put it.
QByteArray rtfOf(const QMimeData* data) {
    // The first of these formats that the data carries wins; if it carries none, the result is an
    // empty array and no RTF page is added.
    for (const char* type : {"text/rtf", "application/rtf", "text/richtext"}) {
        const QString t = QString::fromLatin1(type);
        if (data->hasFormat(t)) return data->data(t);
    }
    return {};
}

}  // namespace

ClipboardViewer::ClipboardViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ClipboardViewer"));
    setWindowTitle(QStringLiteral("Zwischenablage"));
    resize(520, 380);
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_empty = new QLabel(QStringLiteral("Die Zwischenablage ist leer."), this);
    m_empty->setAlignment(Qt::AlignCenter);
    m_formats = new QLabel(this);
    m_formats->setWordWrap(true);
    m_formats->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_empty, 1);
    layout->addWidget(m_formats);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { refresh(); });
    refresh();
}

void ClipboardViewer::refresh() { showData(QApplication::clipboard()->mimeData()); }

void ClipboardViewer::showData(const QMimeData* data) {
    // removeTab does not delete the page widget, so each old page is deleted here before the new
    // ones are added.
    while (m_pages->count() > 0) {
        QWidget* w = m_pages->widget(0);
        m_pages->removeTab(0);
        delete w;
    }
    // Null data adds no page and lists no formats.
    if (data && data->hasText()) {
        auto* view = new QPlainTextEdit(data->text());
        view->setReadOnly(true);
        m_pages->addTab(view, QStringLiteral("Text"));
    }
    const QByteArray rtf = data ? rtfOf(data) : QByteArray();
    if (!rtf.isEmpty()) {
        auto* view = new RichTextView;
        view->setTextRTF(rtfString(rtf));
        view->setReadOnly(true);
        m_pages->addTab(view, QStringLiteral("RTF-Text"));
    }
    if (data && data->hasHtml()) {
        // A plain text view renders HTML without fetching anything a page refers to.
        auto* view = new QTextEdit;
        view->setHtml(data->html());
        view->setReadOnly(true);
        m_pages->addTab(view, QStringLiteral("HTML"));
    }
    if (data && data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        // Image data that does not convert to a QImage adds no page.
        if (!image.isNull()) {
            auto* label = new QLabel;
            label->setPixmap(QPixmap::fromImage(image));
            auto* scroll = new QScrollArea;
            scroll->setWidget(label);
            scroll->setAlignment(Qt::AlignCenter);
            m_pages->addTab(scroll, QStringLiteral("Bild"));
        }
    }
    // With no page, the tabs hide and the empty label shows in their place.
    const bool empty = m_pages->count() == 0;
    m_pages->setVisible(!empty);
    m_empty->setVisible(empty);
    const QStringList formats = data ? data->formats() : QStringList();
    // An empty format list clears the line rather than showing the bare prefix.
    m_formats->setText(formats.isEmpty() ? QString() : QStringLiteral("Formate: ") + formats.join(QStringLiteral(", ")));
}

QStringList ClipboardViewer::pageTitles() const {
    QStringList out;
    for (int i = 0; i < m_pages->count(); ++i) out.append(m_pages->tabText(i));
    return out;
}

QWidget* ClipboardViewer::page(const QString& title) const {
    for (int i = 0; i < m_pages->count(); ++i) {
        // Returns the first tab with that title; each kind adds at most one page, so titles do not
        // repeat.
        if (m_pages->tabText(i) == title) return m_pages->widget(i);
    }
    return nullptr;
}

}  // namespace kelvano
