#include "desktop/ui/MusicPlayers.h"

#include "platform/ProgramFolder.h"

#include <QLibrary>

namespace kelvano {

std::unique_ptr<MusicPlayer> makeMediaPlayer() {
    using Make = MusicPlayer* (*)();
    static Make make = nullptr;
    if (!make) {
        static QLibrary library(ProgramFolder::dir() + QStringLiteral("/libkelvano_music"));
        if (!library.load()) return nullptr;
        make = reinterpret_cast<Make>(library.resolve("kelvano_make_music_player"));
        if (!make) return nullptr;
    }
    return std::unique_ptr<MusicPlayer>(make());
}

}  // namespace kelvano
