// Composing one page of the HTML window on a stationery whose head is 100 KB: the text work alone,
// and with reading the head line by line and encoding the document as the file is written.
// Target: well under 5 ms for the whole.
#include "engine/HtmlComposer.h"
#include "platform/TextFile.h"
#include "stationery/Stationery.h"

#include <benchmark/benchmark.h>

#include <QStringList>

using namespace kelvano;

namespace {

// A stationery page of about `bytes` characters: styles and table markup with sizes and backgrounds,
// the body start tag on the last line.
QStringList stationeryLines(int bytes) {
    QStringList lines{QStringLiteral("<html>"), QStringLiteral("<head>"),
                      QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"),
                      QStringLiteral("<title>Briefpapier Grüße</title>"), QStringLiteral("<STYLE>")};
    int total = 0;
    for (int i = 0; total < bytes; ++i) {
        const QString line = QStringLiteral(".k%1 { color: #%2; background: url(\"bild%1.svg\"); font-size: %3pt; } "
                                            "/* <font size=%4> SIZE=\"+1\" Größe */")
                                 .arg(i)
                                 .arg(i * 2654435761u % 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                 .arg(8 + i % 9)
                                 .arg(1 + i % 7);
        lines << line;
        total += static_cast<int>(line.size()) + 2;
    }
    lines << QStringLiteral("</STYLE>") << QStringLiteral("</HEAD>")
          << QStringLiteral("<BODY BACKGROUND=\"Papier-Rosen.svg\" text=\"#6B1F3A\">Willkommen");
    return lines;
}

ComposerInput input(const QString& head) {
    ComposerInput in;
    in.page = QStringLiteral("<p><font face=\"Arial\" size=\"4\" color=\"#000080\"><b>Ps23,1</b> Der HERR ist mein "
                             "Hirte; mir wird nichts mangeln. <a href=\"#oben\">nach oben</a></font></p>");
    in.dateiAnfang = head;
    in.dateiEnde = QStringLiteral("</body>\r\n</html>");
    in.buch = QStringLiteral("/home/anna/Meine Texte/verse.htm");
    in.stationery = QStringLiteral("/home/anna/Mein Briefpapier/Briefpapier-Rosen.htm");
    in.stationeryIsFile = true;
    in.stationeryFolderExists = true;
    in.sizeStep = 1;
    in.transition = 23;
    in.stationeryIndex = 2;
    in.stationeryCount = 4;
    return in;
}

QString headOf(const QStringList& lines) {
    StationeryHead head;
    for (const QString& line : lines)
        if (!head.addLine(line)) break;
    return head.text();
}

void ComposeOnly(benchmark::State& state) {
    const ComposerInput in = input(headOf(stationeryLines(static_cast<int>(state.range(0)))));
    for (auto _ : state) benchmark::DoNotOptimize(composeHtmlPage(in));
    state.SetLabel(QStringLiteral("head %1 KB").arg(in.dateiAnfang.size() / 1024).toStdString());
}
BENCHMARK(ComposeOnly)->Arg(100 * 1024)->Unit(benchmark::kMillisecond);

void HeadComposeEncode(benchmark::State& state) {
    const QStringList lines = stationeryLines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ComposedPage page = composeHtmlPage(input(headOf(lines)));
        benchmark::DoNotOptimize(toAsciiHtml(page.document + QStringLiteral("\r\n")));
    }
}
BENCHMARK(HeadComposeEncode)->Arg(100 * 1024)->Arg(200 * 1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
