/*
 * Keeps two copies of the content: m_model, the RtfDocument last set, and the QTextEdit document
 * that shows it. While the document's modified flag is clear, Text, TextRTF and model answer from
 * m_model, so content comes back exactly as it was set. After a user edit they rebuild from the
 * shown document. SaveFile writes through Text or TextRTF.
 */
#include "platform/ui/RichTextView.h"

#include "platform/RtfTextDocument.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QKeyEvent>
#include <QSaveFile>

namespace kelvano {

RichTextView::RichTextView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(false);
    setAcceptRichText(false);
    // Without tracking, the viewport only gets move events while a button is held, so mouseMoved
    // would not fire on plain hovering.
    viewport()->setMouseTracking(true);
}

bool RichTextView::LoadFile(const QString& path, FileType type) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    // A file of type Rtf whose bytes fail the RTF check takes the plain-text path, like every
    // PlainText file.
    if (type == Rtf && looksLikeRtf(bytes)) {
        show(RtfDocument::fromRtf(bytes), true);
    } else {
        setText(decodeText(bytes));
    }
    return true;
}

bool RichTextView::SaveFile(const QString& path, FileType type) const {
    if (type == PlainText) return writeText(path, Text());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(rtfBytes(TextRTF()));
    return f.commit();
}

bool RichTextView::unchanged() const { return !document()->isModified(); }

QString RichTextView::Text() const {
    return unchanged() ? m_model.plainText() : plainTextOf(*document());
}

void RichTextView::setText(const QString& text) {
    RtfDocument doc = RtfDocument::fromPlainText(text);
    m_model = std::move(doc);
    m_isRtf = false;
    QString shown = text;
    // CR LF is replaced before a lone CR so that one line end never becomes two: "a\r\nb\r" shows
    // as "a\nb\n", then after the chop as "a\nb".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (shown.endsWith(u'\n')) shown.chop(1);  // the last line's end opens no line
    setPlainText(shown);
    // Clearing the flag makes unchanged() true, so Text() returns the model's original text and
    // not the normalised text on screen.
    document()->setModified(false);
}

QString RichTextView::TextRTF() const {
    // Content that was set as plain text is always converted from the shown document, even when it
    // is unedited.
    if (m_isRtf && unchanged()) return rtfString(m_model.toRtf());
    return rtfString(rtfFromTextDocument(*document()).toRtf());
}

void RichTextView::setTextRTF(const QString& rtf) {
    if (!looksLikeRtf(QStringView(rtf))) {
        setText(rtf);
        return;
    }
    show(RtfDocument::fromRtf(rtfBytes(rtf)), true);
}

void RichTextView::show(RtfDocument doc, bool isRtf) {
    m_model = std::move(doc);
    m_isRtf = isRtf;
    renderRtf(m_model, *document());
}

void RichTextView::setPlainFont(const QString& family, double pointSize) {
    QFont f(family);
    if (pointSize > 0) f.setPointSizeF(pointSize);
    setFont(f);
    document()->setDefaultFont(f);
}

QString RichTextView::plainFontName() const { return document()->defaultFont().family(); }

double RichTextView::plainFontSize() const { return document()->defaultFont().pointSizeF(); }

QString RichTextView::SelRTF() const {
    const QTextCursor c = textCursor();
    return rtfString(rtfFromTextDocument(*document(), c.selectionStart(), c.selectionEnd()).toRtf());
}

RtfDocument RichTextView::model() const {
    if (unchanged()) return m_model;
    return rtfFromTextDocument(*document());
}

void RichTextView::keyReleaseEvent(QKeyEvent* e) {
    QTextEdit::keyReleaseEvent(e);
    // The base class handles the event first; auto-repeat releases are dropped, so only the real
    // release of a key is signalled.
    if (!e->isAutoRepeat()) emit keyReleased(e->key(), e->modifiers());
}

void RichTextView::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved();
    QTextEdit::mouseMoveEvent(e);
}

}  // namespace kelvano
