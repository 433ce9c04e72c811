#pragma once
// The control words the RTF reader acts on.

#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace kelvano::rtf {

enum class Kw : std::uint8_t {
    // header and tables
    Ansi, Mac, Pc, Pca, AnsiCpg, Deff, FontTable, ColorTable, Font, FCharset, Cpg, FamNil, FamRoman,
    FamSwiss, FamModern, FamScript, FamDecor, FamTech, FamBidi, Red, Green, Blue,
    // destinations
    Skip, FldInst, FldRslt, Object, Result, Upr, Ud,
    // character formatting
    Plain, Bold, Italic, Underline, UnderlineNone, Strike, Hidden, FontSize, Color, Highlight, Super,
    Sub, NoSuperSub, Up, Dn, Uc, U,
    // paragraph formatting
    Pard, Ql, Qc, Qr, Qj, Li, Ri, Fi, Sb, Sa, RtlPar, LtrPar,
    // structure and special characters
    Par, Cell, Row, Sect, Page, Line, Tab, EmDash, EnDash, EmSpace, EnSpace, QmSpace, Bullet, LQuote,
    RQuote, LDblQuote, RDblQuote, Zwj, Zwnj, LtrMark, RtlMark,
};

// The keyword of a control word's letters; nothing for a word the reader does not act on.
std::optional<Kw> findKeyword(QByteArrayView letters);

}  // namespace kelvano::rtf
