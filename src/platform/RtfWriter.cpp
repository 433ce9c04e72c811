// Writes the model as RTF. Every run is a group that starts from "\plain" and names all of its
// formatting, the size always as "\fsN", so a page cut out of a document carries its own looks and
// the size step can shift every size word.

#include "platform/RtfCodePages.h"
#include "platform/RtfDocumentData.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <unordered_map>

namespace kelvano::rtf {

namespace {

class Writer {
public:
    Writer(const RtfDocument::Data& doc, int first, int last) : m_doc(doc), m_first(first), m_last(last) {}
    QByteArray run();

private:
    void collect();
    void header();
    void paragraph(const RtfParagraph& p, bool ended);
    void charFormat(const RtfCharFormat& f);
    void text(QStringView s, int codePage);
    void number(const char* word, int value);
    int colourIndex(quint32 c) const;

    const RtfDocument::Data& m_doc;
    const int m_first, m_last;
    QByteArray m_out;
    std::map<int, int> m_fonts;  // number -> index of the fonts used, in number order
    std::vector<quint32> m_colours;
    std::unordered_map<quint32, int> m_colourIndex;
    std::vector<int> m_codePages;  // per font index, cached
};

QByteArray Writer::run() {
    collect();
    qsizetype estimate = 256;
    for (int i = m_first; i < m_last; ++i)
        for (const RtfRun& r : m_doc.paragraphs[i].runs) estimate += r.text.size() + 40;
    m_out.reserve(estimate);
    header();
    for (int i = m_first; i < m_last; ++i)
        paragraph(m_doc.paragraphs[i], i + 1 < static_cast<int>(m_doc.paragraphs.size()) || m_doc.lastEnded);
    m_out += '}';
    return m_out;
}

void Writer::collect() {
    const auto useFont = [this](int f) {
        if (f >= 0 && f < static_cast<int>(m_doc.fonts.size())) m_fonts.emplace(m_doc.fonts[f].number, f);
    };
    const auto useColour = [this](quint32 c) {
        if (c != RtfCharFormat::Auto && m_colourIndex.emplace(c, m_colours.size() + 1).second)
            m_colours.push_back(c);
    };
    const auto use = [&](const RtfCharFormat& f) {
        useFont(f.font);
        useColour(f.color);
        useColour(f.highlight);
    };
    useFont(m_doc.defaultFont);
    for (int i = m_first; i < m_last; ++i) {
        const RtfParagraph& p = m_doc.paragraphs[i];
        use(p.endFormat);
        for (const RtfRun& r : p.runs) use(r.format);
    }
    m_codePages.assign(m_doc.fonts.size(), 0);
    for (const auto& [number, index] : m_fonts) m_codePages[index] = codePageOfFont(m_doc, index);
}

int Writer::colourIndex(quint32 c) const {
    const auto it = m_colourIndex.find(c);
    return it == m_colourIndex.end() ? 0 : it->second;
}

void Writer::number(const char* word, int value) {
    char buf[48];
    char* p = buf;
    *p++ = '\\';
    while (*word) *p++ = *word++;
    p = std::to_chars(p, buf + sizeof buf, value).ptr;
    m_out.append(buf, p - buf);
}

void Writer::header() {
    m_out += "{\\rtf1\\ansi";
    number("ansicpg", m_doc.codePage);
    if (m_doc.defaultFont >= 0) {
        number("deff", m_doc.fonts[m_doc.defaultFont].number);
    } else if (!m_fonts.empty()) {
        // No default font: name one the table lacks, or a reader takes font 0 for runs without a font.
        int unused = 0;
        while (m_fonts.count(unused)) ++unused;
        number("deff", unused);
    }
    if (!m_fonts.empty()) {
        m_out += "{\\fonttbl";
        for (const auto& [num, index] : m_fonts) {
            const RtfFont& f = m_doc.fonts[index];
            m_out += '{';
            number("f", num);
            if (!f.family.isEmpty()) m_out += '\\' + f.family;
            if (f.charset >= 0) number("fcharset", f.charset);
            if (f.codePage > 0) number("cpg", f.codePage);
            m_out += ' ';
            text(f.name, m_codePages[index]);
            m_out += ";}";
        }
        m_out += '}';
    }
    if (!m_colours.empty()) {
        m_out += "{\\colortbl;";
        for (quint32 c : m_colours) {
            number("red", qRed(c));
            number("green", qGreen(c));
            number("blue", qBlue(c));
            m_out += ';';
        }
        m_out += '}';
    }
    m_out += "\\uc1\n";
}

void Writer::charFormat(const RtfCharFormat& f) {
    m_out += "\\plain";
    if (f.font >= 0) number("f", m_doc.fonts[f.font].number);
    number("fs", f.size);
    if (f.bold) m_out += "\\b";
    if (f.italic) m_out += "\\i";
    if (f.underline) m_out += "\\ul";
    if (f.strike) m_out += "\\strike";
    if (f.vAlign == RtfCharFormat::Super) m_out += "\\super";
    if (f.vAlign == RtfCharFormat::Sub) m_out += "\\sub";
    if (f.color != RtfCharFormat::Auto) number("cf", colourIndex(f.color));
    if (f.highlight != RtfCharFormat::Auto) number("highlight", colourIndex(f.highlight));
}

void Writer::paragraph(const RtfParagraph& p, bool ended) {
    const RtfParaFormat& pf = p.format;
    m_out += "\\pard";
    static constexpr const char* kAlign[] = {"", "\\qc", "\\qr", "\\qj"};
    m_out += kAlign[pf.align];
    if (pf.leftIndent) number("li", pf.leftIndent);
    if (pf.rightIndent) number("ri", pf.rightIndent);
    if (pf.firstIndent) number("fi", pf.firstIndent);
    if (pf.spaceBefore) number("sb", pf.spaceBefore);
    if (pf.spaceAfter) number("sa", pf.spaceAfter);
    if (pf.rightToLeft) m_out += "\\rtlpar";
    charFormat(p.endFormat);
    m_out += ' ';
    for (const RtfRun& r : p.runs) {
        m_out += '{';
        charFormat(r.format);
        m_out += ' ';
        // A run without a font is read back in the default font, so its text goes in that one's code page.
        const int font = r.format.font >= 0 ? r.format.font : m_doc.defaultFont;
        text(r.text, font >= 0 ? m_codePages[font] : m_doc.codePage);
        m_out += '}';
    }
    if (ended) m_out += "\\par\n";
}

void Writer::text(QStringView s, int codePage) {
    // Written in place: no character takes more than "\\u-12345?".
    const qsizetype old = m_out.size();
    m_out.resize(old + s.size() * 9);
    char* p = m_out.data() + old;
    const auto put = [&p](const char* t) {
        while (*t) *p++ = *t++;
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c >= 0x20 && c < 0x7F) {  // DEL goes as a Unicode word: a double-byte page may not keep it
            if (c == '\\' || c == '{' || c == '}') *p++ = '\\';
            *p++ = static_cast<char>(c);
            continue;
        }
        switch (c) {
            case u'\t': put("\\tab "); continue;
            case u'\n': put("\\line "); continue;
            case u'\u00A0': put("\\~"); continue;
            case u'\u00AD': put("\\-"); continue;
            case u'\u2011': put("\\_"); continue;
            default: break;
        }
        const int b = encodeSingleByte(codePage, c);
        if (b >= 0x80) {
            static constexpr char kHex[] = "0123456789abcdef";
            put("\\'");
            *p++ = kHex[b >> 4];
            *p++ = kHex[b & 15];
        } else {
            // Readers that know "\\uN" skip the "?"; others show it in place of the character.
            put("\\u");
            p = std::to_chars(p, p + 6, static_cast<std::int16_t>(c)).ptr;
            *p++ = '?';
        }
    }
    m_out.resize(p - m_out.data());
}

}  // namespace

QByteArray write(const RtfDocument::Data& doc, int first, int count) {
    const int n = static_cast<int>(doc.paragraphs.size());
    first = std::clamp(first, 0, n);
    const int last = count < 0 ? first : static_cast<int>(std::min<qint64>(qint64(first) + count, n));
    return Writer(doc, first, last).run();
}

}  // namespace kelvano::rtf
