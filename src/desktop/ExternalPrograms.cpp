/*
 * Turns a command on a local path into an ordered list of launch steps and works through them with
 * a Shell. launchPlan chooses, per command, between the desktop opener (guarded by a file or
 * folder check) and lists of candidate programs built by the helpers below. launch stops at the
 * first step that starts something. Program candidates are looked up with findProgram and are only
 * started when found.
 */
#include "desktop/ExternalPrograms.h"

#include "engine/ProgramTexts.h"

#include <QFileInfo>

namespace kelvano {

LaunchStep LaunchStep::desktop(const QUrl& url, Needs needs) {
    LaunchStep s;
    s.kind = Kind::Desktop;
    s.url = url;
    s.needs = needs;
    return s;
}

LaunchStep LaunchStep::programs(QList<ProgramCall> candidates) {
    LaunchStep s;
    s.kind = Kind::Programs;
    s.candidates = std::move(candidates);
    return s;
}

namespace {

// The same arguments for each of several programs.
QList<ProgramCall> each(std::initializer_list<const char*> programs, const QStringList& arguments) {
    QList<ProgramCall> out;
    for (const char* p : programs) out.append({QString::fromLatin1(p), arguments});
    return out;
}

// The word processor: Debian's own starter for Writer first, then the suite's general one.
QList<ProgramCall> writer(const QString& file) {
    return {{QStringLiteral("lowriter"), {file}}, {QStringLiteral("libreoffice"), {QStringLiteral("--writer"), file}}};
}

QList<ProgramCall> calc(const QString& file) {
    return {{QStringLiteral("localc"), {file}}, {QStringLiteral("libreoffice"), {QStringLiteral("--calc"), file}}};
}

// The common graphical text editors of the desktops, the desktops' own first.
QList<ProgramCall> textEditors(const QString& file) {
    return each({"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed", "featherpad",
                 "leafpad"},
                {file});
}

QList<ProgramCall> fileManagers(const QString& folder) {
    return each({"nautilus", "dolphin", "thunar", "pcmanfm", "caja", "nemo"}, {folder});
}

// The common picture viewers; ImageMagick's display is last as the plainest.
QList<ProgramCall> pictureViewers(const QString& file) {
    return each({"eog", "gwenview", "ristretto", "feh", "display"}, {file});
}

bool targetThere(const LaunchStep& step) {
    // Needs::Nothing checks no path, which lets a web address through. Otherwise a regular file or
    // a directory must be at the URL's local path, and a non-file URL gives an empty path that
    // fails.
    if (step.needs == LaunchStep::Needs::Nothing) return true;
    const QFileInfo info(step.url.toLocalFile());
    return step.needs == LaunchStep::Needs::File ? info.isFile() : info.isDir();
}

}  // namespace

QList<LaunchStep> launchPlan(ExternalCommand command, const QString& target) {
    using Needs = LaunchStep::Needs;
    if (command == ExternalCommand::Homepage) {
        // This is handled before the empty-target test, since this command ignores its target.
        return {LaunchStep::desktop(QUrl(QStringLiteral("http://") + texts::CompanyWebAddress.toString()))};
    }
    // No target gives an empty plan, for which launch returns false.
    if (target.isEmpty()) return {};
    // With working folder /home/u, a target -x.txt becomes /home/u/-x.txt.
    const QString path = QFileInfo(target).absoluteFilePath();
    const QUrl url = QUrl::fromLocalFile(path);
    switch (command) {
        case ExternalCommand::Standardprogramm:
            return {LaunchStep::desktop(url, Needs::File), LaunchStep::programs(writer(path))};
        case ExternalCommand::Word:
        case ExternalCommand::Wordpad:
            // Word and Wordpad try the word processor first and fall back to the desktop opener;
            // Standardprogramm does the reverse.
            return {LaunchStep::programs(writer(path)), LaunchStep::desktop(url, Needs::File)};
        case ExternalCommand::NotepadEditor:
            return {LaunchStep::programs(textEditors(path)), LaunchStep::desktop(url, Needs::File)};
        case ExternalCommand::Excel:
            // The spreadsheet has no desktop fallback: if neither starter is found or starts, the
            // plan fails.
            return {LaunchStep::programs(calc(path))};
        case ExternalCommand::DateiOrdner:
        case ExternalCommand::ProgrammOrdner:
            return {LaunchStep::desktop(url, Needs::Folder), LaunchStep::programs(fileManagers(path))};
        case ExternalCommand::Katechismus:
            return {LaunchStep::desktop(url, Needs::File)};
        case ExternalCommand::Bildprogramm:
            return {LaunchStep::desktop(url, Needs::File), LaunchStep::programs(pictureViewers(path))};
        // Listed so the switch names every command; Homepage has already returned above.
        case ExternalCommand::Homepage:
            break;
    }
    return {};
}

bool launch(Shell& shell, const QList<LaunchStep>& steps) {
    for (const LaunchStep& step : steps) {
        if (step.kind == LaunchStep::Kind::Desktop) {
            if (targetThere(step) && shell.openUrl(step.url)) return true;
            continue;
        }
        for (const ProgramCall& c : step.candidates) {
            const QString found = shell.findProgram(c.program);
            // An installed program that fails to start moves the search on to the next candidate
            // rather than ending it.
            if (!found.isEmpty() && shell.startProgram(found, c.arguments)) return true;
        }
    }
    return false;
}

}  // namespace kelvano
