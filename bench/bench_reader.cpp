// Reading sources in the real window: a quick read of a huge file against a tiny one, the full
// read against a minimal line loop, the HTML read as its input doubles, and what yielding to
// pending events costs. The inputs are written at start into $KELVANO_BENCH_DATA (a folder the
// caller removes) or a temporary folder, never into the source tree. bench_reader.py runs this
// and prints the ratios.
#include "BenchSupport.h"
#include "engine/HtmlPageCutter.h"
#include "engine/QuickRead.h"
#include "engine/ui/ReadProgress.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>

#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

using namespace kelvano;
using kelvano::bench::Program;
using kelvano::bench::program;

namespace {

constexpr qint64 MB = 1 << 20;

const char* const kSayings[] = {
    "Wer andern eine Grube gr\xE4" "bt, f\xE4llt selbst hinein.",
    "Morgenstund hat Gold im Mund, aber Blei im Hintern, sagt man in manchen Gegenden gern.",
    "Was du heute kannst besorgen, das verschiebe nicht auf morgen.",
    "Ein jegliches hat seine Zeit, und alles Vorhaben unter dem Himmel hat seine Stunde.",
    "Steter Tropfen h\xF6hlt den Stein.",
    "Der Mensch lebt nicht vom Brot allein, sondern von einem jeden Wort, das aus dem Mund Gottes geht.",
    "Aller Anfang ist schwer, doch wer nicht anf\xE4ngt, kommt nie ans Ziel.",
    "Geduld ist eine Tugend, die man am besten in kleinen Schritten \xFC" "bt.",
};

// Lines built by `line(i)` until the file holds `bytes` bytes.
template <typename Line>
void writeLines(const QString& path, qint64 bytes, const QByteArray& head, const QByteArray& tail, Line line) {
    if (QFileInfo(path).size() >= bytes) return;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    QByteArray chunk = head;
    qint64 written = 0;
    for (qint64 i = 0; written + chunk.size() < bytes; ++i) {
        chunk += line(i);
        if (chunk.size() > MB) {
            written += f.write(chunk);
            chunk.clear();
        }
    }
    chunk += tail;
    f.write(chunk);
}

QByteArray saying(qint64 i) {
    return QByteArray::number(i) + ". " + kSayings[i % std::size(kSayings)] + "\r\n";
}

struct Inputs {
    QString dir;
    QString tinyTxt, hugeTxt, fullTxt, tinyHtm, bigHtm;
    QString pHtm[2], brHtm[2];  // 1x and 2x
    qint64 fullLines = 0;
};

Inputs& inputs() {
    static Inputs in;
    return in;
}

void makeInputs(const QString& dir) {
    Inputs& in = inputs();
    in.dir = dir;
    auto at = [&dir](const char* name) { return dir + u'/' + QString::fromLatin1(name); };
    in.tinyTxt = at("tiny.txt");
    in.hugeTxt = at("huge_1g.txt");
    in.fullTxt = at("full_100m.txt");
    in.tinyHtm = at("tiny.htm");
    in.bigHtm = at("big_200m.htm");
    const QByteArray head = "<html><head><title>Verse</title></head>\r\n<body>\r\n";
    const QByteArray tail = "</body>\r\n</html>\r\n";
    auto paragraph = [](qint64 i) { return "<p>" + saying(i).chopped(2) + "</p>\r\n"; };
    auto verse = [](qint64 i) { return saying(i).chopped(2) + "<br>\r\n"; };
    writeLines(in.tinyTxt, 1024, {}, {}, saying);
    writeLines(in.hugeTxt, 1024 * MB, {}, {}, saying);
    writeLines(in.fullTxt, 100 * MB, {}, {}, saying);
    writeLines(in.tinyHtm, 1024, head, tail, paragraph);
    writeLines(in.bigHtm, 200 * MB, head, tail, paragraph);
    for (int k = 0; k < 2; ++k) {
        in.pHtm[k] = at(k ? "p_20m.htm" : "p_10m.htm");
        in.brHtm[k] = at(k ? "br_20m.htm" : "br_10m.htm");
        writeLines(in.pHtm[k], (k + 1) * 10 * MB, head, tail, paragraph);
        writeLines(in.brHtm[k], (k + 1) * 10 * MB, head, tail, verse);
    }
    QFile full(in.fullTxt);
    if (full.open(QIODevice::ReadOnly))
        while (!full.atEnd()) in.fullLines += full.read(MB).count('\n');
}

// One read, as a command starts it; it ends with the page shown.
void readSource(Program& p, const QString& path, bool full) {
    p.form->Buch = path;
    p.form->StartTipp = full;
    p.form->einlesen();
}

long residentKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    return 0;
}

void resetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

