#pragma once
// The teacher runs about the map's bounds for PanicDuration, heading for a new random point every
// PanicChangeDestinationInterval or as soon as it reaches the current one.
#include "game/boss/BossState.h"

namespace Game {

class BossStatePanic final : public BossState {
public:
    using BossState::BossState;

    void OnStart() override;
    void OnUpdate() override;

private:
    void RunToRandomPoint();

    float _time = 0.0f;
    float _timeChangeDestination = 0.0f;
};

} // namespace Game
