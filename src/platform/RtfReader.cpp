// Reads RTF into the document model. Damaged input is read as far as it goes: a missing closing
// brace ends the document at the end of the bytes, text after the root group is ignored (as other
// readers do), unknown words are read over and their text shown unless "\*" marks the group.

#include "platform/RtfCodePages.h"
#include "platform/RtfDocumentData.h"
#include "platform/RtfKeywords.h"
#include "platform/RtfTokenizer.h"

#include <QHash>

#include <algorithm>

namespace kelvano::rtf {

namespace {

// Nesting deeper than this is counted in m_overflow instead of saved, which keeps the stack
// bounded on damaged input.
constexpr int kMaxDepth = 512;
// Both the colour table and the font table stop growing at this count; further entries are read
// but dropped.
constexpr int kMaxTableEntries = 4096;
// Font names are cut at this many UTF-16 units.
constexpr int kMaxFontName = 256;
constexpr int kMaxIndent = 31680;  // 22 inches in twips
// \fsN is clamped to 2..3276 half points.
constexpr int kMinSize = 2;        // half points
constexpr int kMaxSize = 3276;

// Dest says where text goes: into runs, nowhere, into the open font entry's name, or into the
// colour table, where only ';' counts.
enum class Dest : std::uint8_t { Text, Skip, FontTable, ColorTable };
// A skipped destination that gives back text at one inner word (an object's result, a "\upr"'s
// Unicode twin).
enum class Resume : std::uint8_t { None, AtResult, AtUd };

// Character state as the source gives it: font is the \fN number and the colours are colour-table
// indexes. resolve() turns this into an RtfCharFormat.
struct CharState {
    int font = -1;  // \fN as numbered, -1: the default font
    int size = 24;
    bool bold = false, italic = false, underline = false, strike = false, hidden = false;
    RtfCharFormat::VAlign vAlign = RtfCharFormat::Baseline;
    int color = 0, highlight = 0;
    bool operator==(const CharState&) const = default;
};

struct State {
    Dest dest = Dest::Text;
    Resume resume = Resume::None;
    int uc = 1;
    CharState chr;
    RtfParaFormat para;
};

int clampIndent(int v) { return std::clamp(v, -kMaxIndent, kMaxIndent); }

class Reader {
public:
    // The reader writes into the given Data as it goes and expects an empty model.
    explicit Reader(RtfDocument::Data& doc) : m_doc(doc) {}
    void run(QByteArrayView bytes);

private:
    void push();
    void pop();
    void word(const Token& t, bool starred);
    void symbol(char c);
    void bytes(QByteArrayView b);
    void byte(unsigned char b);
    void flushBytes();
    void unicode(int value);
    void put(char16_t c);
    void put(QStringView s) { putText(s); }
    void put(QLatin1StringView s) { putText(s); }
    template <typename Chars>
    void putText(Chars s);
    void endParagraph();
    void endFontEntry();
    int fontIndexOf(int number) const;
    int currentCodePage();
    RtfCharFormat resolve(const CharState& c) const;

    RtfDocument::Data& m_doc;
    std::vector<State> m_stack;
    State m_st;
    int m_overflow = 0;    // groups beyond kMaxDepth, read with the state of the deepest one
    int m_skipChars = 0;   // fallback characters still to skip after "\uN"
    // Set by "\*" and cleared by the next token, so it marks only the word right after it.
    bool m_starred = false;
    char16_t m_highSurrogate = 0;
    QByteArray m_multiBytes;  // bytes of a double-byte code page waiting to be decoded together
    // The code page in which m_multiBytes were gathered; a change of page flushes the pending
    // bytes first.
    int m_multiCodePage = 0;

    // Maps a font's \fN number to its index in m_doc.fonts.
    QHash<int, int> m_fontByNumber;
    // The \deffN number; it becomes an index only at the end of run(), once the font table is
    // known.
    int m_deff = 0;
    std::vector<quint32> m_colors;
    // True once \red, \green or \blue was seen for the entry; a ';' with none of them gives the
    // automatic colour.
    bool m_colorSet = false;
    int m_red = 0, m_green = 0, m_blue = 0;

