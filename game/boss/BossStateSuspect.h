#pragma once
// The teacher looking round for a culprit, starting with the target it was given (the owner of an
// item that hit it unseen) or, without one, a character of its choice.
#include "engine/core/Handle.h"
#include "game/boss/BossState.h"

namespace Game {

class Character;

class BossStateSuspect final : public BossState {
public:
    using BossState::BossState;

    // The first suspect of the next entry; null lets the state choose.
    void SetTarget(Character* target) { _target = target; }
    // The current suspect; null when none or destroyed.
    Character* Target() const { return _target.Get(); }

private:
    Engine::Handle<Character> _target;
};

} // namespace Game
