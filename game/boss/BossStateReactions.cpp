#include "game/boss/BossStateReactions.h"

#include "game/boss/Boss.h"
#include "game/boss/BossAnimator.h"
#include "game/boss/BossConfig.h"
#include "game/boss/IBossSfx.h"

namespace Game {

namespace {

// Adds the frame's delta to the timer; true once it reached the duration.
bool Elapsed(float& time, float delta, float duration) {
    time += delta;
    return time >= duration;
}

} // namespace

void BossStateHit::OnStart() {
    _time = 0.0f;
    StopMoving();
    if (BossAnimator* animator = Animator()) {
        animator->Hit();
    }
    if (IBossSfx* sfx = Sfx()) {
        sfx->PlayHit();
    }
}

void BossStateHit::OnUpdate() {
    if (Elapsed(_time, Delta(), GetBoss().Config().HitDuration())) {
        GetBoss().ExitCurrentState();
    }
}

void BossStateAngry::OnStart() {
    _time = 0.0f;
    if (BossAnimator* animator = Animator()) {
        animator->Angry();
    }
    if (IBossSfx* sfx = Sfx()) {
        sfx->PlayAngry();
    }
}

void BossStateAngry::OnUpdate() {
    if (Elapsed(_time, Delta(), GetBoss().Config().AngryDuration())) {
        GetBoss().ExitCurrentState();
    }
}

void BossStateStartle::OnStart() {
    _time = 0.0f;
    if (BossAnimator* animator = Animator()) {
        animator->Startle();
    }
    if (IBossSfx* sfx = Sfx()) {
        sfx->PlayStartle();
    }
    StopMoving();
}

void BossStateStartle::OnUpdate() {
    if (Elapsed(_time, Delta(), GetBoss().Config().StartleDuration())) {
        GetBoss().ExitCurrentState();
    }
}

void BossStateDance::OnStart() {
    _time = 0.0f;
    if (BossAnimator* animator = Animator()) {
        animator->Dance();
    }
    StopMoving();
}

void BossStateDance::OnUpdate() {
    if (Elapsed(_time, Delta(), GetBoss().Config().DanceDuration())) {
        GetBoss().ExitCurrentState();
    }
}

} // namespace Game
