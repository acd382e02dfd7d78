/*
 * Splits into an approach and a lesson: arrival and a finished turn lead to Reach, which starts
 * the teaching sound and animation, and from the next update the clock runs.
 */
#include "game/boss/BossStateTeach.h"

#include "game/boss/Boss.h"
#include "game/boss/BossAnimator.h"
#include "game/boss/BossConfig.h"
#include "game/boss/IBossSfx.h"
#include "game/level/Map.h"

namespace Game {

void BossStateTeach::OnStart() {
    _time = 0.0f;
    _isReachedTeachPoint = false;
    const Map* map = RequireMap("teach point");
    if (map != nullptr && map->TeachPoint() != nullptr) {
        MoveTo(map->TeachPoint()->GetPosition());
    }
    if (BossAnimator* animator = Animator()) {
        animator->Move();
    }
    if (IBossSfx* sfx = Sfx()) {
        sfx->PlayGrumble();
    }
}

void BossStateTeach::OnUpdate() {
    if (!_isReachedTeachPoint) {
        if (!IsReachedDestination()) {
            return;
        }
        // Fetched again on each update instead of being kept from OnStart, so a map that has gone
        // since is treated like a missing teach point.
        const Map* map = Map::Instance();
        const Engine::Transform* point = map != nullptr ? map->TeachPoint() : nullptr;
        // Without a teach point there is no facing to wait for: the teacher teaches where it stands.
        if (point == nullptr || RotateTo(point->Forward())) {
            Reach();
        }
        return;
    }
    _time += Delta();
    if (_time >= GetBoss().Config().TeachDuration()) {
        GetBoss().ExitCurrentState();
    }
}

void BossStateTeach::OnStop() {
    // This also runs when the state is left before Reach, so StopTeach can be called without a
    // PlayTeach in the same entry.
    if (IBossSfx* sfx = Sfx()) {
        sfx->StopTeach();
    }
}

void BossStateTeach::Reach() {
    _isReachedTeachPoint = true;
    if (IBossSfx* sfx = Sfx()) {
        sfx->PlayTeach();
    }
    if (BossAnimator* animator = Animator()) {
        animator->Teach();
    }
}

} // namespace Game
