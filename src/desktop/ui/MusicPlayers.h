#pragma once
// The real music player, made from the music plugin beside the executable when music is first wanted.

#include "platform/Seams.h"

namespace kelvano {

// nullptr when the plugin cannot be loaded (the program then stays silent).
std::unique_ptr<MusicPlayer> makeMediaPlayer();

}  // namespace kelvano
