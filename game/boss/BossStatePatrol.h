#pragma once
// The teacher walks to a patrol point drawn at random from the map's and ends on arrival.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/boss/BossState.h"

namespace Game {

class BossStatePatrol final : public BossState {
public:
    using BossState::BossState;

    void OnStart() override;
    void OnUpdate() override;

    // The point of this entry; null when the map has none.
    Engine::Transform* PatrolPoint() const { return _patrolPoint.Get(); }

private:
    Engine::Handle<Engine::Transform> _patrolPoint;
};

} // namespace Game
