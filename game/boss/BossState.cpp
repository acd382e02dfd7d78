/*
 * Gives the teacher's states access to the boss's parts without null checks of their own. Each
 * helper asks the Boss for the part at the time of the call and caches nothing. Where an answer is
 * needed without a movement front, the fallback lets a waiting state go on instead of hanging.
 */
#include "game/boss/BossState.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/boss/Boss.h"
#include "game/boss/IBossEyes.h"
#include "game/boss/IBossMovement.h"
#include "game/level/Map.h"

namespace Game {

float BossState::Delta() {
    return Engine::Time::DeltaTime();
}

const Map* BossState::RequireMap(const char* marker) {
    // Looked up and, if missing, warned about on each call, so calling this every frame would fill
    // the log.
    const Map* map = Map::Instance();
    if (map == nullptr) {
        Engine::Log::Warning(std::string("the teacher needs the map's ") + marker +
                             ", but the scene has no map");
    }
    return map;
}

BossAnimator* BossState::Animator() const {
    return _boss.Animator();
}

IBossSfx* BossState::Sfx() const {
    return _boss.Sfx();
}

void BossState::MoveTo(const Engine::Vector3& position) const {
    if (IBossMovement* movement = _boss.Movement()) {
        movement->MoveTo(position);
    }
}

void BossState::StopMoving() const {
    if (IBossMovement* movement = _boss.Movement()) {
        movement->Stop();
    }
}

bool BossState::IsReachedDestination() const {
    const IBossMovement* movement = _boss.Movement();
    // Only a missing front counts as arrived; a BossMovement that lacks its agent answers false.
    return movement == nullptr || movement->IsReachedDestination();
}

float BossState::DistanceToDestination() const {
    const IBossMovement* movement = _boss.Movement();
    // Zero agrees with having arrived, whereas a BossMovement without an agent reports infinity.
    return movement != nullptr ? movement->DistanceToDestination() : 0.0f;
}

bool BossState::RotateTo(const Engine::Vector3& direction) const {
    IBossMovement* movement = _boss.Movement();
    return movement == nullptr || movement->RotateTo(direction);
}

void BossState::LookAt(Engine::Transform* target) const {
    if (IBossEyes* eyes = _boss.Eyes()) {
        eyes->SetTarget(target);
    }
}

void BossState::SetGuiVisible(bool visible) const {
    if (Engine::SceneObject* gui = _boss.GuiObject()) {
        gui->SetActive(visible);
    }
}

} // namespace Game
