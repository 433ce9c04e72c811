#pragma once
// Splits RTF bytes into tokens: group braces, control words (letters, optional signed number, one
// blank eaten as delimiter), control symbols, "\'hh" bytes, "\binN" data and runs of text.

#include <QByteArrayView>

#include <cstdint>

namespace kelvano::rtf {

struct Token {
    enum Kind : std::uint8_t { End, GroupOpen, GroupClose, Word, Symbol, HexByte, Text, Binary };
    Token() = default;
    explicit Token(Kind k) : kind(k) {}
    Kind kind = End;
    QByteArrayView text;  // Word: its letters (never more than kMaxWordLength); Text and Binary: the bytes
    std::int32_t param = 0;
    bool hasParam = false;
    char symbol = 0;         // Symbol: the character after the backslash
    unsigned char byte = 0;  // HexByte
};

class Tokenizer {
public:
    static constexpr int kMaxWordLength = 32;
    explicit Tokenizer(QByteArrayView input) : m_in(input) {}
    Token next();
    qsizetype position() const { return m_pos; }

private:
    Token word();
    QByteArrayView m_in;
    qsizetype m_pos = 0;
};

}  // namespace kelvano::rtf
