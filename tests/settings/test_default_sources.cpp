// The default RTF and HTML sources shipped in the program folder: every verse a page of its own,
// the verses of the example file among them, and every body line of the HTML source a line a
// quick read can show.
#include "engine/HtmlPageCutter.h"
#include "platform/RtfDocument.h"
#include "platform/TextFile.h"
#include "settings/Module1.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace kelvano;

namespace {

const QString kData = QStringLiteral(KELVANO_TEST_DATA "/../../data/");

QByteArray read(const QString& name) {
    QFile f(kData + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text a browser shows for a page: tags dropped, numeric character references resolved.
QString shownText(QString html) {
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    static const QRegularExpression ref(QStringLiteral("&#(\\d+);"));
    QRegularExpressionMatch m;
    while ((m = ref.match(html)).hasMatch())
        html.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    return html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

TEST(DefaultSources, RtfHasOneVersePerParagraph) {
    const RtfDocument doc = RtfDocument::fromRtf(read(QStringLiteral("TIPP_DES_TAGES.RTF")));
    QStringList paragraphs;
    for (int i = 0; i < doc.paragraphCount(); ++i)
        if (!doc.paragraphText(i).isEmpty()) paragraphs.append(doc.paragraphText(i));
    EXPECT_GE(paragraphs.size(), 50);
    static const QRegularExpression verse(QStringLiteral("^\\S+\\d+,\\d+ \\S"));
    for (const QString& p : paragraphs) EXPECT_TRUE(verse.match(p).hasMatch()) << p.toStdString();
    for (const QString& v : Module1::Beispielverse()) EXPECT_TRUE(paragraphs.contains(v)) << v.toStdString();
}

TEST(DefaultSources, HtmlHasOneVersePerLineAndPage) {
    const QByteArray bytes = read(QStringLiteral("TIPP_DES_TAGES.HTM"));
    const QStringList lines = decodeText(bytes).split(QStringLiteral("\r\n"));
    QStringList pages;
    HtmlPageCutter cutter(pages);
    for (const QString& line : lines)
        if (!cutter.addLine(line)) break;
    cutter.finish();
    ASSERT_TRUE(cutter.bodyEnded());
    QStringList verses;
    for (const QString& page : pages)
        if (!page.isEmpty()) verses.append(shownText(page));
    EXPECT_GE(verses.size(), 50);
    for (const QString& v : Module1::Beispielverse()) EXPECT_TRUE(verses.contains(v)) << v.toStdString();

    // Between the body tags every line is a verse that a quick read can take on its own.
    qsizetype body = 0;
    while (body < lines.size() && !lines[body].startsWith(QStringLiteral("<body"))) ++body;
    const qsizetype end = lines.indexOf(QStringLiteral("</body>"));
    ASSERT_GT(end, body + 1);
    for (qsizetype i = body + 1; i < end; ++i) {
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("<p><font ")) &&
                    lines[i].endsWith(QStringLiteral("</font></p>")))
            << lines[i].toStdString();
    }
    EXPECT_EQ(end - body - 1, verses.size());
}

}  // namespace
