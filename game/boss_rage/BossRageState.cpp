/*
 * Runs the rage boss's behaviour one state at a time. Each state starts its animation, sound or
 * attack on entry, adds up frame time in its update and hands control back through
 * ExitCurrentState, except death, which stays. The objects are reused, so what a state clears on
 * entry and what it leaves standing decides whether an interruption restarts it or only pauses it.
 * Animator, sound, camera, renderer and attack parts may each be missing and are then skipped.
 */
#include "game/boss_rage/BossRageState.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "framework/core/StaticBus.h"
#include "framework/extensions/ExtensionsTransform.h"
#include "game/audio/BgmManager.h"
#include "game/boss/BossSfx.h"
#include "game/boss_rage/BossRage.h"
#include "game/boss_rage/BossRageAnimator.h"
#include "game/boss_rage/BossRageAttack.h"
#include "game/boss_rage/BossRageCamera.h"
#include "game/boss_rage/BossRageConfig.h"
#include "game/boss_rage/BossRageRenderer.h"
#include "game/common/EventBossRageTransformEnd.h"
#include "game/common/EventBossRageTransformStart.h"

namespace Game {

float BossRageState::Delta() {
    return Engine::Time::DeltaTime();
}

void BossRageStateTransform::OnStart() {
    BossRage& boss = GetBossRage();
    // The object is reused, so a new intro must clear the phases and speed of the last one.
    _time = 0.0f;
    _isTransformStart = false;
    _isTransformEnd = false;
    _rotateSpeed = 0.0f;
    _originalRotation = boss.TransformCached().GetRotation();
    if (BossRageCamera* camera = boss.Camera()) {
        camera->SetFocusEnabled(true);
    }
    if (BossRageRenderer* renderer = boss.Renderer()) {
        renderer->SetTransformEnabled(false);
    }
    // The event carries no data: listeners get a null pointer and must not read through it.
    VxFramework::StaticBus<EventBossRageTransformStart>::Post(
        static_cast<const EventBossRageTransformStart*>(nullptr));
}

void BossRageStateTransform::OnUpdate() {
    BossRage& boss = GetBossRage();
    const BossRageConfig& config = boss.Config();
    const float delta = Delta();
    _time += delta;
    if (!_isTransformStart && _time > config.TransformStartDelay()) {
        // Each phase counts from zero, and the overshoot of the wait is dropped. The spin block
        // below runs in this same frame, so the first turn comes at once.
        _time = 0.0f;
        _isTransformStart = true;
        if (BossRageAnimator* animator = boss.Animator()) {
            animator->TransformStart();
        }
        if (BossSfx* sfx = boss.Sfx()) {
            sfx->PlayTransform();
        }
    }
    if (_isTransformStart && !_isTransformEnd) {
        if (_time > config.TransformEndDelay()) {
            _time = 0.0f;
            _isTransformEnd = true;
            if (BossRageAnimator* animator = boss.Animator()) {
                animator->TransformEnd();
            }
            if (BossRageRenderer* renderer = boss.Renderer()) {
                renderer->SetTransformEnabled(true);
            }
        } else {
            // With an acceleration of 360, a cap of 720 and frames of 0.1 s, the speed is 36 and
            // then 72, turning the boss 3.6 and then 7.2 degrees; the cap is reached after 2 s.
            _rotateSpeed = std::min(_rotateSpeed + config.TransformRotateAcceleration() * delta,
                                    config.TransformRotateSpeedMax());
            VxFramework::ExtensionsTransform::RotateAroundY(boss.TransformCached(), _rotateSpeed * delta);
        }
    }
    // Not an else of the spin block: the settle begins in the frame that ends the spin, and a
    // TransformEndDuration of 0 finishes the intro in that frame.
    if (_isTransformEnd) {
        if (_time >= config.TransformEndDuration()) {
            VxFramework::StaticBus<EventBossRageTransformEnd>::Post(
                static_cast<const EventBossRageTransformEnd*>(nullptr));
            if (BossRageCamera* camera = boss.Camera()) {
                camera->SetFocusEnabled(false);
            }
            boss.ExitCurrentState();
        } else {
            Engine::Transform& transform = boss.TransformCached();
            // The final spin speed sets the share of the remaining turn covered in this frame:
            // speed 5 with a delta of 0.02 covers a tenth. The clamp stops larger products from
            // overshooting, so 720 with 0.02 gives 14.4, becomes 1 and lands on the original
            // rotation at once.
            transform.SetRotation(Engine::Quat::Slerp(transform.GetRotation(), _originalRotation,
                                                      std::clamp(_rotateSpeed * delta, 0.0f, 1.0f)));
        }
    }
}

void BossRageStateIdle::OnStart() {
    BossRage& boss = GetBossRage();
    if (BossRageAnimator* animator = boss.Animator()) {
        animator->Idle();
    }
    const BossRageConfig& config = boss.Config();
    // The threshold itself counts as low: with IdleHpLow 0.3, a boss at exactly 0.3 gets the
    // low-health duration. _time is left alone here, since a hit may have cut the last idle short.
    _idleDuration = boss.HealthPointPercent() <= config.IdleHpLow() ? config.IdleDurationMaxHpLow()
                                                                    : config.IdleDurationMax();
}

void BossRageStateIdle::OnUpdate() {
    _time += Delta();
    if (_time >= _idleDuration) {
        // The only place the count is cleared. After 1.2 s of a 3 s idle, a hit leaves 1.8 s to
        // go; if the new duration is 1 s, the next update ends the idle.
        _time = 0.0f;
        GetBossRage().ExitCurrentState();
    }
}

void BossRageStateHit::OnStart() {
    BossRage& boss = GetBossRage();
    _time = 0.0f;
    if (BossRageAnimator* animator = boss.Animator()) {
        animator->Hit();
    }
    if (BossSfx* sfx = boss.Sfx()) {
        sfx->PlayHit();
    }
}

void BossRageStateHit::OnUpdate() {
    _time += Delta();
    if (_time >= GetBossRage().Config().HitDuration()) {
        GetBossRage().ExitCurrentState();
    }
}

void BossRageStateAttack::OnStart() {
    if (BossRageAttack* attack = GetBossRage().Attack()) {
        attack->AttackStart();
    }
}

void BossRageStateAttack::OnUpdate() {
    BossRage& boss = GetBossRage();
    const BossRageConfig& config = boss.Config();
    BossRageAttack* attack = boss.Attack();
    _time += Delta();
    // Execution and end never share a frame: with both times at 0.5 the attack executes in one
    // frame and ends in the next.
    if (!_isAttacked && _time >= config.AttackTime()) {
        _isAttacked = true;
        if (attack != nullptr) {
            attack->AttackExecute();
        }
    } else if (_time >= config.AttackDuration()) {
        _time = 0.0f;
        // Cleared at the end and not in OnStart, so an attack interrupted after its execution
        // resumes without executing a second time.
        _isAttacked = false;
        if (attack != nullptr) {
            attack->AttackEnd();
        }
        boss.ExitCurrentState();
    }
}

void BossRageStateDie::OnStart() {
    BossRage& boss = GetBossRage();
    _time = 0.0f;
    _isDied = false;
    BgmManager::Stop();
    if (BossRageAnimator* animator = boss.Animator()) {
        animator->Idle();
    }
    if (BossRageCamera* camera = boss.Camera()) {
        camera->SetFocusEnabled(true);
    }
}

void BossRageStateDie::OnUpdate() {
    _time += Delta();
    // Once _isDied is set nothing more happens, and the state never asks to be left.
    if (_isDied || _time < GetBossRage().Config().DieDelay()) {
        return;
    }
    _isDied = true;
    BossRage& boss = GetBossRage();
    if (BossRageAnimator* animator = boss.Animator()) {
        animator->Die();
    }
    if (BossSfx* sfx = boss.Sfx()) {
        sfx->PlayDie();
    }
}

} // namespace Game
