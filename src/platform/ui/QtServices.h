/*
 * Concrete classes behind the Dialogs, Shell, Clock and Random interfaces of Seams.h. They cover
 * message and file dialogs, printing, starting programs, opening URLs, the wall clock and a random
 * source. Only the clock's method has its body here.
 */
#pragma once
// The real implementations of the seams.

#include "platform/Seams.h"

#include <random>

namespace kelvano {

class QtDialogs : public Dialogs {
public:
    MsgAnswer message(const MessageRequest& request) override;
    std::optional<QString> openFile(const OpenFileRequest& request) override;
    bool printPicture(const QPixmap& picture, QWidget* parent) override;
};

class QtShell : public Shell {
public:
    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QUrl& url) override;
    QString findProgram(const QString& name) override;
};

class SystemClock : public Clock {
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

class SystemRandom : public Random {
public:
    void reseed() override;
    double next() override;

private:
    // Seeded once per instance from std::random_device when the object is constructed.
    std::mt19937_64 m_engine{std::random_device{}()};
};

// Qt's file-dialog filter list from the program's "desc|pattern|desc|pattern|" notation.
QStringList dialogFilters(const QString& filter);

}  // namespace kelvano
