#pragma once
// A real main window on fakes, in temporary program, per-user and settings folders.

#include "engine/ui/frmTip.h"
#include "platform/ProgramFolder.h"
#include "support/Fakes.h"

#include <QTemporaryDir>

#include <memory>

namespace kelvano::test {

struct Sandbox {
    QTemporaryDir root;
    QString programDir, userDir, configPath;
    std::unique_ptr<SettingsStore> store;

    Sandbox();
    ~Sandbox();
    // Writes a file (bytes as given) below the root; returns its full path.
    QString file(const QString& relative, const QByteArray& bytes) const;
};

class Window {
public:
    Sandbox sandbox;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeClock clock;
    FakeRandom random;
    FakeHtmlView* html = nullptr;  // made when the window first needs it
    FakeMusicPlayer* music = nullptr;
    std::unique_ptr<frmTip> form;

    // Optionally prepare settings before the window is made.
    explicit Window(const std::function<void(SettingsStore&)>& prepare = {});
    ~Window();
    SettingsStore& settings() { return *sandbox.store; }
    // Runs clock ticks as the timer would, one per call, moving the fake clock by `seconds` first.
    void tick(int seconds = 0);
    // Runs the delayed start (the first tick).
    void start() { tick(0); }
};

}  // namespace kelvano::test
