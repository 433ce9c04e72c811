#pragma once
// The seams to the outside world. Each has a Qt implementation (platform/ui) and a fake for tests
// (tests/support). Nothing here links widgets.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QWidget;
class QPixmap;

namespace kelvano {

// ---- message boxes and file/print dialogs -------------------------------------------------
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Question, Information, Warning, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString title;
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    // Questions default to their negative answer (Cancel / No) unless said otherwise.
    bool defaultNegative = true;
};

struct OpenFileRequest {
    QString title;
    QString initialDir;
    QString fileName;
    // Description/pattern pairs in the "desc|pattern|desc|pattern|" notation the program uses.
    QString filter;
    int filterIndex = 1;  // 1-based
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgAnswer message(const MessageRequest& request) = 0;
    // The chosen path, or nothing when cancelled.
    virtual std::optional<QString> openFile(const OpenFileRequest& request) = 0;
    // Lets the user choose the printer and prints the picture on one page, scaled to the page with
    // its proportions kept; false when cancelled or nothing was printed.
    virtual bool printPicture(const QPixmap& picture, QWidget* parent) = 0;
    void setParent(QWidget* parent) { m_parent = parent; }
    QWidget* parent() const { return m_parent; }

private:
    QWidget* m_parent = nullptr;
};

// ---- starting programs and opening documents ----------------------------------------------
class Shell {
public:
    virtual ~Shell() = default;
    // Starts a program with an argument list (never a shell); false when it could not start.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Opens a file, folder, mailto: or web address with the desktop's own choice.
    virtual bool openUrl(const QUrl& url) = 0;
    // Full path of an installed program found on PATH, or empty.
    virtual QString findProgram(const QString& name) = 0;
};

// ---- clock and random source ---------------------------------------------------------------
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
    // Minutes and seconds of the local time, "nn:ss".
    QString minuteSecondStamp() { return now().toString(QStringLiteral("mm:ss")); }
};

class Random {
public:
    virtual ~Random() = default;
    // Seeds the generator anew (the program does so at every read).
    virtual void reseed() = 0;
    // Uniform in [0, 1).
    virtual double next() = 0;
    // The whole part of n * r + 1: a position from 1 to n.
    int position(int n) { return static_cast<int>(static_cast<double>(n) * next()) + 1; }
};

// ---- the HTML view --------------------------------------------------------------------------
class HtmlView {
public:
    virtual ~HtmlView() = default;
    virtual QWidget* widget() = 0;
    virtual void navigate(const QString& pathOrAddress) = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void goHome() = 0;
    virtual void stop() = 0;
    virtual QString locationUrl() const = 0;
    virtual bool busy() const = 0;
    // Plays a page transition over the next page shown (number as in "Bildübergang"; 0 none).
    virtual void setTransition(int number, double seconds) { (void)number; (void)seconds; }
    // The text of the page shown, as the reader sees it; delivered later or at once.
    virtual void pageText(std::function<void(const QString&)> done) { done(QString()); }
    // Called with the address whenever a navigation completes.
    void onNavigationComplete(std::function<void(const QString&)> handler) { m_complete = std::move(handler); }

protected:
    void navigationComplete(const QString& url) {
        if (m_complete) m_complete(url);
    }

private:
    std::function<void(const QString&)> m_complete;
};

// Makes the HTML view when it is first needed (the real one loads Qt WebEngine then).
using HtmlViewFactory = std::function<std::unique_ptr<HtmlView>(QWidget* parent)>;

// ---- the music player -----------------------------------------------------------------------
class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    // Setting the file starts playing it; the piece repeats until the player is destroyed.
    virtual void play(const QString& path) = 0;
    virtual QString file() const = 0;
    virtual bool playing() const = 0;
};
using MusicPlayerFactory = std::function<std::unique_ptr<MusicPlayer>()>;

}  // namespace kelvano
