#pragma once
// The rich-text view Text1: a QTextEdit that loads, saves and shows RTF and plain text through the
// program's own RTF document model.

#include "platform/RtfDocument.h"

#include <QTextEdit>

namespace kelvano {

class RichTextView : public QTextEdit {
    Q_OBJECT
public:
    enum FileType { Rtf = 0, PlainText = 1 };
    explicit RichTextView(QWidget* parent = nullptr);

    // The whole file becomes the content; false when it cannot be read. An RTF file that is no RTF
    // shows as the text it is.
    bool LoadFile(const QString& path, FileType type);
    // Writes the content as plain text (Windows-1252, CR LF), or with type Rtf as an RTF document.
    bool SaveFile(const QString& path, FileType type = PlainText) const;

    // The content as plain text, paragraphs ended by CR LF (the model's form: a last paragraph without
    // "\par" has none), line breaks inside a paragraph as LF.
    QString Text() const;
    void setText(const QString& text);
    // The content as an RTF document; setting it shows RTF (or, when it is not RTF, the text as it reads).
    // The QString holds the RTF bytes as Latin-1 characters.
    QString TextRTF() const;
    void setTextRTF(const QString& rtf);
    // Font of the whole plain-text content (and of RTF text that names no font).
    void setPlainFont(const QString& family, double pointSize);
    QString plainFontName() const;
    double plainFontSize() const;

    // The selected part as a small RTF document of its own (an empty document when nothing is selected).
    QString SelRTF() const;
    // The content as the model holds it (after an edit by the user: as the view now shows it).
    RtfDocument model() const;

signals:
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    void mouseMoved();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void show(RtfDocument doc, bool isRtf);
    bool unchanged() const;

    RtfDocument m_model;  // what was set, while the user has not edited it
    bool m_isRtf = false;
};

}  // namespace kelvano
