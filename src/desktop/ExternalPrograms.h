#pragma once
// Handing files, folders and addresses to other programs of the desktop. Which programs stand in
// for each command is data here, so it can be read (and tested) as a table; starting them goes
// through the Shell seam, never through a shell.

#include "platform/Seams.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

namespace kelvano {

namespace texts {
inline constexpr QStringView ProgramNotFound = u"FEHLER. Datei oder Programm nicht gefunden.";
}

// A program and the arguments it is started with.
struct ProgramCall {
    QString program;
    QStringList arguments;
    bool operator==(const ProgramCall&) const = default;
};

// One way of opening something, tried in turn until one starts.
struct LaunchStep {
    enum class Kind { Desktop, Programs };
    // The desktop's opener says yes even for a path that is not there, so a local target is
    // checked first: a missing one makes the step fail.
    enum class Needs { Nothing, File, Folder };

    Kind kind = Kind::Desktop;
    QUrl url;                        // Desktop: what the desktop opens
    Needs needs = Needs::Nothing;    // Desktop: what url's local path must be
    QList<ProgramCall> candidates;   // Programs: the installed ones are started in this order

    static LaunchStep desktop(const QUrl& url, Needs needs = Needs::Nothing);
    static LaunchStep programs(QList<ProgramCall> candidates);
};

enum class ExternalCommand {
    Standardprogramm,  // the file in its associated program
    Word,
    Wordpad,
    NotepadEditor,
    Excel,
    DateiOrdner,       // target: the source's folder
    ProgrammOrdner,    // target: the program folder
    Homepage,          // target ignored: the maker's web address
    Katechismus,       // target: the enclosed document
    Bildprogramm,      // the picture in its associated program, then a picture viewer
};

// The steps for a command on `target` (a local path), in the order they are tried. A relative path
// is made absolute, so that no file name can pass for a program option. Empty when a command that
// needs a target has none.
QList<LaunchStep> launchPlan(ExternalCommand command, const QString& target);

// Tries the steps in order; true as soon as one started something.
bool launch(Shell& shell, const QList<LaunchStep>& steps);

}  // namespace kelvano
