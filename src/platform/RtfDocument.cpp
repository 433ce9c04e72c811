/*
 * Builds and queries the RTF document model. fromRtf checks for the "{\rtf" head with skipBlanks
 * and startsWithRtf and hands the bytes to rtf::read; other bytes fall back to fromPlainText,
 * which makes one paragraph per line. All content lives in the Data behind d, and copy and move
 * keep d non-null, so every accessor may dereference it. Output goes through rtf::write for RTF
 * and through plainText for text. The free helpers at the end change "\fsN" sizes in raw RTF text
 * and convert RTF between its byte form and its QString form.
 */
#include "platform/RtfDocument.h"

#include "platform/RtfDocumentData.h"
#include "platform/TextFile.h"

#include <QFile>

#include <algorithm>

namespace kelvano {

namespace {

// The two code overloads let the byte scanner and the UTF-16 scanner share one template. A byte is
// read unsigned, so 0xEF compares as 239 and not as a negative char.
char16_t code(QByteArrayView s, qsizetype i) { return static_cast<unsigned char>(s[i]); }
char16_t code(QStringView s, qsizetype i) { return s[i].unicode(); }

// Returns the index of the first character after an optional BOM and any spaces, tabs, CRs or LFs;
// for "\xEF\xBB\xBF  {\rtf" that is 5.
template <typename View>
qsizetype skipBlanks(View s) {
    qsizetype i = 0;
    // A byte order mark may stand before the document.
    if (s.size() >= 3 && code(s, 0) == 0xEF && code(s, 1) == 0xBB && code(s, 2) == 0xBF) i = 3;
    // Only one of the two BOM checks can match a given view, because a byte never equals 0xFEFF.
    if (s.size() >= 1 && code(s, 0) == 0xFEFF) i = 1;
    while (i < s.size()) {
        const char16_t c = code(s, i);
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
        ++i;
    }
    return i;
}

// Compares exactly five units at i against "{\rtf", so "{\rtf1" and "{\rtfX" both pass and "{\RTF"
// does not.
template <typename View>
bool startsWithRtf(View s, qsizetype i) {
    static constexpr char kHead[] = "{\\rtf";
    if (s.size() - i < 5) return false;
    for (int k = 0; k < 5; ++k)
        if (code(s, i + k) != static_cast<char16_t>(kHead[k])) return false;
    return true;
}

// Only ASCII letters count, so a Latin-1 or wider letter ends a control word.
bool isLetter(char16_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }

// One scanner for both text forms of RTF: copies everything, changes the number of "\fsN" words.
template <typename Out, typename View>
Out shiftSizes(View in, int k) {
    Out out;
    // The extra sixteenth leaves room for sizes that gain a digit; with k=8, "\fs96" becomes
    // "\fs104".
    out.reserve(in.size() + in.size() / 16);
    const qsizetype n = in.size();
    qsizetype i = 0;
    while (i < n) {
        // A run of text with no backslash is copied as one slice, up to the next backslash.
        if (code(in, i) != '\\') {
            qsizetype j = i + 1;
            while (j < n && code(in, j) != '\\') ++j;
            out.append(in.sliced(i, j - i));
            i = j;
            continue;
        }
        // A backslash at the very end, or one followed by a non-letter, is a control symbol such
        // as "\\", "\{" or "\'". Only two units are copied, so the hex digits of "\'e9" go out as
        // plain text on the next pass.
        if (i + 1 >= n || !isLetter(code(in, i + 1))) {
            // A control symbol is copied with its character, so "\\fs24" stays text.
            const qsizetype len = std::min<qsizetype>(2, n - i);
            out.append(in.sliced(i, len));
            i += len;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && isLetter(code(in, j))) ++j;
        const qsizetype nameEnd = j;
        // A minus is taken as the sign only when a digit follows it; in "\li-x" the dash is copied
        // later as text.
        const bool negative = j + 1 < n && code(in, j) == '-' && isDigit(code(in, j + 1));
        if (negative) ++j;
        qint64 value = 0;
        bool hasNumber = false;
        while (j < n && isDigit(code(in, j))) {
            // Digits past a billion are still consumed but no longer added, so the value stops
            // growing and cannot overflow; the range test below then rejects it.
            if (value < 1000000000) value = value * 10 + (code(in, j) - '0');
            hasNumber = true;
            ++j;
        }
        if (negative) value = -value;
        const qsizetype nameLen = nameEnd - i - 1;
        // Only the exact word "fs" matches, so "\fsmilli", or "\fs" without digits, passes through
        // unchanged.
        const bool isFs = nameLen == 2 && code(in, i + 1) == 'f' && code(in, i + 2) == 's';
        const bool isBin = nameLen == 3 && code(in, i + 1) == 'b' && code(in, i + 2) == 'i' &&
                           code(in, i + 3) == 'n';
        // Sizes outside 16..140 half points are copied as they are: with k=4, "\fs24" becomes
        // "\fs28" and "\fs200" stays. The space after the number is not consumed here, so it is
        // copied with the text that follows.
        if (isFs && hasNumber && value >= 16 && value <= 140) {
            out.append(in.sliced(i, 3));  // "\fs"
            out.append(QByteArray::number(value + k));
        } else {
            out.append(in.sliced(i, j - i));
            // After "\binN", N raw bytes follow one optional space. They are copied without
            // scanning, so bytes that look like "\fs" inside the data stay unchanged. A count
            // larger than the rest of the input is cut at the end, and a negative count is taken
            // as zero.
            if (isBin && hasNumber) {  // raw bytes follow the delimiter; they are no words
                qsizetype end = j;
                if (end < n && code(in, end) == ' ') ++end;
                end = std::min(n, end + static_cast<qsizetype>(std::max<qint64>(value, 0)));
                out.append(in.sliced(j, end - j));
                j = end;
            }
        }
        i = j;
    }
    return out;
}

}  // namespace

// A paragraph with a single run returns that run's text as it is, with no concatenation.
QString RtfParagraph::text() const {
    if (runs.size() == 1) return runs.front().text;
    QString t;
    for (const RtfRun& r : runs) t += r.text;
    return t;
}

RtfDocument::RtfDocument() : d(std::make_unique<Data>()) {}
RtfDocument::~RtfDocument() = default;
// A copy builds a Data of its own from the other's, so the two documents hold separate paragraph
// vectors.
RtfDocument::RtfDocument(const RtfDocument& o) : d(std::make_unique<Data>(*o.d)) {}
RtfDocument& RtfDocument::operator=(const RtfDocument& o) {
    if (this != &o) *d = *o.d;
    return *this;
}
// A moved-from document gets a fresh, empty Data, so its accessors stay usable. Move assignment
// swaps instead, which leaves the target's old content in the source.
RtfDocument::RtfDocument(RtfDocument&& o) noexcept : d(std::move(o.d)) { o.d = std::make_unique<Data>(); }
RtfDocument& RtfDocument::operator=(RtfDocument&& o) noexcept {
    std::swap(d, o.d);
    return *this;
}

// The BOM and blanks are sliced off before rtf::read, because read expects the bytes to begin with
// "{\rtf".
RtfDocument RtfDocument::fromRtf(QByteArrayView bytes) {
    const qsizetype start = skipBlanks(bytes);
    // Bytes that are not RTF are decoded with decodeText, as text files are, and then split into
    // lines.
    if (!startsWithRtf(bytes, start)) return fromPlainText(decodeText(bytes));
    RtfDocument doc;
    rtf::read(bytes.sliced(start), *doc.d);
    return doc;
}

RtfDocument RtfDocument::fromPlainText(const QString& text) {
    RtfDocument doc;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // Each line becomes one paragraph; an empty line gives a paragraph with no runs, not a run
    // with empty text.
    const auto addLine = [&](qsizetype end) {
        RtfParagraph p;
        QString line = text.mid(start, end - start).remove(QChar(0));  // NUL is no text
        if (!line.isEmpty()) p.runs.push_back(RtfRun{std::move(line), {}});
        doc.d->paragraphs.push_back(std::move(p));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        addLine(i);
        // CR LF counts as one line end, while a lone CR or LF ends a line on its own; "a\r\rb"
        // gives three paragraphs.
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    // When the text ends with a line end, start equals n, so no extra paragraph is added and
    // lastEnded stays true. "a\nb" gives two paragraphs with lastEnded false.
    if (start < n) {
        addLine(n);
        doc.d->lastEnded = false;
        // A last line without its end that holds nothing (only NUL) is no paragraph: no RTF could
        // carry it.
        if (doc.d->paragraphs.back().runs.empty()) {
            doc.d->paragraphs.pop_back();
            doc.d->lastEnded = true;
        }
    }
    return doc;
}

// If the file cannot be opened, the document is left unchanged; otherwise it is replaced as a
// whole by move assignment.
bool RtfDocument::load(const QString& path, bool asRtf) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    *this = asRtf ? fromRtf(bytes) : fromPlainText(decodeText(bytes));
    return true;
}

bool RtfDocument::savePlainText(const QString& path) const { return writeText(path, plainText()); }

int RtfDocument::paragraphCount() const { return static_cast<int>(d->paragraphs.size()); }

// The first pass sizes the buffer: each run's length plus two, and two more per paragraph for CR
// LF.
QString RtfDocument::plainText() const {
    qsizetype size = 0;
    for (const RtfParagraph& p : d->paragraphs)
        for (const RtfRun& r : p.runs) size += r.text.size() + 2;
    QString out;
    out.reserve(size + 2 * qsizetype(d->paragraphs.size()));
    const std::size_t n = d->paragraphs.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (const RtfRun& r : d->paragraphs[i].runs) out += r.text;
        // CR LF goes after every paragraph but the last, and after the last as well when lastEnded
        // is set; an empty document gives an empty string.
        if (i + 1 < n || d->lastEnded) out += QStringLiteral("\r\n");
    }
    return out;
}

