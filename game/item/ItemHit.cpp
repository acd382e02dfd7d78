/*
 * Resolves a hit collider to a damage receiver by a component lookup up the parent chain and
 * forwards the damage to it; Damage leans on FindDamageable for the null check, so both treat a
 * missing collider alike.
 */
#include "game/item/ItemHit.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/common/DamageInfo.h"
#include "game/common/IDamageable.h"

namespace Game {

IDamageable* ItemHit::FindDamageable(const Engine::Collider* collider) {
    if (collider == nullptr) {
        return nullptr;
    }
    return collider->GetSceneObject().GetComponentInParent<IDamageable>();
}

bool ItemHit::Damage(const Engine::Collider* collider, const DamageInfo& info) {
    IDamageable* damageable = FindDamageable(collider);
    if (damageable == nullptr) {
        return false;
    }
    damageable->TakeDamage(&info);
    return true;
}

} // namespace Game
