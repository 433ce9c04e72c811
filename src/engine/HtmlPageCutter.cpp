/*
 * Splits an HTML source's body into pages as lines arrive. addLine collects head lines until the
 * body start tag, which may span lines, then passes body text to bodyLine. bodyLine appends the
 * text to a buffer and runs cut when the line holds a trigger tag. cut ends each page by the first
 * matching rule of a fixed priority, appends it to the caller's list and advances m_start. find
 * caches each tag's next position and scan limit, and compact shifts those caches when consumed
 * text is dropped. Callers feed lines until addLine returns false and then call finish.
 */
#include "engine/HtmlPageCutter.h"

#include <algorithm>

namespace kelvano {

namespace {

// Only A to Z are lowered, so needles must be lower-case ASCII.
constexpr char16_t lowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

bool matchesAt(QStringView text, qsizetype i, QLatin1StringView needle) {
    // A negative or overrunning position gives false, which lets hasCutTrigger test i - 2 near the
    // line start.
    if (i < 0 || i + needle.size() > text.size()) return false;
    for (qsizetype k = 0; k < needle.size(); ++k)
        if (lowerAscii(text[i + k].unicode()) != char16_t(needle[k].unicode())) return false;
    return true;
}

// Accepts only '1' to '6', the heading levels.
bool isDigit16(QChar c) { return c >= u'1' && c <= u'6'; }

// "<h1" to "<h6" followed by ">", white space or "/": a heading start tag, with or without attributes.
bool headingOpenAt(QStringView t, qsizetype i) {
    // For example, "<H2 class=x>" and "<h1>" match, while "<hr>", "<head>" and "<h10>" do not.
    if (i + 4 > t.size() || t[i] != u'<' || lowerAscii(t[i + 1].unicode()) != u'h' || !isDigit16(t[i + 2]))
        return false;
    const QChar c = t[i + 3];
    return c == u'>' || c == u'/' || c.isSpace();
}

// "</h1>" to "</h6>".
bool headingCloseAt(QStringView t, qsizetype i) {
    return i + 5 <= t.size() && t[i] == u'<' && t[i + 1] == u'/' && lowerAscii(t[i + 2].unicode()) == u'h' &&
           isDigit16(t[i + 3]) && t[i + 4] == u'>';
}

template <typename Match>
qsizetype findTagStart(QStringView t, qsizetype from, Match match) {
    // Only positions holding "<" are tested.
    for (qsizetype i = t.indexOf(u'<', from); i >= 0; i = t.indexOf(u'<', i + 1))
        if (match(t, i)) return i;
    return -1;
}

bool isBlank(QStringView s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isSpace(); });
}

const QLatin1StringView kCrLf("\r\n");

}  // namespace

qsizetype findNoCase(QStringView text, QLatin1StringView needle, qsizetype from) {
    from = std::max<qsizetype>(from, 0);
    // An empty needle matches at from, provided from lies within the text.
    if (needle.isEmpty()) return from <= text.size() ? from : -1;
    const char16_t first = char16_t(needle[0].unicode());
    // A needle starting with a non-letter can be located with the case-sensitive indexOf. A needle
    // starting with a letter is tried at every position.
    if (first < u'a' || first > u'z') {
        for (qsizetype i = text.indexOf(QChar(first), from); i >= 0; i = text.indexOf(QChar(first), i + 1)) {
            // A hit this close to the end leaves no room for the needle, and later hits leave even
            // less, so the search stops.
            if (i + needle.size() > text.size()) return -1;
            if (matchesAt(text, i, needle)) return i;
        }
        return -1;
    }
    for (qsizetype i = from; i + needle.size() <= text.size(); ++i)
        if (matchesAt(text, i, needle)) return i;
    return -1;
}

bool hasCutTrigger(QStringView line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'<') {
            // The triggers are wider than the page ends. "<h" also fires on "<html", "<hr" and
            // "<head", and ">" after "p" or "br" fires on "<p>", "</p>", "<br>" and "</br>".
            if (matchesAt(line, i + 1, QLatin1StringView("h")) || matchesAt(line, i + 1, QLatin1StringView("/h")) ||
                matchesAt(line, i + 1, QLatin1StringView("div")) ||
                matchesAt(line, i + 1, QLatin1StringView("/div>")) ||
                matchesAt(line, i + 1, QLatin1StringView("/script")))
                return true;
        } else if (c == u'>' && i > 0) {
            if (lowerAscii(line[i - 1].unicode()) == u'p') return true;
            if (matchesAt(line, i - 2, QLatin1StringView("br"))) return true;
        }
    }
    return false;
}

