#pragma once
// The teacher dazed by a hit, standing still with the stunned effect on: lasts the duration the hit
// asked for, set before each entry.
#include "game/boss/BossState.h"

namespace Game {

class BossStateStun final : public BossState {
public:
    using BossState::BossState;

    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;

    // Seconds of game time of the next entry (the hit's stun duration).
    void SetDuration(float seconds) { _duration = seconds; }
    float Duration() const { return _duration; }

private:
    void SetStunnedEnabled(bool enabled) const;

    float _time = 0.0f;
    float _duration = 0.0f;
};

} // namespace Game