QString RtfDocument::paragraphText(int index) const {
    // An index out of range gives an empty string here and a static empty paragraph in
    // paragraph(), so callers need not check paragraphCount first.
    if (index < 0 || index >= paragraphCount()) return {};
    return d->paragraphs[index].text();
}

QByteArray RtfDocument::toRtf() const { return rtf::write(*d, 0, paragraphCount()); }

QByteArray RtfDocument::rangeToRtf(int first, int count) const { return rtf::write(*d, first, count); }

const std::vector<RtfFont>& RtfDocument::fonts() const { return d->fonts; }

const RtfParagraph& RtfDocument::paragraph(int index) const {
    static const RtfParagraph kEmpty;
    if (index < 0 || index >= paragraphCount()) return kEmpty;
    return d->paragraphs[index];
}

int RtfDocument::codePage() const { return d->codePage; }
int RtfDocument::defaultFont() const { return d->defaultFont; }
bool RtfDocument::lastParagraphEnded() const { return d->lastEnded; }

// Names match case-insensitively, so "arial" finds an "Arial" entry. A new font takes the number
// one past the last entry's number and charset 0, and the first font added also becomes the
// default.
int RtfDocument::fontIndex(const QString& name) {
    for (std::size_t i = 0; i < d->fonts.size(); ++i)
        if (d->fonts[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    RtfFont f;
    f.number = d->fonts.empty() ? 0 : d->fonts.back().number + 1;
    f.name = name;
    f.charset = 0;
    if (d->fonts.empty()) d->defaultFont = 0;
    d->fonts.push_back(f);
    return static_cast<int>(d->fonts.size()) - 1;
}

void RtfDocument::appendParagraph(RtfParagraph paragraph) { d->paragraphs.push_back(std::move(paragraph)); }

void RtfDocument::setLastParagraphEnded(bool ended) {
    d->lastEnded = ended;
    // An empty paragraph without its end cannot be written; it is left out.
    if (!ended && !d->paragraphs.empty() && d->paragraphs.back().text().isEmpty()) {
        d->paragraphs.pop_back();
        // The paragraph that is now last was ended, so lastEnded goes back to true.
        d->lastEnded = true;
    }
}

bool looksLikeRtf(QByteArrayView bytes) { return startsWithRtf(bytes, skipBlanks(bytes)); }

bool looksLikeRtf(QStringView text) { return startsWithRtf(text, skipBlanks(text)); }

QString shiftFontSizes(const QString& rtf, int k) { return shiftSizes<QString>(QStringView(rtf), k); }

QString shiftRtfFontSizes(const QString& rtf, int k) { return shiftSizes<QString>(QStringView(rtf), k); }

QByteArray shiftFontSizes(QByteArrayView rtf, int k) { return shiftSizes<QByteArray>(rtf, k); }

QByteArray rtfBytes(QStringView rtf) {
    QByteArray out;
    out.reserve(rtf.size());
    for (QChar c : rtf) {
        const char16_t u = c.unicode();
        if (u <= 0xFF) {
            out += static_cast<char>(u);
        } else {
            out += "\\u" + QByteArray::number(static_cast<std::int16_t>(u)) + '?';
        }
    }
    return out;
}

// Each byte becomes the character of the same value, so rtfString(rtfBytes(s)) gives s back when s
// has nothing above U+00FF.
QString rtfString(QByteArrayView bytes) { return QString::fromLatin1(bytes); }

}  // namespace kelvano