// A single heading close tag is enough.
bool isPageLine(QStringView line) {
    for (const char* tag : {"<font", "</p>", "<br>", "</div>", "</script>"})
        if (findNoCase(line, QLatin1StringView(tag)) >= 0) return true;
    return findTagStart(line, 0, headingCloseAt) >= 0;
}

QString withoutSpacers(const QString& line) {
    static const QLatin1StringView spacer("<p>&nbsp;</p>");
    // For example, "a<P>&nbsp;</P>b" becomes "ab".
    qsizetype hit = findNoCase(line, spacer);
    if (hit < 0) return line;
    QString out;
    out.reserve(line.size());
    qsizetype from = 0;
    while (hit >= 0) {
        out += QStringView(line).mid(from, hit - from);
        from = hit + spacer.size();
        hit = findNoCase(line, spacer, from);
    }
    out += QStringView(line).mid(from);
    return out;
}

// ---- the cutter ------------------------------------------------------------------------------

bool HtmlPageCutter::addLine(const QString& line) {
    // Once the body has ended, further lines are ignored.
    if (m_ended) return false;
    switch (m_state) {
        case State::Head: {
            const qsizetype body = findNoCase(line, QLatin1StringView("<body"));
            if (body < 0) {
                m_head += line;
                m_head += kCrLf;
                break;
            }
            m_state = State::BodyTag;
            const qsizetype gt = line.indexOf(u'>', body);
            // The body tag continues on the next line. BodyTag state adds the line end there
            // before the next part.
            if (gt < 0) {
                m_head += line;  // the tag goes on in the next line
                break;
            }
            // Text before "<body" on the same line also stays in the head.
            m_head += QStringView(line).left(gt + 1);
            m_state = State::Body;
            // Text after the tag on the same line is body text like any other.
            bodyLine(line.mid(gt + 1));
            break;
        }
        case State::BodyTag: {
            m_head += kCrLf;
            const qsizetype gt = line.indexOf(u'>');
            if (gt < 0) {
                m_head += line;
                break;
            }
            m_head += QStringView(line).left(gt + 1);
            m_state = State::Body;
            bodyLine(line.mid(gt + 1));
            break;
        }
        case State::Body:
            // Only the body's first font tag is copied into the head.
            if (!m_fontTaken) {
                const qsizetype font = findNoCase(line, QLatin1StringView("<font"));
                if (font >= 0) {
                    // As many characters as the position of the line's first ">", whatever that gives.
                    m_head += QStringView(line).mid(font, line.indexOf(u'>') + 1);
                    m_fontTaken = true;
                }
            }
            bodyLine(line);
            break;
    }
    return !m_ended;
}

void HtmlPageCutter::bodyLine(const QString& raw) {
    const QString line = withoutSpacers(raw);
    // A line that is empty after spacer removal adds nothing, not even a line end.
    if (line.isEmpty()) return;
    // A line end between lines keeps the last word of one from gluing to the first of the next.
    if (m_start < m_buf.size()) m_buf += kCrLf;
    m_buf += line;
    if (hasCutTrigger(line)) cut();
    // "</body" anywhere in the unconsumed text ends the reading.
    if (find(BodyClose) >= 0) m_ended = true;
}

void HtmlPageCutter::finish() {
    // Without a body end, text after the last cut is dropped.
    if (!m_ended) {
        m_buf.clear();
        m_start = 0;
        return;
    }
    const qsizetype end = find(BodyClose);
    if (end < 0) return;  // already finished
    // Everything from m_start up to "</body" becomes the last page.
    takePage(end - m_start);
    m_buf.clear();
    m_start = 0;
    m_cache.fill(Cache{});
}

QString HtmlPageCutter::tail() const {
    return m_ended ? QStringLiteral("</body>\r\n</html>") : QString();
}

bool HtmlPageCutter::stripLeadingBreak() {
    bool stripped = false;
    for (;;) {
        qsizetype i = m_start;
        while (i < m_buf.size() && m_buf[i].isSpace()) ++i;
        // The loop also removes several "<br>" tags in a row, each with white space before it.
        if (!matchesAt(m_buf, i, QLatin1StringView("<br>"))) return stripped;
        m_start = i + 4;
        stripped = true;
    }
}

