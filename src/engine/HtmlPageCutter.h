#pragma once
// Cuts the body of an HTML source into pages, line by line, at the block tags the program knows.
// Pages go straight into the caller's list, so a read stopped half-way keeps what it has cut.
// Tags are found without regard to ASCII letter case; positions are used on the text as it is.
// The work per line is proportional to the line: the buffer is consumed from the front and each
// tag's next occurrence is remembered, so no part of the text is searched twice.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace kelvano {

// ASCII-case-insensitive search for a lower-case ASCII needle; -1 when absent.
qsizetype findNoCase(QStringView text, QLatin1StringView needle, qsizetype from = 0);
// True when the line holds a tag at which the cutting loop may find a page.
bool hasCutTrigger(QStringView line);
// True when the line holds "<font" or a tag that ends a page ("</p>", "<br>", "</div>", "</h1>"
// to "</h6>", "</script>"): a line worth showing on its own in a quick read.
bool isPageLine(QStringView line);
// "<p>&nbsp;</p>" spacers removed in any letter case; the rest of the line unchanged.
QString withoutSpacers(const QString& line);

class HtmlPageCutter {
public:
    explicit HtmlPageCutter(QStringList& pages) : m_pages(pages) {}

    // One line of the source without its line end. False once "</body" has been reached: the rest
    // of the source is not needed.
    bool addLine(const QString& line);
    // At the end of the source: the text before "</body" becomes the last page. Without "</body"
    // the text after the last cut is dropped.
    void finish();

    bool bodySeen() const { return m_state != State::Head; }
    bool bodyEnded() const { return m_ended; }
    // The head as read (lines before the body, the body start tag, a stray font tag).
    const QString& head() const { return m_head; }
    // "</body>" CR LF "</html>" when the body was closed, otherwise empty.
    QString tail() const;

private:
    enum class State { Head, BodyTag, Body };
    // Tags the rules look for, each with its remembered next occurrence.
    enum Tag {
        ScriptOpen,
        ScriptClose,
        ScriptEnd,
        Br,
        BrClose,
        P,
        Font,
        PClose,
        HeadingOpen,
        HeadingClose,
        DivClose,
        DivOpen,
        BodyClose,
        TagCount
    };
    struct Cache {
        qsizetype pos = -1;      // absolute position of the next occurrence at or after m_start
        qsizetype scanned = 0;   // no occurrence starts before this absolute position
    };

    void bodyLine(const QString& line);
    void appendToBuffer(QStringView text);
    void cut();
    bool stripLeadingBreak();
    qsizetype find(Tag tag);      // absolute position or -1
    qsizetype rel(qsizetype abs) const { return abs < 0 ? -1 : abs - m_start + 1; }  // from 1
    void takePage(qsizetype length);
    void compact();

    QStringList& m_pages;
    State m_state = State::Head;
    bool m_ended = false;
    bool m_fontTaken = false;
    QString m_head;
    QString m_buf;  // B is m_buf from m_start on
    qsizetype m_start = 0;
    std::array<Cache, TagCount> m_cache{};
};

}  // namespace kelvano
