/*
 * Runs a chase and one blow as two phases told apart by _isTargetLocked: each update either walks
 * and turns toward the target or, once the turn is done, advances the strike clock. The target is
 * fetched from its handle again on every start and update, so its destruction ends the state.
 * Leaving goes through End, while the cutscene is undone in OnStop, which uses _isCutscene to know
 * whether there is anything to undo.
 */
#include "game/boss/BossStateAttack.h"

#include "framework/core/StaticBus.h"
#include "game/boss/Boss.h"
#include "game/boss/BossAnimator.h"
#include "game/boss/BossCamera.h"
#include "game/boss/BossConfig.h"
#include "game/boss/IBossSfx.h"
#include "game/character/Character.h"
#include "game/common/EventBossCutsceneEnd.h"
#include "game/common/EventBossCutsceneStart.h"

namespace Game {

void BossStateAttack::OnStart() {
    _isTargetLocked = false;
    _isAttacked = false;
    // Reset for every entry: a camera attack on a bot must not leave an attack on the player
    // closing a cutscene that never opened.
    _isCutscene = false;
    _time = 0.0f;
    Character* target = _target.Get();
    // With no target nothing is started here; the next OnUpdate finds the same null and ends the
    // state.
    if (target == nullptr) {
        return;
    }
    MoveTo(target->TransformCached().GetPosition());
    if (BossAnimator* animator = Animator()) {
        animator->Move();
    }
    if (IBossSfx* sfx = Sfx()) {
        sfx->PlayGrumble();
    }
    LookAt(&target->TransformCached());
    if (target->IsPlayer()) {
        return;
    }
    _isCutscene = GetBoss().CanAttackCutscene();
    if (_isCutscene) {
        if (BossCamera* camera = GetBoss().Camera()) {
            camera->SetAttackEnabled(true);
        }
        SetGuiVisible(false);
        VxFramework::StaticBus<EventBossCutsceneStart>::Post(nullptr);
    }
}

void BossStateAttack::OnUpdate() {
    Character* target = _target.Get();
    if (target == nullptr) {
        // The target is gone: nothing left to strike.
        End();
        return;
    }
    if (!_isTargetLocked) {
        UpdateApproach(*target);
        return;
    }
    UpdateStrike(*target);
}

void BossStateAttack::OnStop() {
    if (!_isCutscene) {
        return;
    }
    _isCutscene = false;
    SetGuiVisible(true);
    if (BossCamera* camera = GetBoss().Camera()) {
        camera->SetAttackEnabled(false);
    }
    VxFramework::StaticBus<EventBossCutsceneEnd>::Post(nullptr);
}

void BossStateAttack::UpdateApproach(Character& target) {
    const Engine::Vector3 targetPosition = target.TransformCached().GetPosition();
    // The destination is renewed on each update because the target may be walking too.
    if (!IsReachedDestination() && DistanceToDestination() > GetBoss().Config().AttackDistance()) {
        MoveTo(targetPosition);
        return;
    }
    StopMoving();
    BossAnimator* animator = Animator();
    if (animator != nullptr) {
        animator->Idle();
    }
    Engine::Vector3 direction = targetPosition - GetBoss().TransformCached().GetPosition();
    direction.y = 0.0f;
    if (RotateTo(direction)) {
        _isTargetLocked = true;
        if (animator != nullptr) {
            animator->Attack();
        }
    }
}

void BossStateAttack::UpdateStrike(Character& target) {
    const BossConfig& config = GetBoss().Config();
    _time += Delta();
    // AttackTime is a fraction of the duration, not seconds: 0.4 of a 2 second duration lands the
    // blow at 0.8. This check precedes the end check, so one long frame that passes both marks
    // still strikes before leaving.
    if (!_isAttacked && _time >= config.AttackTime() * config.AttackDuration()) {
        _isAttacked = true;
        target.TakeDamage(nullptr);
    }
    if (_time >= config.AttackDuration()) {
        End();
    }
}

void BossStateAttack::End() {
    LookAt(nullptr);
    GetBoss().ExitCurrentState();
}

} // namespace Game
