/*
 * Converts between the RTF model and a QTextDocument in both directions. renderRtf turns each
 * model paragraph into a block and each run into text with its own char format.
 * rtfFromTextDocument walks the blocks and fragments that overlap a character range and rebuilds
 * paragraphs from them. Lengths pass through kTwipsPerPixel both ways. Line breaks inside a
 * paragraph are LF in the model but U+2028 in the view, so modelText and the replace in renderRtf
 * must stay inverses.
 */
#include "platform/RtfTextDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace kelvano {

namespace {

// Lengths in the model are twips; a QTextDocument measures in pixels at 96 dots per inch.
constexpr double kTwipsPerPixel = 15.0;

QTextCharFormat charFormatOf(const RtfDocument& doc, const RtfCharFormat& f) {
    QTextCharFormat c;
    // An index out of range, such as a negative one for no font, sets no family, so the text shows
    // in the target's default font.
    if (f.font >= 0 && f.font < static_cast<int>(doc.fonts().size())) {
        const QString& name = doc.fonts()[f.font].name;
        if (!name.isEmpty()) c.setFontFamilies({name});
    }
    // Model sizes are half-points, so size 24 becomes 12 pt; modelFormatOf doubles the value back.
    c.setFontPointSize(f.size / 2.0);
    if (f.bold) c.setFontWeight(QFont::Bold);
    if (f.italic) c.setFontItalic(true);
    if (f.underline) c.setFontUnderline(true);
    if (f.strike) c.setFontStrikeOut(true);
    if (f.vAlign == RtfCharFormat::Super) c.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (f.vAlign == RtfCharFormat::Sub) c.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (f.color != RtfCharFormat::Auto) c.setForeground(QColor::fromRgb(f.color));
    if (f.highlight != RtfCharFormat::Auto) c.setBackground(QColor::fromRgb(f.highlight));
    return c;
}

QTextBlockFormat blockFormatOf(const RtfParaFormat& p) {
    QTextBlockFormat b;
    // Left and right are meant on the page, also in a right-to-left paragraph.
    static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignHCenter,
                                               Qt::AlignRight | Qt::AlignAbsolute, Qt::AlignJustify};
    // p.align is used as an index without a check, so it must lie in 0..3.
    b.setAlignment(kAlign[p.align]);
    // Twips to pixels: 1440 twips give 96 px.
    b.setLeftMargin(p.leftIndent / kTwipsPerPixel);
    b.setRightMargin(p.rightIndent / kTwipsPerPixel);
    b.setTextIndent(p.firstIndent / kTwipsPerPixel);
    b.setTopMargin(p.spaceBefore / kTwipsPerPixel);
    b.setBottomMargin(p.spaceAfter / kTwipsPerPixel);
    if (p.rightToLeft) b.setLayoutDirection(Qt::RightToLeft);
    return b;
}

// Text without a font of its own is in the document's default font (the view's plain font).
RtfCharFormat modelFormatOf(RtfDocument& doc, const QTextCharFormat& c, const QFont& base) {
    RtfCharFormat f;
    const QStringList families = c.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? base.family() : families.front();
    // Text with no family of its own records the base family, so the model names a font even where
    // the view used its default.
    if (!family.isEmpty()) f.font = doc.fontIndex(family);
    const double points = c.hasProperty(QTextFormat::FontPointSize) ? c.fontPointSize() : base.pointSizeF();
    // Points become half-points rounded to nearest, so 10.5 pt gives 21, and the result is kept
    // within 2..3276.
    if (points > 0) f.size = std::clamp(static_cast<int>(points * 2 + 0.5), 2, 3276);
    // Heavier weights, such as ExtraBold or Black, also count as bold.
    f.bold = c.fontWeight() >= QFont::Bold;
    f.italic = c.fontItalic();
    f.underline = c.fontUnderline();
    f.strike = c.fontStrikeOut();
    if (c.verticalAlignment() == QTextCharFormat::AlignSuperScript) f.vAlign = RtfCharFormat::Super;
    if (c.verticalAlignment() == QTextCharFormat::AlignSubScript) f.vAlign = RtfCharFormat::Sub;
    // Only a brush that is set explicitly and is not empty becomes a colour; otherwise the field
    // keeps its default.
    if (c.hasProperty(QTextFormat::ForegroundBrush) && c.foreground().style() != Qt::NoBrush)
        f.color = c.foreground().color().rgb();
    if (c.hasProperty(QTextFormat::BackgroundBrush) && c.background().style() != Qt::NoBrush)
        f.highlight = c.background().color().rgb();
    return f;
}

