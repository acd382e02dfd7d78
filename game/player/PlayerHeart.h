#pragma once
// Marks the player object for the heart content; no behaviour of its own.
#include "engine/core/Component.h"

namespace Game {

class PlayerHeart final : public Engine::Component {
    ENGINE_OBJECT_TYPE(PlayerHeart, "Game.PlayerHeart", Engine::Component)
};

} // namespace Game
