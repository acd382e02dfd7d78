/*
 * Holds the teacher still until the clock reaches _duration, with the stunned effect cleared in
 * OnStop so that an early exit removes it too.
 */
#include "game/boss/BossStateStun.h"

#include "game/boss/Boss.h"
#include "game/boss/BossAnimator.h"
#include "game/boss/IBossSfx.h"
#include "game/boss/IBossVfx.h"

namespace Game {

void BossStateStun::OnStart() {
    _time = 0.0f;
    StopMoving();
    if (BossAnimator* animator = Animator()) {
        animator->Stun();
    }
    SetStunnedEnabled(true);
    if (IBossSfx* sfx = Sfx()) {
        sfx->PlayStun();
    }
}

void BossStateStun::OnUpdate() {
    _time += Delta();
    // The duration is not reset between entries; at its default of 0 the first update ends the
    // state.
    if (_time >= _duration) {
        GetBoss().ExitCurrentState();
    }
}

void BossStateStun::OnStop() {
    SetStunnedEnabled(false);
}

void BossStateStun::SetStunnedEnabled(bool enabled) const {
    if (IBossVfx* vfx = GetBoss().Vfx()) {
        vfx->SetStunnedEnabled(enabled);
    }
}

} // namespace Game
