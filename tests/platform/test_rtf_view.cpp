// The rich-text view Text1: what it shows for RTF and plain text, and what it gives back.
#include "platform/ui/RichTextView.h"

#include "support/TestHelpers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

using namespace kelvano;

namespace {

// Bold "RTF-Fenster", plain " ist ", red "leer" and a plain full stop, all in Arial at \fs20.
const QString kEmptyRtfWindow = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}"
    "{\\f1\\fnil\\fcharset0 Times New Roman;}}{\\colortbl ;\\red255\\green0\\blue0;}\\uc1\\pard\\ulnone"
    "\\b\\f0\\fs20 RTF-Fenster\\b0  ist \\cf1 leer\\cf0 .\\f1\\par}");

// The character format the view shows at the first occurrence of `text`.
QTextCharFormat formatAt(QTextDocument* doc, const QString& text) {
    // The cursor is set one character into the match, because the char format at a position is
    // that of the character before it. At selectionStart it would be the format of the text before
    // the match.
    QTextCursor c = doc->find(text);
    // Text that is not found gives a default format, so the later checks fail.
    if (c.isNull()) return {};
    QTextCursor at(doc);
    at.setPosition(c.selectionStart() + 1);
    return at.charFormat();
}

// An unreadable file gives a marker instead of empty bytes, so a failure shows that the file could
// not be read.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

