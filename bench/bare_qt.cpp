// The baseline of the start-up benchmark: a bare Qt Widgets window of the same size with a menu bar,
// a status bar and a text view; no OpenGL attribute, no web engine.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

namespace {
class Reporter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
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
    QApplication app(argc, argv);
    Reporter reporter;
    app.installEventFilter(&reporter);
    QMainWindow w;
    w.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&Beenden"));
    w.setCentralWidget(new QTextEdit(QStringLiteral("Datei öffnen...")));
    w.statusBar()->showMessage(QStringLiteral("bereit"));
    w.resize(471, 390);
    w.show();
    return QApplication::exec();
}
