#pragma once
// The teacher chasing and striking a character: the player (which costs the player) or a bot.
#include "engine/core/Handle.h"
#include "game/boss/BossState.h"

namespace Game {

class Character;

class BossStateAttack final : public BossState {
public:
    using BossState::BossState;

    // The character of the next entry.
    void SetTarget(Character* target) { _target = target; }
    // The character attacked; null when none or destroyed.
    Character* Target() const { return _target.Get(); }

private:
    Engine::Handle<Character> _target;
};

} // namespace Game
