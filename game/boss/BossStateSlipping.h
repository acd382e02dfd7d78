#pragma once
// The teacher slips and falls, stands up after SlippingStandDelay and ends SlippingEndDuration later.
#include "game/boss/BossState.h"

namespace Game {

class BossStateSlipping final : public BossState {
public:
    using BossState::BossState;

    void OnStart() override;
    void OnUpdate() override;

    // True once the teacher has started standing up (this entry).
    bool IsStandedUp() const { return _isStandedUp; }

private:
    float _time = 0.0f;
    bool _isStandedUp = false;
};

} // namespace Game
