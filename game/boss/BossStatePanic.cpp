/*
 * Keeps the teacher running between random points with two clocks fed by the same delta, one for
 * the whole panic and one for the current run.
 */
#include "game/boss/BossStatePanic.h"

#include "framework/extensions/ExtensionsBounds.h"
#include "game/boss/Boss.h"
#include "game/boss/BossAnimator.h"
#include "game/boss/BossConfig.h"
#include "game/boss/IBossSfx.h"
#include "game/level/Map.h"

namespace Game {

void BossStatePanic::OnStart() {
    _time = 0.0f;
    _timeChangeDestination = 0.0f;
    if (RequireMap("bounds") != nullptr) {
        RunToRandomPoint();
    }
    if (BossAnimator* animator = Animator()) {
        animator->Panic();
    }
    if (IBossSfx* sfx = Sfx()) {
        sfx->PlayPanic();
    }
}

void BossStatePanic::OnUpdate() {
    const BossConfig& config = GetBoss().Config();
    const float delta = Delta();
    _time += delta;
    _timeChangeDestination += delta;
    // Whichever comes first wins: with an interval of 2 seconds and an arrival after 1.2, the next
    // point is drawn at 1.2 and the one after by about 3.2.
    if (_timeChangeDestination >= config.PanicChangeDestinationInterval() || IsReachedDestination()) {
        RunToRandomPoint();
        _timeChangeDestination = 0.0f;
    }
    // Checked after the redirect, so a run ordered in this same frame is stopped too.
    if (_time >= config.PanicDuration()) {
        StopMoving();
        GetBoss().ExitCurrentState();
    }
}

void BossStatePanic::RunToRandomPoint() {
    if (const Map* map = Map::Instance()) {
        MoveTo(VxFramework::ExtensionsBounds::GetRandomPointInside(map->Bounds()));
    }
}

} // namespace Game
