/*
 * Finds the default music file in the program folder, checks paths, describes the open dialog for
 * a music file and turns the dialog's answer into a Choice.
 */
#include "desktop/Music.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace kelvano::music {

QString defaultFile() {
    const QString name = ProgramFolder::firstMatching(QStringLiteral("*.wav"));
    // Without a .wav file this is the folder with a trailing slash, which fileExists rejects as
    // not a file.
    if (name.isEmpty()) return ProgramFolder::dir() + u'/';
    return ProgramFolder::readPath(name);
}

bool fileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

QString mediaFolder(const QString& soundFolder) {
    return QFileInfo(soundFolder).isDir() ? soundFolder : QDir::homePath();
}

OpenFileRequest dialogRequest() {
    OpenFileRequest r;
    r.title = QStringLiteral("Musikdatei wählen");
    r.initialDir = mediaFolder();
    r.filter = QStringLiteral(
        "kleine Musikdatei (*.mid)|*.mid|"
        "Musikdateien (*.mid, *.wav, *.rmi;*.mp*)|*.mid;*.wav;*.rmi;*.mp*|"
        "Musikdatei (*.wav)|*.wav|"
        "Alle Dateien (*.*)|*.*|");
    r.filterIndex = 2;
    return r;
}

QString dialogCaption(const QString& musikdatei) { return QStringLiteral("Musikdatei...") + musikdatei; }

Choice decideChoice(const std::optional<QString>& answer, const QString& defaultMusicFile) {
    // Cancel keeps the default file if it exists, else "0". An empty or missing answer leaves the
    // setting Unchanged with no path.
    if (!answer)
        return {Choice::Kind::Cancelled,
                fileExists(defaultMusicFile) ? defaultMusicFile : QStringLiteral("0")};
    if (answer->isEmpty() || !fileExists(*answer)) return {Choice::Kind::Unchanged, {}};
    return {Choice::Kind::Chosen, *answer};
}

}  // namespace kelvano::music
