/*
 * Fakes stand in for the program's dialogs, shell, clock, random source, HTML view and music
 * player. Each keeps its inputs in public fields and takes scripted answers from public queues or
 * flags. A test sets these before the window acts and reads them after.
 */
#pragma once
// Fakes for the seams: scripted answers, recorded calls.

#include "platform/Seams.h"

#include <QList>
#include <QPixmap>
#include <QQueue>

namespace kelvano::test {

class FakeDialogs : public Dialogs {
public:
    QList<MessageRequest> messages;
    QQueue<MsgAnswer> answers;  // empty: the negative answer (Cancel / No), or Ok for notices
    QList<OpenFileRequest> openRequests;
    QQueue<std::optional<QString>> openAnswers;  // empty: cancelled
    int printerRequests = 0;
    // False by default, so a print counts as not done unless a test says otherwise.
    bool printerAnswer = false;
    QPixmap printedPicture;

    MsgAnswer message(const MessageRequest& r) override;
    std::optional<QString> openFile(const OpenFileRequest& r) override;
    bool printPicture(const QPixmap& picture, QWidget* parent) override;
};

class FakeShell : public Shell {
public:
    struct Call {
        QString program;
        QStringList arguments;
        QUrl url;
    };
    QList<Call> calls;
    bool succeed = true;
    QStringList installed;  // programs findProgram() knows

    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QUrl& url) override;
    QString findProgram(const QString& name) override;
};

class FakeClock : public Clock {
public:
    // A fixed start time makes date-dependent output the same on every run; advance moves it
    // forward by whole seconds.
    QDateTime time = QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0));
    QDateTime now() override { return time; }
    void advance(int seconds) { time = time.addSecs(seconds); }
};

class FakeRandom : public Random {
public:
    QQueue<double> values;  // empty: 0.0
    int reseeds = 0;
    void reseed() override { ++reseeds; }
    // Queued values come out in order, and after the last one every draw gives 0.0; reseed is only
    // counted.
    double next() override { return values.isEmpty() ? 0.0 : values.dequeue(); }
};

// navigate records each path and makes it the current location, while the other moves are recorded
// by name and leave the location as it is. complete raises navigationComplete as a finished page
// load would, and busy reports busyNow.
class FakeHtmlView : public HtmlView {
public:
    QStringList navigations;
    QStringList calls;
    QString location;
    QWidget* widget() override { return nullptr; }
    void navigate(const QString& p) override {
        navigations.append(p);
        location = p;
    }
    void goBack() override { calls.append(QStringLiteral("back")); }
    void goForward() override { calls.append(QStringLiteral("forward")); }
    void goHome() override { calls.append(QStringLiteral("home")); }
    void stop() override { calls.append(QStringLiteral("stop")); }
    QString locationUrl() const override { return location; }
    bool busy() const override { return busyNow; }
    void complete(const QString& url) { navigationComplete(url); }
    bool busyNow = false;
};

// Counts as playing whenever a path was given, so play with an empty path ends it.
class FakeMusicPlayer : public MusicPlayer {
public:
    QString path;
    void play(const QString& p) override { path = p; }
    QString file() const override { return path; }
    bool playing() const override { return !path.isEmpty(); }
};

}  // namespace kelvano::test
