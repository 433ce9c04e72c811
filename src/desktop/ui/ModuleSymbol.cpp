/*
 * Creates, removes and reflects the desktop and autostart entries for the running program. The
 * menu items' check marks are set from whether each entry file exists, and toggling reads that
 * mark to decide between removing and writing. Symbolchecken therefore follows every change.
 */
#include "desktop/ui/ModuleSymbol.h"

#include "desktop/DesktopEntry.h"
#include "engine/ui/frmTip.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kelvano::ModuleSymbol {

using shortcuts::Place;

namespace {

QAction* item(frmTip& f, Place place) {
    return f.mnu(place == Place::Desktop ? QStringLiteral("mnuSymbolDesktop")
                                         : QStringLiteral("mnuSymbolAutostart"));
}

void writeShortcut(frmTip& f, Place place) {
    const QString folder = ProgramFolder::dir();
    shortcuts::EntryFields fields;
    // The entry starts the executable's file name inside the program folder and uses that folder
    // as working directory.
    fields.program = folder + u'/' + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    fields.workingFolder = folder;
    fields.icon = ProgramFolder::readPath(QStringLiteral("kelvano.svg"));
    const QString path = shortcuts::entryPath(place);
    const bool onDesktop = place == Place::Desktop;
    // A failed write stops here, so no trust mark is set for a file that is not there.
    if (!shortcuts::writeEntry(path, shortcuts::entryText(fields), onDesktop)) return;
    // Desktops that keep a trust mark beside the execute bit start the launcher only with both.
    if (!onDesktop) return;
    const QString gio = f.shell().findProgram(QStringLiteral("gio"));
    // Without gio the entry is written but not marked trusted.
    if (!gio.isEmpty())
        f.shell().startProgram(
            gio, {QStringLiteral("set"), path, QStringLiteral("metadata::trusted"), QStringLiteral("true")});
}

// The check mark stands for the file, which Symbolchecken keeps true.
void toggle(frmTip& f, Place place) {
    if (item(f, place)->isChecked())
        shortcuts::removeEntry(shortcuts::entryPath(place));
    else
        writeShortcut(f, place);
}

}  // namespace

void SymbolDesktop(frmTip& f) {
    toggle(f, Place::Desktop);
    Symbolchecken(f);
}

void SymbolAutostart(frmTip& f) {
    toggle(f, Place::Autostart);
    Symbolchecken(f);
}

void DesktopSymbolErstellen(frmTip& f) { writeShortcut(f, Place::Desktop); }

void AutostartSymbolErstellen(frmTip& f) { writeShortcut(f, Place::Autostart); }

void Symbolchecken(frmTip& f) {
    // Each item is checked exactly when its entry file exists.
    for (const Place place : {Place::Desktop, Place::Autostart})
        item(f, place)->setChecked(shortcuts::entryExists(shortcuts::entryPath(place)));
}

}  // namespace kelvano::ModuleSymbol
