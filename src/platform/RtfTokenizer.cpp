/*
 * Splits the input into tokens with one cursor, m_pos, returning one token from each call to
 * next() until End. word() reads control words and the \bin data that may follow them. Tokens are
 * views into the input, so the input bytes must outlive every token taken from it.
 */
#include "platform/RtfTokenizer.h"

#include <algorithm>
#include <limits>

namespace kelvano::rtf {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Token Tokenizer::next() {
    const qsizetype n = m_in.size();
    while (m_pos < n) {
        const char c = m_in[m_pos];
        switch (c) {
            case '{': ++m_pos; return Token{Token::GroupOpen};
            case '}': ++m_pos; return Token{Token::GroupClose};
            case '\r':
            case '\n':
            // A text run also stops at these characters, so they never appear inside a Text token.
            case '\0': ++m_pos; continue;  // line ends of the source are no text
            case '\\': {
                // A lone backslash at the end of the input is dropped.
                if (m_pos + 1 >= n) {
                    ++m_pos;
                    continue;
                }
                const char s = m_in[m_pos + 1];
                // m_pos is still on the backslash here; word() steps past it.
                if (isLetter(s)) return word();
                m_pos += 2;
                if (s == '\'') {
                    int value = 0;
                    int digits = 0;
                    // Reads at most two hex digits, and one is enough: \'a followed by a byte that
                    // is not hex gives byte 10.
                    while (digits < 2 && m_pos < n) {
                        const int h = hexValue(m_in[m_pos]);
                        if (h < 0) break;
                        value = value * 16 + h;
                        ++digits;
                        ++m_pos;
                    }
                    // A \' with no hex digit after it yields no token; both of its characters have
                    // been consumed.
                    if (digits == 0) continue;
                    Token t{Token::HexByte};
                    t.byte = static_cast<unsigned char>(value);
                    return t;
                }
                if (s == '\r' || s == '\n') {  // a backslash before a line end is a paragraph end
                    Token t{Token::Word};
                    t.text = QByteArrayView("par", 3);
                    return t;
                }
                // Any other character, including a blank or a non-ASCII byte, becomes a Symbol, as
                // in \~ or \{.
                Token t{Token::Symbol};
                t.symbol = s;
                return t;
            }
            default: {
                const qsizetype start = m_pos;
                while (m_pos < n) {
                    const char d = m_in[m_pos];
                    if (d == '{' || d == '}' || d == '\\' || d == '\r' || d == '\n' || d == '\0') break;
                    ++m_pos;
                }
                Token t{Token::Text};
                t.text = m_in.sliced(start, m_pos - start);
                return t;
            }
        }
    }
    return Token{Token::End};
}

Token Tokenizer::word() {
    const qsizetype n = m_in.size();
    const qsizetype start = ++m_pos;  // past the backslash
    while (m_pos < n && isLetter(m_in[m_pos])) ++m_pos;
    Token t{Token::Word};
    // A longer "word" is no word of the language; it is read over and matches nothing.
    t.text = m_in.sliced(start, std::min<qsizetype>(m_pos - start, kMaxWordLength + 1));
    bool negative = false;
    // A minus counts as a sign only when a digit follows it; otherwise it is left for the next
    // token as text.
    if (m_pos + 1 < n && m_in[m_pos] == '-' && isDigit(m_in[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    if (m_pos < n && isDigit(m_in[m_pos])) {
        std::int64_t value = 0;
        constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
        while (m_pos < n && isDigit(m_in[m_pos])) {
            // Digits past the limit are consumed but no longer added, so value cannot overflow; it
            // is then capped, so \fs99999999999 gives 2147483647.
            if (value <= limit) value = value * 10 + (m_in[m_pos] - '0');
            ++m_pos;
        }
        if (value > limit) value = limit;
        t.param = static_cast<std::int32_t>(negative ? -value : value);
        t.hasParam = true;
    }
    // One blank after the word is its delimiter and is eaten; a second blank stays as text.
    if (m_pos < n && m_in[m_pos] == ' ') ++m_pos;
    if (t.text == QByteArrayView("bin") && t.hasParam) {
        // \binN takes the next N raw bytes as they are, cut at the end of the input; a negative N
        // takes none.
        const qsizetype len = std::clamp<qsizetype>(t.param, 0, n - m_pos);
        t.kind = Token::Binary;
        t.text = m_in.sliced(m_pos, len);
        m_pos += len;
    }
    return t;
}

}  // namespace kelvano::rtf
