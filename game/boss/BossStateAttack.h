#pragma once
// The teacher chasing and striking a character: the player (which costs the player) or a bot. It
// walks until within AttackDistance, turns to face the target, then strikes once at AttackTime of
// AttackDuration and ends at AttackDuration. An attack on a bot runs under the attack camera with
// the GUI hidden when a cutscene is allowed, bracketed by EventBossCutsceneStart and ...End.
#include "engine/core/Handle.h"
#include "game/boss/BossState.h"

namespace Game {

class Character;

class BossStateAttack final : public BossState {
public:
    using BossState::BossState;

    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;

    // The character of the next entry.
    void SetTarget(Character* target) { _target = target; }
    // The character attacked; null when none or destroyed.
    Character* Target() const { return _target.Get(); }
    // True from facing the target on (this entry); true once the blow has landed.
    bool IsTargetLocked() const { return _isTargetLocked; }
    bool IsAttacked() const { return _isAttacked; }
    // True while this entry runs under the attack camera.
    bool IsCutscene() const { return _isCutscene; }

private:
    void UpdateApproach(Character& target);
    void UpdateStrike(Character& target);
    void End();

    bool _isTargetLocked = false;
    bool _isAttacked = false;
    bool _isCutscene = false;
    float _time = 0.0f;
    Engine::Handle<Character> _target;
};

} // namespace Game
