#pragma once
// The rich-text view Text1: a QTextEdit that loads, saves and shows RTF and plain text through the
// program's own RTF document model.

#include <QTextEdit>

namespace kelvano {

class RichTextView : public QTextEdit {
    Q_OBJECT
public:
    enum FileType { Rtf = 0, PlainText = 1 };
    explicit RichTextView(QWidget* parent = nullptr);

    // The whole file becomes the content; false when it cannot be read.
    bool LoadFile(const QString& path, FileType type);
    // Writes the content as plain text (Windows-1252, CR LF).
    bool SaveFile(const QString& path, FileType type = PlainText) const;

    // The content as plain text, paragraphs ended by CR LF.
    QString Text() const;
    void setText(const QString& text);
    // The content as an RTF document; setting it shows RTF (or, when it is not RTF, the text as it reads).
    QString TextRTF() const;
    void setTextRTF(const QString& rtf);
    // Font of the whole plain-text content.
    void setPlainFont(const QString& family, double pointSize);

signals:
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    void mouseMoved();

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QString m_rtf;  // the RTF last set, as the model keeps it
};

}  // namespace kelvano
