/*
 * Links an attack to its boss at creation; without one, derived attacks read full health and stay
 * in their full-health behaviour.
 */
#include "game/boss_rage/BossRageAttack.h"

#include "engine/core/SceneObject.h"
#include "game/boss_rage/BossRage.h"

namespace Game {

void BossRageAttack::OnCreated() {
    Component::OnCreated();
    _bossRage = GetSceneObject().GetComponent<Game::BossRage>();
}

float BossRageAttack::HealthPointPercent() const {
    const Game::BossRage* boss = _bossRage.Get();
    return boss != nullptr ? boss->HealthPointPercent() : 1.0f;
}

} // namespace Game
