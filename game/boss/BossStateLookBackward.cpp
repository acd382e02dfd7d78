/*
 * Plays a look over the shoulder in two halves divided by _isEnded, turning the field of view to
 * 180 degrees and back to 0. The clock restarts between the halves, so the delays of the second
 * count from the turn back.
 */
#include "game/boss/BossStateLookBackward.h"

#include "game/boss/Boss.h"
#include "game/boss/BossAnimator.h"
#include "game/boss/BossConfig.h"
#include "game/boss/IBossFieldOfView.h"
#include "game/boss/IBossSfx.h"

namespace Game {

namespace {

constexpr float s_behind = 180.0f;
constexpr float s_ahead = 0.0f;

} // namespace

void BossStateLookBackward::OnStart() {
    _time = 0.0f;
    _isEnded = false;
    if (BossAnimator* animator = Animator()) {
        animator->LookBackwardStart();
    }
    if (IBossSfx* sfx = Sfx()) {
        sfx->PlayLookBackward();
    }
}

void BossStateLookBackward::OnUpdate() {
    const BossConfig& config = GetBoss().Config();
    _time += Delta();
    if (!_isEnded) {
        if (_time >= config.LookBackwardFovStartDelay()) {
            SetAngleOffset(s_behind);
        }
        if (_time >= config.LookBackwardEndDelay()) {
            if (BossAnimator* animator = Animator()) {
                animator->LookBackwardEnd();
            }
            _time = 0.0f;
            _isEnded = true;
            // Matters when the start delay is the longer one: with 3 seconds against an end delay
            // of 2, the cone first turns behind here.
            SetAngleOffset(s_behind);
        }
        return;
    }
    if (_time >= config.LookBackwardFovEndDelay()) {
        SetAngleOffset(s_ahead);
    }
    if (_time >= config.LookBackwardEndDuration()) {
        SetAngleOffset(s_ahead);
        GetBoss().ExitCurrentState();
    }
}

void BossStateLookBackward::OnStop() {
    // Also covers a stop in mid-look, which would otherwise leave the cone pointing backward for
    // the next state.
    SetAngleOffset(s_ahead);
}

void BossStateLookBackward::SetAngleOffset(float degrees) const {
    if (IBossFieldOfView* fieldOfView = GetBoss().FieldOfView()) {
        fieldOfView->SetAngleOffset(degrees);
    }
}

} // namespace Game
