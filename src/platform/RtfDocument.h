#pragma once
// The RTF document model: a document is its tables (fonts, colours, code page, default font) and
// paragraphs made of runs. Pure logic, no widgets; rendering into a QTextDocument is in
// RtfTextDocument.h, the view in ui/.
//
// Limits that keep damaged input bounded: group nesting is followed to 512 levels (deeper groups are
// read with the state of the 512th), font and colour tables hold at most 4096 entries, a control word
// is at most 32 letters, numbers saturate at 32 bits, sizes are kept within 1..1638 points and
// indents within +-31680 twips.

#include <QByteArray>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace kelvano {

struct RtfFont {
    int number = 0;     // \fN as the source numbers it
    QString name;
    int charset = -1;   // \fcharsetN, -1 when not given
    int codePage = 0;   // \cpgN, 0 when not given
    QByteArray family;  // "fswiss", "froman", ... without the backslash; may be empty
    bool operator==(const RtfFont&) const = default;
};

struct RtfCharFormat {
    // Colours: 0 is "automatic"; anything else is an opaque QRgb.
    static constexpr quint32 Auto = 0;
    enum VAlign : quint8 { Baseline, Super, Sub };

    int font = -1;   // index into RtfDocument::fonts(), -1: none
    int size = 24;   // half points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    VAlign vAlign = Baseline;
    quint32 color = Auto;
    quint32 highlight = Auto;
    bool operator==(const RtfCharFormat&) const = default;
};

struct RtfParaFormat {
    enum Align : quint8 { Left, Center, Right, Justify };
    Align align = Left;
    int leftIndent = 0;  // twips
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool rightToLeft = false;
    bool operator==(const RtfParaFormat&) const = default;
};

// Text of a run: tab is '\t', a line break inside the paragraph ("\line") is '\n'.
struct RtfRun {
    QString text;
    RtfCharFormat format;
    bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
    std::vector<RtfRun> runs;
    RtfParaFormat format;
    RtfCharFormat endFormat;  // the format of the paragraph mark (gives an empty line its height)
    QString text() const;
    bool operator==(const RtfParagraph&) const = default;
};

class RtfDocument {
public:
    RtfDocument();
    ~RtfDocument();
    RtfDocument(const RtfDocument&);
    RtfDocument& operator=(const RtfDocument&);
    RtfDocument(RtfDocument&&) noexcept;
    RtfDocument& operator=(RtfDocument&&) noexcept;

    // Reads RTF bytes as they are (no decoding first). Damaged input is read as far as it makes
    // sense. Bytes that do not begin with "{\rtf" (after blanks) are read as plain text.
    static RtfDocument fromRtf(QByteArrayView bytes);
    // Plain text: one paragraph per line (CR LF, LF or CR end a line).
    static RtfDocument fromPlainText(const QString& text);
    // Loads a file as RTF (asRtf) or as plain text (decoded line by line as text files are);
    // false when it cannot be read.
    bool load(const QString& path, bool asRtf);
    // Writes plainText() as a text file (Windows-1252, or UTF-8 with BOM when it cannot hold it).
    bool savePlainText(const QString& path) const;

    // Number of paragraphs.
    int paragraphCount() const;
    // The plain text of the whole content, paragraphs ended by CR LF (a last paragraph that the
    // source did not end with "\par" has no CR LF); "\line" gives LF.
    QString plainText() const;
    // The plain text of one paragraph (0-based), without its end.
    QString paragraphText(int index) const;
    // The whole content as an RTF document.
    QByteArray toRtf() const;
    // Paragraphs [first, first+count) as a small RTF document of its own (tables + those
    // paragraphs, sizes written as explicit \fsN): what one RTF page is.
    QByteArray rangeToRtf(int first, int count) const;

    // The model itself.
    const std::vector<RtfFont>& fonts() const;
    const RtfParagraph& paragraph(int index) const;
    // \ansicpgN of the source (1252 when not given).
    int codePage() const;
    // Index into fonts() of \deffN, -1 when the table has no such font.
    int defaultFont() const;
    // False when the last paragraph was not ended by "\par" in the source.
    bool lastParagraphEnded() const;
    bool isEmpty() const { return paragraphCount() == 0; }

    // Building a document (from a text view's content): fonts are found or added by name.
    int fontIndex(const QString& name);
    void appendParagraph(RtfParagraph paragraph);
    // An empty last paragraph without its end is dropped (no RTF can carry it).
    void setLastParagraphEnded(bool ended);

    struct Data;

private:
    std::unique_ptr<Data> d;
};

// True when the bytes are an RTF document ("{\rtf" after optional blanks).
bool looksLikeRtf(QByteArrayView bytes);
bool looksLikeRtf(QStringView text);

// Adds k to every "\fsN" with 16 <= N <= 140 in an RTF text, each word once.
QString shiftFontSizes(const QString& rtf, int k);
// The same under a name no other text kind shares (the HTML composer has a shiftFontSizes too).
QString shiftRtfFontSizes(const QString& rtf, int k);
QByteArray shiftFontSizes(QByteArrayView rtf, int k);
inline QByteArray shiftFontSizes(const QByteArray& rtf, int k) { return shiftFontSizes(QByteArrayView(rtf), k); }

// RTF text held in a QString (as the view's TextRTF and the page lists keep it): characters up to
// U+00FF stand for their byte; anything above is written as "\uN?" so that no text is lost.
QByteArray rtfBytes(QStringView rtf);
QString rtfString(QByteArrayView bytes);

}  // namespace kelvano