// Reads a file once so that its pages are in the system's cache: what is measured is the program,
// not the disk (a quick read of a file not yet cached waits for one more disk read, whatever its size).
void warm(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    while (!f.read(8 * MB).isEmpty()) {
    }
}

void dropPages(Program& p) {
    p.form->pages = PageLists{};
    malloc_trim(0);
}

// ---- quick reads ------------------------------------------------------------------------------

void quickReads(benchmark::State& state, const QString& path, const char* label) {
    Program& p = program();
    warm(path);
    for (auto _ : state) readSource(p, path, false);
    state.SetLabel(label);
}

void BM_QuickPlainText(benchmark::State& state) {
    quickReads(state, state.range(0) ? inputs().hugeTxt : inputs().tinyTxt, state.range(0) ? "1 GB" : "1 KB");
}
BENCHMARK(BM_QuickPlainText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_QuickHtml(benchmark::State& state) {
    quickReads(state, state.range(0) ? inputs().bigHtm : inputs().tinyHtm, state.range(0) ? "200 MB" : "1 KB");
}
BENCHMARK(BM_QuickHtml)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// ---- full plain-text read against a minimal loop --------------------------------------------------

void BM_FullPlainText(benchmark::State& state) {
    Program& p = program();
    const qint64 size = QFileInfo(inputs().fullTxt).size();
    warm(inputs().fullTxt);
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dropPages(p);
        const long before = residentKb("VmRSS:");
        resetPeak();
        state.ResumeTiming();
        readSource(p, inputs().fullTxt, true);
        state.PauseTiming();
        peak = std::max(peak, double(residentKb("VmHWM:") - before) * 1024 / double(size));
        state.ResumeTiming();
    }
    state.counters["pages"] = double(p.form->pages.TippsNurText.size());
    state.counters["peak_per_file_byte"] = peak;
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_FullPlainText)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReferenceLineLoop(benchmark::State& state) {
    const std::string path = inputs().fullTxt.toStdString();
    const qint64 size = QFileInfo(inputs().fullTxt).size();
    warm(inputs().fullTxt);
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) lines.push_back(line);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_ReferenceLineLoop)->Unit(benchmark::kMillisecond)->Iterations(5);

// The yielding alone, as often as the full read yields: the reader's own progress step for every
// line of the 100 MB source, with nothing read.
void BM_YieldingOfAFullRead(benchmark::State& state) {
    Program& p = program();
    const qint64 lines = inputs().fullLines;
    const qint64 size = QFileInfo(inputs().fullTxt).size();
    for (auto _ : state) {
        ReadProgress progress(*p.form, size);
        for (qint64 i = 0; i < lines; ++i) benchmark::DoNotOptimize(progress.step(i * size / lines, i));
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_YieldingOfAFullRead)->Unit(benchmark::kMillisecond)->Iterations(5);

// The line picking alone, without showing the page.
void BM_QuickLineOnly(benchmark::State& state) {
    const QString path = state.range(0) ? inputs().hugeTxt : inputs().tinyTxt;
    warm(path);
    SystemRandom random;
    for (auto _ : state) benchmark::DoNotOptimize(quickPlainLine(path, random.next()));
    state.SetLabel(state.range(0) ? "1 GB" : "1 KB");
}
BENCHMARK(BM_QuickLineOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// ---- HTML: twice the input ------------------------------------------------------------------------

void BM_FullHtml(benchmark::State& state) {
    Program& p = program();
    const int kind = int(state.range(0));
    const int twice = int(state.range(1));
    const QString path = kind ? inputs().brHtm[twice] : inputs().pHtm[twice];
    warm(path);
    for (auto _ : state) {
        state.PauseTiming();
        dropPages(p);
        state.ResumeTiming();
        readSource(p, path, true);
    }
    state.counters["pages"] = double(p.form->pages.TippsHTML.size());
    state.SetLabel(std::string(kind ? "<br>" : "<p>") + (twice ? " 20 MB" : " 10 MB"));
}
BENCHMARK(BM_FullHtml)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A whole document on one line: the cutting loop alone.
void BM_CutOneLineDocument(benchmark::State& state) {
    QByteArray line = "<html><head></head><body>";
    for (qint64 i = 0; line.size() < state.range(0) * MB; ++i) line += "<p>" + saying(i).chopped(2) + "</p>";
    line += "</body></html>";
    const QString text = QString::fromLatin1(line);
    for (auto _ : state) {
        QStringList pages;
        HtmlPageCutter cutter(pages);
        cutter.addLine(text);
        cutter.finish();
        benchmark::DoNotOptimize(pages.size());
    }
}
BENCHMARK(BM_CutOneLineDocument)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform warns at every layout change of the window; its printing is no part
    // of what is measured.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(text));
    });
    return kelvano::bench::runWithInputs(argc, argv, makeInputs);
}
