// Splitting an RTF source into page documents (what a full read of an RTF source does), on a
// generated file of about 3 MB and 20,000 paragraphs, and on twice that for the scaling.
// `bench_rtf --write-sample PATH [PARAGRAPHS]` writes the same file for a comparison run.
#include "platform/RtfDocument.h"
#include "platform/RtfTextDocument.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstring>
#include <random>

using namespace kelvano;

namespace {

// Paragraphs of German text with umlauts as \'hh, Greek, Cyrillic and signs as \uN, and some bold,
// italic, colour and size changes; about 150 bytes of RTF per paragraph.
QByteArray sample(int paragraphs) {
    static const char* const kWords[] = {
        "Sonne", "und", "Mond", "der", "die", "Licht", "Gr\\'fc\\'dfe", "\\'c4pfel", "Stra\\'dfe",
        "K\\'f6ln", "\\'fcber", "Ma\\'df", "\\u946?\\u953?\\u959?\\u962?", "\\u1084?\\u1080?\\u1088?",
        "\\u8364?", "\\u8222?Wort\\u8220?", "Stern", "Weg", "Zeit", "Herz"};
    std::mt19937 random(20240601);
    QByteArray out =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\froman\\fcharset0 Times New Roman;}}{\\colortbl ;\\red255\\green0\\blue0;"
        "\\red0\\green0\\blue255;}\\viewkind4\\uc1\n";
    out.reserve(paragraphs * 160);
    for (int p = 0; p < paragraphs; ++p) {
        out += "\\pard\\f0\\fs24 ";
        const int words = 11 + static_cast<int>(random() % 8);
        for (int w = 0; w < words; ++w) {
            const unsigned r = random() % 100;
            const char* word = kWords[random() % std::size(kWords)];
            if (r < 4) out += "{\\b " + QByteArray(word) + '}';
            else if (r < 7) out += "{\\i\\cf1 " + QByteArray(word) + '}';
            else if (r < 9) out += "{\\f1\\fs28 " + QByteArray(word) + '}';
            else out += word;
            out += ' ';
        }
        out += "\\par\n";
    }
    out += '}';
    return out;
}

void splitIntoPages(benchmark::State& state) {
    const QByteArray rtf = sample(static_cast<int>(state.range(0)));
    qsizetype pageBytes = 0;
    for (auto _ : state) {
        const RtfDocument doc = RtfDocument::fromRtf(rtf);
        for (int i = 0; i < doc.paragraphCount(); ++i) pageBytes += doc.rangeToRtf(i, 1).size();
        benchmark::DoNotOptimize(pageBytes);
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.counters["input_MB"] = rtf.size() / 1e6;
}
BENCHMARK(splitIntoPages)->Name("SplitIntoPages")->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

void readOnly(benchmark::State& state) {
    const QByteArray rtf = sample(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(RtfDocument::fromRtf(rtf).paragraphCount());
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(readOnly)->Name("Read")->Arg(20000)->Unit(benchmark::kMillisecond);

// Showing one page in the view: read the page document and lay it into a text document.
void showPage(benchmark::State& state) {
    const RtfDocument doc = RtfDocument::fromRtf(sample(100));
    const QByteArray page = shiftFontSizes(doc.rangeToRtf(50, 1), 2);
    QTextDocument shown;
    for (auto _ : state) renderRtf(RtfDocument::fromRtf(page), shown);
}
BENCHMARK(showPage)->Name("ShowPage")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--write-sample") == 0) {
        QFile f(QString::fromLocal8Bit(argv[2]));
        const int paragraphs = argc >= 4 ? std::atoi(argv[3]) : 20000;
        return f.open(QIODevice::WriteOnly) && f.write(sample(paragraphs)) > 0 ? 0 : 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
