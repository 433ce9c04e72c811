#pragma once
// Background music: the default file, the music file dialog and what its answer changes.

#include "platform/Seams.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace kelvano::music {

// Status panel 1 when a click on the "music off" note finds no file to play.
inline constexpr QStringView KeineMusikdateiMain = u"Keine Musikdatei. Siehe unter Datei, Musik.";
inline constexpr QStringView KeineMusikdateiInfo = u"Keine Musikdatei. Siehe Bearbeiten.";

// The program folder's first ".wav", or the program folder and "/" alone when it holds none.
QString defaultFile();
// A file that can be given to the player (a folder is none).
bool fileExists(const QString& path);

// Where the dialog opens: the system's sound folder when there is one, else the home folder.
QString mediaFolder(const QString& soundFolder = QStringLiteral("/usr/share/sounds"));
OpenFileRequest dialogRequest();

// The caption of "Musikdatei..." as the dialog writes it: no blank, unlike the menu refresh.
QString dialogCaption(const QString& musikdatei);

// What the dialog's answer changes.
struct Choice {
    enum class Kind {
        Cancelled,  // store `musikdatei` (the default file, or "0" when there is none)
        Unchanged,  // an empty name or a file that does not exist
        Chosen,     // store `musikdatei` and switch music on; nothing plays yet
    };
    Kind kind = Kind::Unchanged;
    QString musikdatei;
};
Choice decideChoice(const std::optional<QString>& answer, const QString& defaultMusicFile);

}  // namespace kelvano::music
