#pragma once
// The teacher walks to the map's teach point, turns to its facing, then teaches for TeachDuration.
// Walking and turning do not count towards the duration.
#include "game/boss/BossState.h"

namespace Game {

class BossStateTeach final : public BossState {
public:
    using BossState::BossState;

    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;

    // True once the teacher stands at the teach point facing its direction (this entry).
    bool IsReachedTeachPoint() const { return _isReachedTeachPoint; }

private:
    void Reach();

    float _time = 0.0f;
    bool _isReachedTeachPoint = false;
};

} // namespace Game
