/*
 * Plays a fall and then a rise, with _isStandedUp selecting the half and one clock serving both.
 */
#include "game/boss/BossStateSlipping.h"

#include "game/boss/Boss.h"
#include "game/boss/BossAnimator.h"
#include "game/boss/BossConfig.h"
#include "game/boss/IBossSfx.h"

namespace Game {

void BossStateSlipping::OnStart() {
    _time = 0.0f;
    _isStandedUp = false;
    if (BossAnimator* animator = Animator()) {
        animator->Slipping();
    }
    if (IBossSfx* sfx = Sfx()) {
        sfx->PlaySlip();
    }
    StopMoving();
}

void BossStateSlipping::OnUpdate() {
    const BossConfig& config = GetBoss().Config();
    _time += Delta();
    if (!_isStandedUp) {
        if (_time >= config.SlippingStandDelay()) {
            if (BossAnimator* animator = Animator()) {
                animator->SlippingStand();
            }
            // Restarted so that the end duration counts from the rise: a stand delay of 1.5
            // seconds and an end duration of 2 give about 3.5 in all.
            _time = 0.0f;
            _isStandedUp = true;
        }
        return;
    }
    if (_time >= config.SlippingEndDuration()) {
        GetBoss().ExitCurrentState();
    }
}

} // namespace Game