void HtmlPageCutter::cut() {
    // Every page found is at least five characters long, so each pass shortens the buffer.
    for (;;) {
        stripLeadingBreak();
        if (m_start >= m_buf.size()) {
            compact();
            return;
        }
        // A script still open: the next lines complete it.
        if (find(ScriptOpen) >= 0 && find(ScriptClose) < 0) return;

        qsizetype length = 0;
        qsizetype p = 0;
        // rel counts from 1 at m_start. For example, "abc</script>" gives p = 4 and length 3 + 9,
        // so the script end stays in the page.
        if ((p = rel(find(ScriptEnd))) > 0) {
            length = p - 1 + 9;
        } else if ((p = rel(find(Br))) > 4 && p - 1 > 4) {
            length = p - 1;
        } else if ((p = rel(find(BrClose))) > 0) {
            length = p - 1 + 5;
        } else if ((p = rel(find(P))) > 3 && rel(find(Font)) > p) {
            length = p - 1 + 3;
        } else if ((p = rel(find(PClose))) > 0) {
            length = p - 1 + 4;
        } else if ((p = rel(find(HeadingOpen))) > 4 && p - 1 > 4) {
            length = p - 1;
        } else if ((p = rel(find(HeadingClose))) > 0) {
            length = p - 1 + 5;
        } else if ((p = rel(find(DivClose))) > 0) {
            length = p - 1 + 6;
        } else if ((p = rel(find(DivOpen))) > 4 && p - 1 > 4) {
            length = p - 1;
        }
        // When no rule matches, the page waits for more lines.
        if (length <= 0) return;
        takePage(length);
    }
}

void HtmlPageCutter::takePage(qsizetype length) {
    QStringView page = QStringView(m_buf).mid(m_start, length);
    // White space alone is no text: such a page is the empty page.
    m_pages.append(isBlank(page) ? QString() : page.toString());
    m_start += length;
    compact();
}

void HtmlPageCutter::compact() {
    if (m_start >= m_buf.size()) {
        m_buf.clear();
        m_start = 0;
        m_cache.fill(Cache{});
        return;
    }
    // Removal happens only once at least 65536 characters and half the buffer are consumed. For
    // example, m_start 70000 with size 120000 removes the consumed text.
    if (m_start < (1 << 16) || m_start * 2 < m_buf.size()) return;
    m_buf.remove(0, m_start);
    for (Cache& c : m_cache) {
        // Cached positions that fall before the new start become unknown.
        c.pos = c.pos >= m_start ? c.pos - m_start : -1;
        c.scanned = std::max<qsizetype>(0, c.scanned - m_start);
    }
    m_start = 0;
}

qsizetype HtmlPageCutter::find(Tag tag) {
    Cache& c = m_cache[tag];
    // A cached hit still at or after m_start is reused without searching.
    if (c.pos >= m_start) return c.pos;
    // Scanning resumes from the later of m_start and the point already scanned.
    const qsizetype from = std::max(m_start, c.scanned);
    const QStringView t(m_buf);
    qsizetype found = -1;
    qsizetype length = 0;
    auto literal = [&](const char* needle) {
        const QLatin1StringView n(needle);
        length = n.size();
        found = findNoCase(t, n, from);
    };
    switch (tag) {
        case ScriptOpen: literal("<script"); break;
        case ScriptClose: literal("</script"); break;
        case ScriptEnd: literal("</script>"); break;
        case Br: literal("<br>"); break;
        case BrClose: literal("</br>"); break;
        case P: literal("<p>"); break;
        case Font: literal("<font"); break;
        case PClose: literal("</p>"); break;
        case DivClose: literal("</div>"); break;
        case DivOpen: literal("<div"); break;
        case BodyClose: literal("</body"); break;
        case HeadingOpen:
            length = 4;
            found = findTagStart(t, from, headingOpenAt);
            break;
        case HeadingClose:
            length = 5;
            found = findTagStart(t, from, headingCloseAt);
            break;
        case TagCount: break;
    }
    if (found >= 0) {
        c.pos = found;
        c.scanned = found;
    } else {
        c.pos = -1;
        // A tag may still start in the last few characters once more text arrives.
        c.scanned = std::max(from, t.size() - length + 1);
    }
    return found;
}

}  // namespace kelvano
