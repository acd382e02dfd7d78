/*
 * Sends the teacher to one random patrol point and leaves on arrival; there is no clock, so the
 * length of the state depends on the walk.
 */
#include "game/boss/BossStatePatrol.h"

#include <vector>

#include "engine/log/Log.h"
#include "framework/extensions/ExtensionsList.h"
#include "game/boss/Boss.h"
#include "game/boss/BossAnimator.h"
#include "game/boss/IBossSfx.h"
#include "game/level/Map.h"

namespace Game {

void BossStatePatrol::OnStart() {
    // Cleared first so that an entry that finds no point does not report the one from the entry
    // before.
    _patrolPoint = nullptr;
    if (const Map* map = RequireMap("patrol points")) {
        std::vector<Engine::Handle<Engine::Transform>> points;
        for (const Engine::Handle<Engine::Transform>& point : map->PatrolPoints()) {
            // Empty handles are dropped before the draw, which is what lets the drawn point be
            // dereferenced without a check.
            if (point) {
                points.push_back(point);
            }
        }
        if (points.empty()) {
            Engine::Log::Warning("the map has no patrol points; the teacher patrols where it stands");
        } else {
            _patrolPoint = VxFramework::ExtensionsList::GetRandom(points);
            MoveTo(_patrolPoint->GetPosition());
        }
    }
    if (BossAnimator* animator = Animator()) {
        animator->Move();
    }
    if (IBossSfx* sfx = Sfx()) {
        sfx->PlayGrumble();
    }
}

void BossStatePatrol::OnUpdate() {
    if (IsReachedDestination()) {
        GetBoss().ExitCurrentState();
    }
}

} // namespace Game
