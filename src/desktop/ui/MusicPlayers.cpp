/*
 * Loads the player from the music plugin; a missing plugin or function gives nullptr.
 */
#include "desktop/ui/MusicPlayers.h"

#include "platform/Plugins.h"

namespace kelvano {

std::unique_ptr<MusicPlayer> makeMediaPlayer() {
    const auto make = pluginFunction<MusicPlayer* (*)()>("kelvano_music", "kelvano_make_music_player");
    return make ? std::unique_ptr<MusicPlayer>(make()) : nullptr;
}

}  // namespace kelvano
