// Kelvano: shows a saying or verse at every log-on.
#include "engine/ProgramTexts.h"
#include "engine/ui/frmTip.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/HtmlViewHost.h"
#include "platform/ui/QtServices.h"
#include "desktop/ui/MusicPlayers.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QLibraryInfo>
#include <QTranslator>

#include <unistd.h>

namespace {

// For the start-up benchmark: says when the main window has painted for the first time.
class FirstPaintReporter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->objectName() == QLatin1String("frmTip")) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                fputs("first-paint\n", stdout);
                fflush(stdout);
            });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    // Chromium refuses to run as root with its sandbox.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The web view composites in software, so no start pays for a global OpenGL context.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu");

    QApplication app(argc, argv);
    QApplication::setApplicationName(kelvano::texts::ProductName.toString());
    QApplication::setApplicationVersion(kelvano::texts::Version.toString());
    QApplication::setOrganizationName(kelvano::texts::CompanyName.toString());
    QApplication::setDesktopFileName(QStringLiteral("kelvano"));

    // German standard buttons in message boxes and dialogs.
    QTranslator qtbase;
    if (qtbase.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtbase);

    FirstPaintReporter reporter;
    if (qEnvironmentVariableIsSet("KELVANO_REPORT_FIRST_PAINT")) app.installEventFilter(&reporter);

    kelvano::SettingsStore store(kelvano::SettingsStore::defaultPath());
    kelvano::QtDialogs dialogs;
    kelvano::QtShell shell;
    kelvano::SystemClock clock;
    kelvano::SystemRandom random;
    kelvano::Services services;
    services.settings = &store;
    services.dialogs = &dialogs;
    services.shell = &shell;
    services.clock = &clock;
    services.random = &random;
    services.htmlView = [](QWidget* parent) { return kelvano::loadWebEngineHtmlView(parent); };
    services.musicPlayer = [] { return kelvano::makeMediaPlayer(); };

    kelvano::frmTip window(services);
    return QApplication::exec();
}