RtfParaFormat modelFormatOf(const QTextBlockFormat& b) {
    RtfParaFormat p;
    const Qt::Alignment h = b.alignment() & Qt::AlignHorizontal_Mask;
    // Center is tested first; a value with none of the three bits, such as AlignLeft with
    // AlignAbsolute, keeps RtfParaFormat's default align.
    if (h & Qt::AlignHCenter) p.align = RtfParaFormat::Center;
    else if (h & Qt::AlignRight) p.align = RtfParaFormat::Right;
    else if (h & Qt::AlignJustify) p.align = RtfParaFormat::Justify;
    // Pixels back to twips, rounded and clamped: 20 px gives 300.
    const auto twips = [](double px) { return std::clamp(static_cast<int>(px * kTwipsPerPixel + 0.5), -31680, 31680); };
    p.leftIndent = twips(b.leftMargin());
    p.rightIndent = twips(b.rightMargin());
    p.firstIndent = twips(b.textIndent());
    p.spaceBefore = twips(b.topMargin());
    p.spaceAfter = twips(b.bottomMargin());
    p.rightToLeft = b.layoutDirection() == Qt::RightToLeft;
    return p;
}

QString modelText(QString s) {
    s.replace(QChar::LineSeparator, u'\n');
    return s;
}

}  // namespace

void renderRtf(const RtfDocument& doc, QTextDocument& target) {
    // The edit block makes the rebuild a single undo step, and setModified(false) then marks the
    // fresh content as unedited.
    target.clear();
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    const int n = doc.paragraphCount();
    for (int i = 0; i < n; ++i) {
        const RtfParagraph& p = doc.paragraph(i);
        const QTextCharFormat end = charFormatOf(doc, p.endFormat);
        // A cleared document already holds one empty block, so the first paragraph formats that
        // block; inserting a new block here would leave an extra empty paragraph at the top.
        if (i == 0) {
            cursor.setBlockFormat(blockFormatOf(p.format));
            // The block char format holds the paragraph mark's format, which rtfFromTextDocument
            // reads back as endFormat.
            cursor.setBlockCharFormat(end);
        } else {
            cursor.insertBlock(blockFormatOf(p.format), end);
        }
        for (const RtfRun& r : p.runs) {
            QString text = r.text;
            text.replace(u'\n', QChar::LineSeparator);
            cursor.insertText(text, charFormatOf(doc, r.format));
        }
    }
    cursor.endEditBlock();
    target.setModified(false);
}

RtfDocument rtfFromTextDocument(const QTextDocument& source, int from, int to) {
    RtfDocument doc;
    const int end = source.characterCount() - 1;  // the last paragraph's end is not content
    // Example: for "ab" plus its mark, characterCount is 3 and end is 2, so to = -1 becomes 2; an
    // empty document gives end 0 and returns an empty model.
    if (to < 0 || to > end) to = end;
    from = std::clamp(from, 0, end);
    if (from >= to) return doc;
    const QFont base = source.defaultFont();
    bool ended = false;
    for (QTextBlock block = source.findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const int blockEnd = block.position() + block.length() - 1;  // position of its paragraph mark
        // With blocks "ab" at 0 and "cd" at 3, the range [0, 3) takes "ab" with its mark and stops
        // here, so no empty paragraph is added for "cd".
        if (block.position() == to && block.position() > from) break;
        RtfParagraph p;
        p.format = modelFormatOf(block.blockFormat());
        p.endFormat = modelFormatOf(doc, block.charFormat(), base);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const int a = std::max(frag.position(), from);
            const int b = std::min(frag.position() + frag.length(), to);
            // The fragment is cut to [from, to); a fragment lying wholly outside the range is
            // skipped.
            if (a >= b) continue;
            RtfRun run{modelText(frag.text().mid(a - frag.position(), b - a)),
                       modelFormatOf(doc, frag.charFormat(), base)};
            // Neighbouring fragments whose model formats are equal merge into one run, because Qt
            // may split text on properties the model drops.
            if (!p.runs.empty() && p.runs.back().format == run.format) p.runs.back().text += run.text;
            else p.runs.push_back(std::move(run));
        }
        // A paragraph counts as ended only when the range passes its mark; [0, 2) in "ab" ends
        // without the mark, so the loop stops and setLastParagraphEnded records false.
        ended = to > blockEnd;
        doc.appendParagraph(std::move(p));
        if (!ended) break;
    }
    doc.setLastParagraphEnded(ended);
    return doc;
}

QString plainTextOf(const QTextDocument& source) {
    QString out;
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        // CR LF goes only between blocks, so a single block gets no line end.
        if (block != source.begin()) out += QStringLiteral("\r\n");
        out += modelText(block.text());
    }
    return out;
}

}  // namespace kelvano