TEST(RichTextView, EmptyRtfWindowShowsItsLooks) {
    RichTextView v;
    v.setTextRTF(kEmptyRtfWindow);
    EXPECT_EQ(v.document()->toPlainText(), "RTF-Fenster ist leer.");
    const QTextCharFormat title = formatAt(v.document(), "RTF-Fenster");
    EXPECT_EQ(title.fontFamilies().toStringList().value(0), "Arial");
    // \fs20 is in half-points, so it shows as 10 points.
    EXPECT_DOUBLE_EQ(title.fontPointSize(), 10.0);
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    const QTextCharFormat ist = formatAt(v.document(), " ist ");
    EXPECT_NE(ist.fontWeight(), QFont::Bold);
    const QTextCharFormat leer = formatAt(v.document(), "leer");
    EXPECT_EQ(leer.foreground().color(), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(leer.fontPointSize(), 10.0);
    EXPECT_NE(formatAt(v.document(), ".").foreground().color(), QColor(255, 0, 0));
    // Text() ends the paragraph closed by \par with CR LF.
    EXPECT_EQ(v.Text(), "RTF-Fenster ist leer.\r\n");
}

TEST(RichTextView, ParagraphFormattingAndLineBreaksAreShown) {
    RichTextView v;
    v.setTextRTF(QStringLiteral("{\\rtf1\\ansi\\pard\\qc\\li1440\\sb300 one\\line two\\par"
                                "\\pard\\qr\\fi-720 three\\tab four\\par}"));
    const QTextDocument* doc = v.document();
    ASSERT_EQ(doc->blockCount(), 2);
    const QTextBlock first = doc->firstBlock();
    EXPECT_EQ(first.text(), QStringLiteral("one") + QChar(QChar::LineSeparator) + "two");
    EXPECT_TRUE(first.blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(first.blockFormat().leftMargin(), 96.0);  // one inch
    // 1440 twips give 96 pixels here, which is 15 twips a pixel. So \sb300 gives 20 and \fi-720
    // gives -48.
    EXPECT_DOUBLE_EQ(first.blockFormat().topMargin(), 20.0);
    const QTextBlock second = first.next();
    EXPECT_EQ(second.text(), "three\tfour");
    EXPECT_TRUE(second.blockFormat().alignment() & Qt::AlignRight);
    EXPECT_DOUBLE_EQ(second.blockFormat().textIndent(), -48.0);
    // The \line inside the first paragraph comes back as LF, and each paragraph end comes back as
    // CR LF.
    EXPECT_EQ(v.Text(), "one\ntwo\r\nthree\tfour\r\n");
}

// None of these strings is taken as RTF, including "{\rt no", which starts like an RTF header, and
// "a\par b". Each one shows and comes back unchanged.
TEST(RichTextView, TextThatIsNotRtfShowsAsItReads) {
    RichTextView v;
    for (const QString& text : {QStringLiteral(">"), QStringLiteral("{\\rt no"), QStringLiteral("a\\par b")}) {
        v.setTextRTF(text);
        EXPECT_EQ(v.document()->toPlainText(), text);
        EXPECT_EQ(v.Text(), text);
    }
}

TEST(RichTextView, TextRtfGivesBackWhatWasSet) {
    RichTextView v;
    v.setTextRTF(kEmptyRtfWindow);
    // rtfBytes turns the QString that TextRTF gives into bytes for fromRtf.
    const RtfDocument back = RtfDocument::fromRtf(rtfBytes(v.TextRTF()));
    EXPECT_EQ(back.plainText(), "RTF-Fenster ist leer.\r\n");
    EXPECT_TRUE(back.paragraph(0).runs[0].format.bold);
    EXPECT_EQ(back.paragraph(0).runs[2].format.color, qRgb(255, 0, 0));
}

// An edit made through a QTextCursor on the view's document shows up in Text() and in TextRTF().
// The first run comes back with Arial at size 20, which is the \fs20 of the source.
TEST(RichTextView, AnEditIsWhatTextAndTextRtfThenGive) {
    RichTextView v;
    v.setTextRTF(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 alt\\par zwei\\par}"));
    QTextCursor c(v.document());
    c.movePosition(QTextCursor::EndOfBlock);
    c.insertText(QStringLiteral(" neu"));
    EXPECT_EQ(v.Text(), "alt neu\r\nzwei");
    const RtfDocument back = RtfDocument::fromRtf(rtfBytes(v.TextRTF()));
    EXPECT_EQ(back.paragraphText(0), "alt neu");
    EXPECT_EQ(back.fonts()[back.paragraph(0).runs[0].format.font].name, "Arial");
    EXPECT_EQ(back.paragraph(0).runs[0].format.size, 20);
}

// SelRTF writes only the selection as a document of its own. Selecting up to the start of the next
// block takes "first" together with its paragraph end, which gives one ended paragraph. With no
// selection, SelRTF gives a document without paragraphs.
TEST(RichTextView, SelectionAsRtfIsASmallDocumentOfItsOwn) {
    RichTextView v;
    v.setTextRTF(QStringLiteral("{\\rtf1\\ansi{\\b first}\\par second\\par third}"));
    QTextCursor c(v.document());
    c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);  // "first" and its end
    v.setTextCursor(c);
    const RtfDocument page = RtfDocument::fromRtf(rtfBytes(v.SelRTF()));
    ASSERT_EQ(page.paragraphCount(), 1);
    EXPECT_EQ(page.plainText(), "first\r\n");
    EXPECT_TRUE(page.paragraph(0).runs[0].format.bold);
    // Removing the selection also removes the paragraph end, so "second" becomes the first block.
    c.removeSelectedText();
    EXPECT_EQ(v.document()->firstBlock().text(), "second");
    v.setTextCursor(QTextCursor(v.document()));
    EXPECT_EQ(RtfDocument::fromRtf(rtfBytes(v.SelRTF())).paragraphCount(), 0);
}

// Saving as PlainText writes one byte per character, as the two bytes for "üß" show, with CR LF
// after each paragraph. Loading the RTF file as PlainText shows its source.
TEST(RichTextView, LoadsAndSavesFiles) {
    QTemporaryDir dir;
    const QString rtfPath = dir.filePath("a.rtf");
    QFile f(rtfPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi Gr\\'fc\\'dfe\\par Zeile\\par}");
    f.close();
    RichTextView v;
    ASSERT_TRUE(v.LoadFile(rtfPath, RichTextView::Rtf));
    EXPECT_EQ(v.Text(), QString::fromUtf8("Grüße\r\nZeile\r\n"));
    const QString txt = dir.filePath("a.txt");
    ASSERT_TRUE(v.SaveFile(txt, RichTextView::PlainText));
    EXPECT_EQ(fileBytes(txt), QByteArray("Gr\xfc\xdf" "e\r\nZeile\r\n"));
    // The same file loaded as plain text shows its RTF code.
    ASSERT_TRUE(v.LoadFile(rtfPath, RichTextView::PlainText));
    EXPECT_TRUE(v.Text().startsWith("{\\rtf1"));
    const QString rtfOut = dir.filePath("b.rtf");
    v.setTextRTF(QStringLiteral("{\\rtf1 x\\par}"));
    ASSERT_TRUE(v.SaveFile(rtfOut, RichTextView::Rtf));
    EXPECT_EQ(RtfDocument::fromRtf(fileBytes(rtfOut)).plainText(), "x\r\n");
    EXPECT_FALSE(v.LoadFile(dir.filePath("missing.rtf"), RichTextView::Rtf));
    EXPECT_EQ(v.Text(), "x\r\n") << "a failed load leaves the content";
}

// setPlainFont sets the font for plain text, and setText splits on CR LF. A single trailing CR LF
// adds no empty block, as the last check shows.
TEST(RichTextView, PlainTextUsesThePlainFont) {
    RichTextView v;
    v.setPlainFont(QStringLiteral("Arial"), 14);
    v.setText(QStringLiteral("eins\r\nzwei"));
    EXPECT_EQ(v.plainFontName(), "Arial");
    EXPECT_DOUBLE_EQ(v.plainFontSize(), 14.0);
    EXPECT_EQ(v.document()->blockCount(), 2);
    EXPECT_DOUBLE_EQ(v.font().pointSizeF(), 14.0);
    EXPECT_EQ(v.Text(), "eins\r\nzwei");
    // As RTF the plain text carries the plain font.
    const RtfDocument asRtf = RtfDocument::fromRtf(rtfBytes(v.TextRTF()));
    ASSERT_EQ(asRtf.paragraphCount(), 2);
    EXPECT_EQ(asRtf.fonts()[asRtf.paragraph(0).runs[0].format.font].name, "Arial");
    // size is in half-points, so 14 points is 28.
    EXPECT_EQ(asRtf.paragraph(0).runs[0].format.size, 28);
    v.setText(QStringLiteral("a\r\n"));
    EXPECT_EQ(v.document()->blockCount(), 1);
    EXPECT_EQ(v.Text(), "a\r\n");
}

}  // namespace
