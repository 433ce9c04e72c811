/*
 * Keeps whatever the factory makes; a factory that tests false, or a null player, makes play do
 * nothing.
 */
#include "desktop/ui/Aurelanmusik.h"

namespace kelvano {

Aurelanmusik::Aurelanmusik(const MusicPlayerFactory& factory) : m_player(factory ? factory() : nullptr) {}

Aurelanmusik::~Aurelanmusik() = default;

void Aurelanmusik::play(const QString& path) {
    if (m_player) m_player->play(path);
}

}  // namespace kelvano
