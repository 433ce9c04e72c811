#include "desktop/ui/MusicPlayers.h"

namespace kelvano {

std::unique_ptr<MusicPlayer> makeMediaPlayer() { return nullptr; }

}  // namespace kelvano
