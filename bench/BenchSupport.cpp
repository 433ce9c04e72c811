/*
 * Builds the one main window the benchmarks drive, and their shared main routine. Program gives
 * the form its own temporary home for folders and settings, with factories that return no HTML
 * view and no music player. runWithInputs makes the application first and then writes the inputs
 * and runs the benchmarks; last, it empties programSlot while the application still exists.
 */
#include "BenchSupport.h"

#include "platform/ProgramFolder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

namespace kelvano::bench {

Program::Program(std::unique_ptr<QtDialogs> dialogs_, std::unique_ptr<QtShell> shell_)
    : dialogs(std::move(dialogs_)), shell(std::move(shell_)) {
    // This is set before the store and the form are made, so both see only the throw-away folders.
    ProgramFolder::setDirs(home.path() + QStringLiteral("/program"), home.path() + QStringLiteral("/user"));
    QDir().mkpath(home.path() + QStringLiteral("/program"));
    store = std::make_unique<SettingsStore>(home.path() + QStringLiteral("/Kelvano.sqlite"));
    Services s;
    s.settings = store.get();
    s.dialogs = dialogs.get();
    s.shell = shell.get();
    s.clock = &clock;
    s.random = &random;
    s.htmlView = [](QWidget*) { return std::unique_ptr<HtmlView>(); };
    s.musicPlayer = [] { return std::unique_ptr<MusicPlayer>(); };
    form = std::make_unique<frmTip>(s);
    // The timer is stopped as soon as the form exists, so none of its ticks fall between or inside
    // measured iterations.
    form->Timer1->stop();
}

std::unique_ptr<Program>& programSlot() {
    static std::unique_ptr<Program> slot;
    return slot;
}

int runWithInputs(int argc, char** argv, void (*makeInputs)(const QString& dir)) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Kept until the return, so the scratch folder lasts through every benchmark and is removed
    // only afterwards.
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/kelvano-bench-XXXXXX"));
    const QString dir = qEnvironmentVariableIsSet("KELVANO_BENCH_DATA") ? qEnvironmentVariable("KELVANO_BENCH_DATA")
                                                                       : scratch.path();
    QDir().mkpath(dir);
    makeInputs(dir);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The window is destroyed here, while the application still exists, because its widgets must
    // go before the application object does.
    programSlot().reset();
    return 0;
}

}  // namespace kelvano::bench
