#pragma once
// Marks the player object for the music-note content; no behaviour of its own.
#include "engine/core/Component.h"

namespace Game {

class PlayerMusic final : public Engine::Component {
    ENGINE_OBJECT_TYPE(PlayerMusic, "Game.PlayerMusic", Engine::Component)
};

} // namespace Game
