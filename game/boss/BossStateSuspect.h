#pragma once
// The teacher looking round for a culprit, starting with the target it was given (the owner of an
// item that hit it unseen) or, without one, a character of its choice. Only while it faces the
// suspect does time count: after SuspectDuration it ends, and every SuspectChangeTargetInterval
// before that it eyes another character.
#include "engine/core/Handle.h"
#include "game/boss/BossState.h"

namespace Game {

class Character;

class BossStateSuspect final : public BossState {
public:
    using BossState::BossState;

    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;

    // The first suspect of the next entry; null lets the state choose.
    void SetTarget(Character* target) { _target = target; }
    // The current suspect; null when none or destroyed.
    Character* Target() const { return _target.Get(); }

private:
    // A uniform draw among the registered characters other than the current target; the current one
    // stays when there is no other.
    void ChangeTarget();
    void LookAtTarget() const;

    float _time = 0.0f;
    float _timeChangeTarget = 0.0f;
    Engine::Handle<Character> _target;
};

} // namespace Game
