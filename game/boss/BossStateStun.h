#pragma once
// The teacher dazed by a hit: lasts the duration the hit asked for, set before each entry.
#include "game/boss/BossState.h"

namespace Game {

class BossStateStun final : public BossState {
public:
    using BossState::BossState;

    // Seconds of game time of the next entry (the hit's stun duration).
    void SetDuration(float seconds) { _duration = seconds; }
    float Duration() const { return _duration; }

private:
    float _duration = 0.0f;
};

} // namespace Game
