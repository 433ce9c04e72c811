#pragma once
// The hidden host of the music player: giving it a file starts the music, destroying it stops it.

#include "platform/Seams.h"

#include <memory>

namespace kelvano {

class Aurelanmusik {
public:
    explicit Aurelanmusik(const MusicPlayerFactory& factory);
    ~Aurelanmusik();
    void play(const QString& path);
    MusicPlayer* player() const { return m_player.get(); }

private:
    std::unique_ptr<MusicPlayer> m_player;
};

}  // namespace kelvano
