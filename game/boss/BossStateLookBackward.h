#pragma once
// The teacher looks over its shoulder: from LookBackwardFovStartDelay its view cone points behind it;
// at LookBackwardEndDelay it turns back (the cone still behind), from LookBackwardFovEndDelay of that
// the cone faces forward again, and at LookBackwardEndDuration the state ends.
#include "game/boss/BossState.h"

namespace Game {

class BossStateLookBackward final : public BossState {
public:
    using BossState::BossState;

    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;

    // True once the turn back has started (this entry).
    bool IsEnded() const { return _isEnded; }

private:
    void SetAngleOffset(float degrees) const;

    bool _isEnded = false;
    float _time = 0.0f;
};

} // namespace Game
