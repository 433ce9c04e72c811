/*
 * Builds a throwaway program, user and settings location under a temporary root and points
 * ProgramFolder at it. It then makes a real frmTip that uses the fakes. Settings can be written
 * before the form exists, and the form is gone before the sandbox is cleared.
 */
#include "support/WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kelvano::test {

Sandbox::Sandbox() {
    programDir = root.path() + QStringLiteral("/program");
    userDir = root.path() + QStringLiteral("/user");
    configPath = root.path() + QStringLiteral("/config/Kelvano/Kelvano.sqlite");
    QDir().mkpath(programDir);
    ProgramFolder::setDirs(programDir, userDir);
    store = std::make_unique<SettingsStore>(configPath);
}

// The store closes first, then ProgramFolder is reset to empty folders, so a later test does not
// inherit these paths.
Sandbox::~Sandbox() {
    store.reset();
    ProgramFolder::setDirs({}, {});
}

// A file that cannot be opened is skipped without notice; its path is returned all the same.
QString Sandbox::file(const QString& relative, const QByteArray& bytes) const {
    const QString path = root.path() + u'/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return path;
}

// The factories fill html and music when the form asks for a view or a player; the form owns those
// objects.
Window::Window(const std::function<void(SettingsStore&)>& prepare) {
    if (prepare) prepare(*sandbox.store);
    Services s;
    s.settings = sandbox.store.get();
    s.dialogs = &dialogs;
    s.shell = &shell;
    s.clock = &clock;
    s.random = &random;
    s.htmlView = [this](QWidget*) {
        auto v = std::make_unique<FakeHtmlView>();
        html = v.get();
        return std::unique_ptr<HtmlView>(std::move(v));
    };
    s.musicPlayer = [this] {
        auto m = std::make_unique<FakeMusicPlayer>();
        music = m.get();
        return std::unique_ptr<MusicPlayer>(std::move(m));
    };
    form = std::make_unique<frmTip>(s);
}

// The form goes first, while the fakes and the settings store it points at still exist.
Window::~Window() { form.reset(); }

void Window::tick(int seconds) {
    clock.advance(seconds);
    form->Timer1_Timer();
}

}  // namespace kelvano::test
