/*
 * Maps the letters of an RTF control word to the Kw value the reader acts on, through a hash table
 * that is built on first use. Several spellings share one value: every underline style gives
 * Underline, "cb", "chcbpat" and "highlight" give Highlight, and "nestcell" gives Cell. A long
 * list of destinations whose text is not content all map to Kw::Skip. findKeyword is the only
 * entry point, and a word missing from the table gives no value.
 */
#include "platform/RtfKeywords.h"

#include <string_view>
#include <unordered_map>

namespace kelvano::rtf {

namespace {

const std::unordered_map<std::string_view, Kw>& keywords() {
    // A function-local static is filled on the first call only, and C++ makes that initialization
    // thread-safe.
    static const std::unordered_map<std::string_view, Kw> table = [] {
        // The keys are string_views over string literals, which live for the whole program, so no
        // key points at freed text.
        std::unordered_map<std::string_view, Kw> t{
            {"ansi", Kw::Ansi}, {"mac", Kw::Mac}, {"pc", Kw::Pc}, {"pca", Kw::Pca},
            {"ansicpg", Kw::AnsiCpg}, {"deff", Kw::Deff}, {"fonttbl", Kw::FontTable},
            {"colortbl", Kw::ColorTable}, {"f", Kw::Font}, {"fcharset", Kw::FCharset}, {"cpg", Kw::Cpg},
            {"fnil", Kw::FamNil}, {"froman", Kw::FamRoman}, {"fswiss", Kw::FamSwiss},
            {"fmodern", Kw::FamModern}, {"fscript", Kw::FamScript}, {"fdecor", Kw::FamDecor},
            {"ftech", Kw::FamTech}, {"fbidi", Kw::FamBidi}, {"red", Kw::Red}, {"green", Kw::Green},
            {"blue", Kw::Blue}, {"fldinst", Kw::FldInst}, {"fldrslt", Kw::FldRslt},
            {"object", Kw::Object}, {"result", Kw::Result}, {"upr", Kw::Upr}, {"ud", Kw::Ud},
            {"plain", Kw::Plain}, {"b", Kw::Bold}, {"i", Kw::Italic}, {"ulnone", Kw::UnderlineNone},
            {"strike", Kw::Strike}, {"striked", Kw::Strike}, {"v", Kw::Hidden}, {"fs", Kw::FontSize},
            {"cf", Kw::Color}, {"highlight", Kw::Highlight}, {"cb", Kw::Highlight},
            {"chcbpat", Kw::Highlight}, {"super", Kw::Super}, {"sub", Kw::Sub},
            {"nosupersub", Kw::NoSuperSub}, {"up", Kw::Up}, {"dn", Kw::Dn}, {"uc", Kw::Uc}, {"u", Kw::U},
            {"pard", Kw::Pard}, {"ql", Kw::Ql}, {"qc", Kw::Qc}, {"qr", Kw::Qr}, {"qj", Kw::Qj},
            {"qd", Kw::Qj}, {"li", Kw::Li}, {"lin", Kw::Li}, {"ri", Kw::Ri}, {"rin", Kw::Ri},
            {"fi", Kw::Fi}, {"sb", Kw::Sb}, {"sa", Kw::Sa}, {"rtlpar", Kw::RtlPar},
            {"ltrpar", Kw::LtrPar}, {"par", Kw::Par}, {"cell", Kw::Cell}, {"nestcell", Kw::Cell},
            {"row", Kw::Row}, {"nestrow", Kw::Row}, {"sect", Kw::Sect}, {"page", Kw::Page},
            {"line", Kw::Line}, {"tab", Kw::Tab}, {"emdash", Kw::EmDash}, {"endash", Kw::EnDash},
            {"emspace", Kw::EmSpace}, {"enspace", Kw::EnSpace}, {"qmspace", Kw::QmSpace},
            {"bullet", Kw::Bullet}, {"lquote", Kw::LQuote}, {"rquote", Kw::RQuote},
            {"ldblquote", Kw::LDblQuote}, {"rdblquote", Kw::RDblQuote}, {"zwj", Kw::Zwj},
            {"zwnj", Kw::Zwnj}, {"ltrmark", Kw::LtrMark}, {"rtlmark", Kw::RtlMark},
        };
        // Destinations whose text is not part of the content.
        for (const char* name :
             {"stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl",
              "footerr", "footerf", "pict", "footnote", "annotation", "xe", "tc", "tcn", "txe",
              "bkmkstart", "bkmkend", "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator",
              "pntext", "listtext", "pn", "pnseclvl", "shp", "shpgrp", "shpinst", "shprslt", "shptxt",
              "do", "nonshppict", "shppict", "nesttableprops", "nonesttables", "template", "userprops",
              "docvar", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn",
              "filetbl", "pgdsctbl", "private", "themedata", "colorschememapping", "latentstyles",
              "datastore", "xmlnstbl", "mmathPr", "background", "formfield", "datafield", "objdata",
              "objclass", "objname", "title", "subject", "author", "operator", "keywords", "comment",
              "doccomm", "company", "manager", "category", "hlinkbase", "atnid", "atnauthor", "atrfstart",
              "atrfend", "atnref", "atndate", "atnicn", "atnparent", "fchars", "lchars", "protusertbl",
              "wgrffmtfilter", "passwordhash", "oldcprops", "oldpprops", "oldsprops", "oldtprops",
              "blipuid", "picprop", "sp", "sn", "sv"}) {
            // emplace does not overwrite an existing key, so a name in the first list would keep
            // its own keyword; none of these skipped names appear there.
            t.emplace(name, Kw::Skip);
        }
        for (const char* name : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave",
                                 "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd",
                                 "ulthldash", "ululdbwave", "ulw", "ulwave"}) {
            // Every underline style only turns underlining on; "ulnone" stays UnderlineNone.
            t.emplace(name, Kw::Underline);
        }
        return t;
    }();
    return table;
}

}  // namespace

// The lookup is exact and case-sensitive: "B", "bold" and a prefix such as "fch" all give nothing.
std::optional<Kw> findKeyword(QByteArrayView letters) {
    const auto& table = keywords();
    // The map is searched with a string_view over the view's bytes, so no key string is built for
    // the lookup.
    const auto it = table.find(std::string_view(letters.data(), static_cast<size_t>(letters.size())));
    if (it == table.end()) return std::nullopt;
    return it->second;
}

}  // namespace kelvano::rtf