    bool m_fontActive = false;
    RtfFont m_font;

    RtfParagraph m_par;
    // m_lastChr and m_lastFormat cache the last resolve(). m_lastValid is cleared whenever the
    // font or colour tables change, because that changes what a state resolves to.
    CharState m_lastChr;
    RtfCharFormat m_lastFormat;
    bool m_lastValid = false;
    // -2 means nothing is cached; -3 stands for the font entry being read.
    int m_cpFont = -2;  // cache of currentCodePage()
    int m_cp = 1252;
};

void Reader::run(QByteArrayView input) {
    Tokenizer tokens(input);
    // The bytes begin with "{\rtf": the first brace opens the root group, whose end ends the document.
    if (tokens.next().kind != Token::GroupOpen) return;
    // depth counts braces apart from the saved-state stack, which stops at kMaxDepth, so the
    // root's closing brace is still found however deep the input goes.
    int depth = 1;
    for (Token t = tokens.next(); t.kind != Token::End; t = tokens.next()) {
        // Pending double-byte bytes are decoded before any token that is neither text nor \'hh.
        // This way a lead byte from "\'81" and a trail byte in the text after it still decode as
        // one character.
        if (t.kind != Token::HexByte && t.kind != Token::Text && !m_multiBytes.isEmpty()) flushBytes();
        if (t.kind == Token::GroupOpen || t.kind == Token::GroupClose) {
            m_skipChars = 0;
            m_starred = false;
            if (t.kind == Token::GroupOpen) {
                ++depth;
                push();
            } else {
                // The brace that closes the root group ends reading; anything after it is ignored.
                if (--depth == 0) break;
                pop();
            }
            continue;
        }
        const bool starred = m_starred;
        m_starred = false;
        if (t.kind == Token::Text) {
            QByteArrayView text = t.text;
            if (m_skipChars > 0) {
                const qsizetype n = std::min<qsizetype>(m_skipChars, text.size());
                m_skipChars -= static_cast<int>(n);
                text = text.sliced(n);
            }
            if (!text.isEmpty()) bytes(text);
            continue;
        }
        if (m_skipChars > 0) {  // a fallback character of "\uN"
            --m_skipChars;
            continue;
        }
        switch (t.kind) {
            case Token::Word: word(t, starred); break;
            case Token::Symbol: symbol(t.symbol); break;
            case Token::HexByte: byte(t.byte); break;
            default: break;  // "\binN" data is never text
        }
    }
    // At the end, pending bytes and a lone high surrogate become text and an open font entry is
    // stored. A last paragraph with text but no \par is kept, with lastEnded false.
    flushBytes();
    if (m_highSurrogate) {
        m_highSurrogate = 0;
        put(QChar::ReplacementCharacter);
    }
    if (m_fontActive) endFontEntry();
    if (!m_par.runs.empty()) {
        m_par.format = m_st.para;
        m_par.endFormat = resolve(m_st.chr);
        m_doc.paragraphs.push_back(std::move(m_par));
        m_doc.lastEnded = false;
    }
    // \deffN becomes a font index only now, after all entries are stored; it is -1 when no font
    // has that number.
    m_doc.defaultFont = fontIndexOf(m_deff);
}

void Reader::push() {
    // Past kMaxDepth a group is only counted, and pop() uncounts it. Those groups run with the
    // deepest saved state, and their changes last until that saved group ends.
    if (m_stack.size() >= kMaxDepth) {
        ++m_overflow;
        return;
    }
    m_stack.push_back(m_st);
}

void Reader::pop() {
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    // An unmatched "}" with nothing saved is ignored.
    if (m_stack.empty()) return;
    // A font entry whose group closes without ';' is still stored.
    if (m_st.dest == Dest::FontTable && m_fontActive) endFontEntry();
    m_st = m_stack.back();
    m_stack.pop_back();
}

void Reader::word(const Token& t, bool starred) {
    const std::optional<Kw> found = findKeyword(t.text);
    if (!found) {
        // "\*" before a word we do not know: the whole group is to be ignored.
        if (starred) m_st.dest = Dest::Skip;
        return;
    }
    const Kw kw = *found;
    const int p = t.param;
    // A word without a number, or with a non-zero number, turns a flag on: "\b" and "\b1" set
    // bold, and "\b0" clears it.
    const bool on = !t.hasParam || p != 0;
    if (starred && kw != Kw::Ud && kw != Kw::FldInst) {
        m_st.dest = Dest::Skip;
        return;
    }
    if (m_st.dest == Dest::Skip) {
        if ((kw == Kw::Result && m_st.resume == Resume::AtResult) ||
            (kw == Kw::Ud && m_st.resume == Resume::AtUd)) {
            m_st.dest = Dest::Text;
            m_st.resume = Resume::None;
        }
        if (kw == Kw::Uc) m_st.uc = std::clamp(p, 0, 255);
        if (kw == Kw::U) m_skipChars = m_st.uc;
        return;
    }
    if (m_st.dest == Dest::FontTable) {
        switch (kw) {
            // A new \fN closes the entry before it, so a table written without ';' still gives one
            // entry per font.
            case Kw::Font:
                if (m_fontActive) endFontEntry();
                m_fontActive = true;
                m_font = RtfFont{};
                m_font.number = p;
                return;
            case Kw::FCharset: m_font.charset = p; return;
            case Kw::Cpg: m_font.codePage = p; return;
            case Kw::FamNil: case Kw::FamRoman: case Kw::FamSwiss: case Kw::FamModern:
            case Kw::FamScript: case Kw::FamDecor: case Kw::FamTech: case Kw::FamBidi:
                // The family word is kept by its own letters, e.g. "fswiss".
                m_font.family = t.text.toByteArray();
                return;
            case Kw::U:
                if (m_fontActive && m_font.name.size() < kMaxFontName) m_font.name += QChar(char16_t(p));
                m_skipChars = m_st.uc;
                return;
            case Kw::Uc: m_st.uc = std::clamp(p, 0, 255); return;
            case Kw::Skip: m_st.dest = Dest::Skip; return;
            // Other words inside the font table, character formatting included, are ignored.
            default: return;
        }
    }
    if (m_st.dest == Dest::ColorTable) {
        switch (kw) {
            // Each component is clamped to 0..255; the colour is stored only when a ';' arrives in
            // bytes().
            case Kw::Red: m_red = std::clamp(p, 0, 255); break;
            case Kw::Green: m_green = std::clamp(p, 0, 255); break;
            case Kw::Blue: m_blue = std::clamp(p, 0, 255); break;
            case Kw::Skip: m_st.dest = Dest::Skip; return;
            default: return;
        }
        m_colorSet = true;
        return;
    }
    CharState& c = m_st.chr;
    RtfParaFormat& pf = m_st.para;
    switch (kw) {
        // The header charset words set the document page, which codePageOfFont falls back to for
        // fonts with no page of their own.
        case Kw::Ansi: m_doc.codePage = 1252; break;
        case Kw::Mac: m_doc.codePage = 10000; break;
        case Kw::Pc: m_doc.codePage = 437; break;
        case Kw::Pca: m_doc.codePage = 850; break;
        case Kw::AnsiCpg:
            // An unknown \ansicpgN keeps the earlier page. The cache is reset either way, so the
            // next text looks its page up again.
            if (isKnownCodePage(p)) m_doc.codePage = p;
            m_cpFont = -2;
            break;
        case Kw::Deff: m_deff = p; break;
        case Kw::FontTable: m_st.dest = Dest::FontTable; break;
        // The colour table starts afresh, and the resolve cache is dropped because colour indexes
        // now mean other colours.
        case Kw::ColorTable:
            m_st.dest = Dest::ColorTable;
            m_colors.clear();
            m_colorSet = false;
            m_red = m_green = m_blue = 0;
            m_lastValid = false;
            break;
        // In text, \fN only records the number; resolve() and currentCodePage() map it to a table
        // entry.
        case Kw::Font: c.font = p; break;
        case Kw::Skip:
        // Field instructions are skipped, while the \fldrslt group beside them is read as ordinary
        // text.
        case Kw::FldInst: m_st.dest = Dest::Skip; break;
        // An object's data is skipped up to its \result word, whose group is read as text.
        case Kw::Object:
            m_st.dest = Dest::Skip;
            m_st.resume = Resume::AtResult;
            break;
        case Kw::Upr:
            m_st.dest = Dest::Skip;
            m_st.resume = Resume::AtUd;
            break;
        // \plain restores the default character state; font -1 then means the \deffN font.
        case Kw::Plain: c = CharState{}; break;
        case Kw::Bold: c.bold = on; break;
        case Kw::Italic: c.italic = on; break;
        case Kw::Underline: c.underline = on; break;
        case Kw::UnderlineNone: c.underline = false; break;
        case Kw::Strike: c.strike = on; break;
        case Kw::Hidden: c.hidden = on; break;
        // \fs without a number goes back to 24 half points, and numbers are clamped, so "\fs0"
        // gives 2.
        case Kw::FontSize: c.size = t.hasParam ? std::clamp(p, kMinSize, kMaxSize) : 24; break;
        // Colour numbers stay indexes until resolve(); index 0, or one outside the table, gives
        // Auto.
        case Kw::Color: c.color = p; break;
        case Kw::Highlight: c.highlight = p; break;
        case Kw::Super: c.vAlign = RtfCharFormat::Super; break;
        case Kw::Sub: c.vAlign = RtfCharFormat::Sub; break;
        case Kw::NoSuperSub: c.vAlign = RtfCharFormat::Baseline; break;
        case Kw::Up: c.vAlign = on ? RtfCharFormat::Super : RtfCharFormat::Baseline; break;
        case Kw::Dn: c.vAlign = on ? RtfCharFormat::Sub : RtfCharFormat::Baseline; break;
        case Kw::Uc: m_st.uc = std::clamp(p, 0, 255); break;
        case Kw::U:
            // Negative values are the signed 16-bit form: -3 becomes 65533, that is U+FFFD.
            unicode(p < 0 ? p + 65536 : p);
            // The count is set after the character is put, so the next uc text bytes or tokens are
            // dropped as its fallback.
            m_skipChars = m_st.uc;
            break;
        case Kw::Pard: pf = RtfParaFormat{}; break;
        case Kw::Ql: pf.align = RtfParaFormat::Left; break;
        case Kw::Qc: pf.align = RtfParaFormat::Center; break;
        case Kw::Qr: pf.align = RtfParaFormat::Right; break;
        case Kw::Qj: pf.align = RtfParaFormat::Justify; break;
        case Kw::Li: pf.leftIndent = clampIndent(p); break;
        case Kw::Ri: pf.rightIndent = clampIndent(p); break;
        case Kw::Fi: pf.firstIndent = clampIndent(p); break;
        case Kw::Sb: pf.spaceBefore = clampIndent(p); break;
        case Kw::Sa: pf.spaceAfter = clampIndent(p); break;
        case Kw::RtlPar: pf.rightToLeft = true; break;
        case Kw::LtrPar: pf.rightToLeft = false; break;
        case Kw::Par:
        // A table cell ends a paragraph just as \par does, so each cell becomes a paragraph of its
        // own.
        case Kw::Cell: endParagraph(); break;
        case Kw::Sect:
        case Kw::Page:
            // A break after a paragraph end makes no empty paragraph of its own.
            if (!m_par.runs.empty()) endParagraph();
            break;
        // \row adds nothing, because the last cell's \cell has already ended its paragraph.
        case Kw::Row: break;
        // \line stays inside the paragraph as LF.
        case Kw::Line: put(u'\n'); break;
        case Kw::Tab: put(u'\t'); break;
        case Kw::EmDash: put(u'\u2014'); break;
        case Kw::EnDash: put(u'\u2013'); break;
        case Kw::EmSpace: put(u'\u2003'); break;
        case Kw::EnSpace: put(u'\u2002'); break;
        case Kw::QmSpace: put(u'\u2005'); break;
        case Kw::Bullet: put(u'\u2022'); break;
        case Kw::LQuote: put(u'\u2018'); break;
        case Kw::RQuote: put(u'\u2019'); break;
        case Kw::LDblQuote: put(u'\u201C'); break;
        case Kw::RDblQuote: put(u'\u201D'); break;
        case Kw::Zwj: put(u'\u200D'); break;
        case Kw::Zwnj: put(u'\u200C'); break;
        case Kw::LtrMark: put(u'\u200E'); break;
        case Kw::RtlMark: put(u'\u200F'); break;
        default: break;
    }
}

// Escaped '\', '{' and '}' go through bytes(), so they follow the same destination rules as
// literal text.
void Reader::symbol(char s) {
    switch (s) {
        case '*': m_starred = true; return;  // for the next token only
        case '\\': bytes(QByteArrayView("\\", 1)); return;
        case '{': bytes(QByteArrayView("{", 1)); return;
        case '}': bytes(QByteArrayView("}", 1)); return;
        // \~, \- and \_ map to a no-break space, a soft hyphen and a non-breaking hyphen.
        case '~': put(u'\u00A0'); return;
        case '-': put(u'\u00AD'); return;
        case '_': put(u'\u2011'); return;
        default: return;  // "\|", "\:" and unknown symbols show nothing
    }
}

int Reader::fontIndexOf(int number) const { return m_fontByNumber.value(number, -1); }

// The code page comes from the current font, or from the \deffN font when none is set; -3 marks
// the font table itself. The result is cached by font number, so text in one font looks its page
// up once.
int Reader::currentCodePage() {
    const int number = m_st.dest == Dest::FontTable ? -3 : (m_st.chr.font >= 0 ? m_st.chr.font : m_deff);
    if (number == m_cpFont) return m_cp;
    m_cpFont = number;
    if (number == -3) {
        // A font's name is written in the font's own code page.
        RtfDocument::Data probe;
        probe.codePage = m_doc.codePage;
        probe.fonts.push_back(m_font);
        m_cp = codePageOfFont(probe, 0);
        m_cpFont = -2;  // the entry may still change its charset
    } else {
        int index = fontIndexOf(number);
        // A number with no entry falls back to the \deffN font, and after that to the document
        // page.
        if (index < 0) index = fontIndexOf(m_deff);
        m_cp = codePageOfFont(m_doc, index);
    }
    return m_cp;
}

void Reader::bytes(QByteArrayView b) {
    if (m_st.dest == Dest::Skip) return;
    if (m_st.dest == Dest::ColorTable) {
        // In the colour table only ';' matters: each one closes an entry, so
        // "\colortbl;\red255\green0\blue0;" gives Auto, then red.
        for (char ch : b) {
            if (ch != ';') continue;
            if (m_colors.size() < kMaxTableEntries)
                m_colors.push_back(m_colorSet ? qRgb(m_red, m_green, m_blue) : RtfCharFormat::Auto);
            m_colorSet = false;
            m_red = m_green = m_blue = 0;
            m_lastValid = false;
        }
        return;
    }
    // Hidden text (\v) is dropped before decoding, but only in text; the font table still reads
    // it.
    if (m_st.dest == Dest::Text && m_st.chr.hidden) return;
    const int cp = currentCodePage();
    if (isDoubleByte(cp)) {
        // Every byte goes through the converter, ASCII too: trail bytes may lie in the ASCII range
        // (never as low as ';').
        for (char ch : b) {
            // A ';' ends a font entry even in a double-byte page, once the name's bytes so far are
            // decoded.
            if (ch == ';' && m_st.dest == Dest::FontTable) {
                flushBytes();
                endFontEntry();
            } else {
                byte(static_cast<unsigned char>(ch));
            }
        }
        return;
    }
    // Plain ASCII goes through in one piece; other bytes through the code page.
    qsizetype start = 0;
    for (qsizetype i = 0; i < b.size(); ++i) {
        const auto ch = static_cast<unsigned char>(b[i]);
        // Printable ASCII other than ';' is gathered and put as one Latin-1 slice. Control bytes,
        // ';' and bytes from 0x80 up are handled one at a time.
        if (ch >= 0x20 && ch < 0x80 && ch != ';') continue;
        if (i > start) put(QLatin1StringView(b.sliced(start, i - start)));
        start = i + 1;
        // A ';' in the font table closes the entry; an entry begun without \fN takes the table
        // size as its number.
        if (ch == ';' && m_st.dest == Dest::FontTable) {
            if (!m_fontActive) {
                m_fontActive = true;
                m_font.number = static_cast<int>(m_doc.fonts.size());
            }
            endFontEntry();
        } else {
            // byte() drops control bytes other than tab, and in text a ';' is put as an ordinary
            // character.
            byte(ch);
        }
    }
    if (start < b.size()) put(QLatin1StringView(b.sliced(start)));
}

void Reader::byte(unsigned char b) {
    if (m_st.dest == Dest::Skip || m_st.dest == Dest::ColorTable) return;
    if (m_st.dest == Dest::Text && m_st.chr.hidden) return;
    const int cp = currentCodePage();
    if (isDoubleByte(cp)) {
        // Bytes of a different double-byte page are decoded apart from those already pending.
        if (!m_multiBytes.isEmpty() && m_multiCodePage != cp) flushBytes();
        // Control bytes other than tab are dropped, as RTF does not treat CR and LF in its source
        // as text.
        if (b < 0x20 && b != '\t') return;
        m_multiBytes.append(static_cast<char>(b));
        m_multiCodePage = cp;
        return;
    }
    if (!m_multiBytes.isEmpty()) flushBytes();
    if (b < 0x80) {
        if (b == '\t') put(u'\t');
        else if (b >= 0x20) put(char16_t(b));
        return;
    }
    const char16_t* table = singleByteTable(cp);
    // For a page with no table, a high byte is taken as Latin-1, so 0xE9 gives U+00E9.
    put(table ? table[b - 0x80] : char16_t(b));
}

void Reader::flushBytes() {
    if (m_multiBytes.isEmpty()) return;
    // The buffer is moved out and cleared before put(), so the pending bytes are decoded only
    // once.
    const QByteArray pending = std::move(m_multiBytes);
    m_multiBytes.clear();
    put(decodeDoubleByte(m_multiCodePage, pending));
}

void Reader::unicode(int value) {
    if (value <= 0 || value > 0xFFFF) return;
    const auto c = static_cast<char16_t>(value);
    // Two high halves in a row give U+FFFD for the first, and the second waits.
    if (QChar::isHighSurrogate(c)) {
        if (m_highSurrogate) put(QChar::ReplacementCharacter);
        m_highSurrogate = c;
        return;
    }
    if (QChar::isLowSurrogate(c)) {
        if (m_highSurrogate) {
            const char16_t pair[2] = {m_highSurrogate, c};
            m_highSurrogate = 0;
            // The pair is put as one string, so both halves land in the same run.
            put(QStringView(pair, 2));
        } else {
            put(QChar::ReplacementCharacter);
        }
        return;
    }
    // A line end given as a character is a line break: paragraphs end only at words.
    put(c == u'\r' ? u'\n' : c);
}

void Reader::put(char16_t c) { put(QStringView(&c, 1)); }

template <typename Chars>
void Reader::putText(Chars s) {
    if (s.isEmpty()) return;
    // A pending high surrogate that is not followed by a two-unit string starting with a high
    // surrogate is given up as U+FFFD ahead of the new text.
    if (m_highSurrogate && !(s.size() == 2 && QChar(s[0]).isHighSurrogate())) {
        m_highSurrogate = 0;
        put(QChar::ReplacementCharacter);
    }
    switch (m_st.dest) {
        case Dest::Skip:
        case Dest::ColorTable: return;
        case Dest::FontTable:
            // Text in the font table with no \fN before it opens an entry numbered by its table
            // position.
            if (!m_fontActive) {
                m_fontActive = true;
                m_font = RtfFont{};
                m_font.number = static_cast<int>(m_doc.fonts.size());
            }
            // The name is capped at kMaxFontName units, and text beyond that is cut off.
            if (m_font.name.size() < kMaxFontName) m_font.name += s.left(kMaxFontName - m_font.name.size());
            return;
        case Dest::Text: break;
    }
    if (m_st.chr.hidden) return;
    // resolve() runs only when the character state differs from the last one.
    if (!m_lastValid || !(m_st.chr == m_lastChr)) {
        m_lastChr = m_st.chr;
        m_lastFormat = resolve(m_st.chr);
        m_lastValid = true;
    }
    // Text joins the last run when the resolved formats match. So "\f0" and the default font with
    // \deff0 share one run, because both resolve to the same index.
    if (!m_par.runs.empty() && m_par.runs.back().format == m_lastFormat) {
        m_par.runs.back().text += s;
    } else {
        m_par.runs.push_back(RtfRun{QString().append(s), m_lastFormat});
    }
}

void Reader::endParagraph() {
    // Outside text, for instance a \par inside a skipped group, no paragraph ends.
    if (m_st.dest != Dest::Text) return;
    // The paragraph takes the paragraph format in force at its \par, not at its start, and takes
    // the mark's character format for its empty-line height.
    m_par.format = m_st.para;
    m_par.endFormat = resolve(m_st.chr);
    m_doc.paragraphs.push_back(std::move(m_par));
    m_par = RtfParagraph{};
}

void Reader::endFontEntry() {
    m_fontActive = false;
    // Past kMaxTableEntries the entry is dropped, but m_fontActive is still cleared.
    if (static_cast<int>(m_doc.fonts.size()) >= kMaxTableEntries) return;
    m_font.name = m_font.name.trimmed();
    const auto it = m_fontByNumber.constFind(m_font.number);
    // A repeated \fN number replaces the earlier entry in place and keeps its index.
    if (it != m_fontByNumber.cend()) {
        m_doc.fonts[*it] = m_font;
    } else {
        m_fontByNumber.insert(m_font.number, static_cast<int>(m_doc.fonts.size()));
        m_doc.fonts.push_back(m_font);
    }
    m_font = RtfFont{};
    // Both caches are reset, because the new entry can change what a font number resolves to.
    m_cpFont = -2;
    m_lastValid = false;
}

RtfCharFormat Reader::resolve(const CharState& c) const {
    RtfCharFormat f;
    // A number with no entry falls back to the \deffN font; when that is missing too, font stays
    // -1.
    f.font = fontIndexOf(c.font >= 0 ? c.font : m_deff);
    if (f.font < 0 && c.font >= 0) f.font = fontIndexOf(m_deff);
    f.size = c.size;
    f.bold = c.bold;
    f.italic = c.italic;
    f.underline = c.underline;
    f.strike = c.strike;
    f.vAlign = c.vAlign;
    const auto colour = [this](int i) {
        return i >= 0 && i < static_cast<int>(m_colors.size()) ? m_colors[i] : RtfCharFormat::Auto;
    };
    f.color = colour(c.color);
    f.highlight = colour(c.highlight);
    return f;
}

}  // namespace

// A known \cpgN comes first, then the page of \fcharsetN, then the document page. An index of -1,
// or one outside the table, goes straight to the document page.
int codePageOfFont(const RtfDocument::Data& doc, int font) {
    if (font >= 0 && font < static_cast<int>(doc.fonts.size())) {
        const RtfFont& f = doc.fonts[font];
        if (f.codePage > 0 && isKnownCodePage(f.codePage)) return f.codePage;
        const int cp = codePageOfCharset(f.charset);
        if (cp > 0) return cp;
    }
    return doc.codePage;
}

// Reader holds all parse state, so each call starts afresh.
void read(QByteArrayView bytes, RtfDocument::Data& doc) {
    Reader reader(doc);
    reader.run(bytes);
}

}  // namespace kelvano::rtf
