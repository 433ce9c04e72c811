#pragma once
// The real music player (Qt Multimedia).

#include "platform/Seams.h"

namespace kelvano {

std::unique_ptr<MusicPlayer> makeMediaPlayer();

}  // namespace kelvano
