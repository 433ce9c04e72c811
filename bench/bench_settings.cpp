// Settings reads: the clock reads "Sekunden" every second and showing a page reads a dozen keys.
#include "settings/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace kelvano;

// Forty other keys are written first, so reading Sekunden searches a store that is not nearly
// empty.
static void BM_ReadPresentKey(benchmark::State& state) {
    QTemporaryDir dir;
    SettingsStore s(dir.path() + QStringLiteral("/s.sqlite"));
    for (int i = 0; i < 40; ++i) s.write(u"Optionen", QStringLiteral("Key%1").arg(i), QString::number(i));
    s.write(keys::Sekunden, QStringLiteral("5"));
    for (auto _ : state) benchmark::DoNotOptimize(s.number(reads::Sekunden));
}
BENCHMARK(BM_ReadPresentKey);

// Nothing is written to this store, so FensterPosWeite is absent on every read.
static void BM_ReadAbsentKeyWithFallback(benchmark::State& state) {
    QTemporaryDir dir;
    SettingsStore s(dir.path() + QStringLiteral("/s.sqlite"));
    for (auto _ : state) benchmark::DoNotOptimize(s.text(reads::FensterPosWeite));
}
BENCHMARK(BM_ReadAbsentKeyWithFallback);

// The written value cycles 1, 2, …, 8, 0, so each write differs from the one before it.
static void BM_Write(benchmark::State& state) {
    QTemporaryDir dir;
    SettingsStore s(dir.path() + QStringLiteral("/s.sqlite"));
    int i = 0;
    for (auto _ : state) s.write(keys::Design, QString::number(++i % 9));
}
BENCHMARK(BM_Write);

BENCHMARK_MAIN();
