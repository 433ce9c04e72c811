#include "platform/ui/RichTextView.h"

#include "platform/TextFile.h"

#include <QFile>
#include <QKeyEvent>

namespace kelvano {

RichTextView::RichTextView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(false);
    setAcceptRichText(false);
    viewport()->setMouseTracking(true);
}

bool RichTextView::LoadFile(const QString& path, FileType type) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    if (type == PlainText) {
        setText(decodeText(bytes));
    } else {
        setTextRTF(QString::fromLatin1(bytes));
    }
    return true;
}

bool RichTextView::SaveFile(const QString& path, FileType) const {
    return writeTextFile(path, Text().split(QStringLiteral("\r\n")));
}

QString RichTextView::Text() const {
    QString t = toPlainText();
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

void RichTextView::setText(const QString& text) {
    m_rtf.clear();
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(t);
}

QString RichTextView::TextRTF() const { return m_rtf; }

void RichTextView::setTextRTF(const QString& rtf) {
    m_rtf = rtf;
    setPlainText(rtf);
}

void RichTextView::setPlainFont(const QString& family, double pointSize) {
    QFont f(family);
    if (pointSize > 0) f.setPointSizeF(pointSize);
    setFont(f);
    document()->setDefaultFont(f);
}

void RichTextView::keyReleaseEvent(QKeyEvent* e) {
    QTextEdit::keyReleaseEvent(e);
    if (!e->isAutoRepeat()) emit keyReleased(e->key(), e->modifiers());
}

void RichTextView::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved();
    QTextEdit::mouseMoveEvent(e);
}

}  // namespace kelvano
