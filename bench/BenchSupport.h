// What the benchmarks that drive the real window share: the window on real services in throw-away
// folders, and a main() that writes the inputs before the benchmarks run.
#pragma once

#include "engine/ui/frmTip.h"
#include "platform/ui/QtServices.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace kelvano::bench {

// The main window on real services, in throw-away settings and program folders; no HTML view.
struct Program {
    Program(std::unique_ptr<QtDialogs> dialogs, std::unique_ptr<QtShell> shell);

    QTemporaryDir home;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<QtDialogs> dialogs;
    std::unique_ptr<QtShell> shell;
    SystemClock clock;
    SystemRandom random;
    std::unique_ptr<frmTip> form;
};

// Where program() keeps the window; runWithInputs empties it before the application goes.
std::unique_ptr<Program>& programSlot();

// The one window of a run: made at first use, after the application, and gone before it.
template <typename Dialogs = QtDialogs, typename Shell = QtShell>
Program& program() {
    std::unique_ptr<Program>& slot = programSlot();
    if (!slot) slot = std::make_unique<Program>(std::make_unique<Dialogs>(), std::make_unique<Shell>());
    return *slot;
}

// The application (offscreen unless QT_QPA_PLATFORM names another platform), the inputs written by
// `makeInputs` into $KELVANO_BENCH_DATA (a folder the caller removes) or a temporary folder, then the
// benchmarks named on the command line.
int runWithInputs(int argc, char** argv, void (*makeInputs)(const QString& dir));

}  // namespace kelvano::bench
