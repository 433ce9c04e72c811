#pragma once
// The RTF document model: a document is its tables (fonts, colours, code page, default font) and
// paragraphs made of runs. Pure logic, no widgets; rendering into a QTextEdit is in ui/.
// (API agreed for the reader and the presenter; the model's implementation fills it in.)

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace kelvano {

class RtfDocument {
public:
    RtfDocument();
    ~RtfDocument();
    RtfDocument(const RtfDocument&);
    RtfDocument& operator=(const RtfDocument&);
    RtfDocument(RtfDocument&&) noexcept;
    RtfDocument& operator=(RtfDocument&&) noexcept;

    // Reads RTF bytes as they are (no decoding first). Damaged input is read as far as it makes sense.
    static RtfDocument fromRtf(QByteArrayView bytes);
    // Plain text: one paragraph per line.
    static RtfDocument fromPlainText(const QString& text);
    // Loads a file as RTF (asRtf) or as plain text; false when it cannot be read.
    bool load(const QString& path, bool asRtf);

    // Number of paragraphs.
    int paragraphCount() const;
    // The plain text of the whole content, paragraphs ended by CR LF.
    QString plainText() const;
    // The plain text of one paragraph (0-based), without its end.
    QString paragraphText(int index) const;
    // The whole content as an RTF document.
    QByteArray toRtf() const;
    // Paragraphs [first, first+count) as a small RTF document of its own (tables + those
    // paragraphs, sizes written as explicit \fsN): what one RTF page is.
    QByteArray rangeToRtf(int first, int count) const;

    struct Data;

private:
    std::unique_ptr<Data> d;
};

// Adds k to every "\fsN" with 16 <= N <= 140 in an RTF text, each word once.
QString shiftFontSizes(const QString& rtf, int k);

}  // namespace kelvano
