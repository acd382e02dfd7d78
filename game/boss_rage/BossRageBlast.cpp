/*
 * Passes damage from a collider to the nearest damageable on its object or parents, singly or for
 * the colliders a blast touches.
 */
#include "game/boss_rage/BossRageBlast.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/common/IDamageable.h"

namespace Game {

bool BossRageBlast::Harm(const Engine::Collider* collider) {
    if (collider == nullptr) {
        return false;
    }
    IDamageable* damageable = collider->GetSceneObject().GetComponentInParent<IDamageable>();
    if (damageable == nullptr) {
        return false;
    }
    damageable->TakeDamage(nullptr);
    return true;
}

int BossRageBlast::Explode(const Engine::Vector3& position, float radius, std::uint32_t layerMask) {
    int harmed = 0;
    // The sphere is also swept upward by its own radius: with radius 2 it reaches from 2 below the
    // position to 4 above.
    for (const Engine::RaycastHit& hit : Engine::Physics::SphereCastAll(
             position, radius, Engine::Vector3(0.0f, 1.0f, 0.0f), radius, layerMask)) {
        if (Harm(hit.Collider.Get())) {
            ++harmed;
        }
    }
    return harmed;
}

} // namespace Game
