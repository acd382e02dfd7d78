/*
 * Turns the collision of a thrown item into an area hit. The collision handler runs the whole
 * sequence: base handling, camera impulse, a sphere query in StunAround, then the boss and the
 * achievement event. All the hits use the one damage record held by the item, passed by reference,
 * and its Type is rewritten between the stages. The order of the steps therefore decides which
 * kind of hit each target receives.
 */
#include "game/item/ItemBehaviourThrowExplode.h"

#include <algorithm>

#include "engine/camera_rig/ImpulseSource.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/core/StaticBus.h"
#include "game/boss/Boss.h"
#include "game/character/Character.h"
#include "game/common/GameConstant.h"
#include "game/item/EventItemAchievement.h"
#include "game/item/Item.h"
#include "game/item/ItemHit.h"

namespace Game {

void ItemBehaviourThrowExplode::VisitFields(Engine::FieldVisitor& visitor) {
    ItemBehaviourThrow::VisitFields(visitor);
    VisitField(visitor, "_affectRadius", _affectRadius);
    // The mask is visited as a signed 32-bit copy and written back afterwards, so a visitor that
    // loads values takes effect. The bits survive the round trip: the default 0xffffffff is
    // visited as -1 and converts back to 0xffffffff.
    auto layer = static_cast<std::int32_t>(_affectLayer);
    VisitField(visitor, "_affectLayer", layer);
    _affectLayer = static_cast<std::uint32_t>(layer);
}

void ItemBehaviourThrowExplode::OnBegin() {
    ItemBehaviourThrow::OnBegin();
    _impulseSource = GetSceneObject().GetComponent<Engine::ImpulseSource>();
}

void ItemBehaviourThrowExplode::Item_EventCollide(Engine::Collider* collider, Engine::Vector3 point) {
    Game::Item* item = GetItem();
    if (item == nullptr) {
        return;
    }
    DamageInfoItem& record = item->DamageInfo();
    // Set before the base call and StunAround, because both work while the item's record must read
    // Stun.
    record.Type = DamageType::Stun;
    ItemBehaviourThrow::Item_EventCollide(collider, point);
    if (Engine::ImpulseSource* impulse = _impulseSource.Get()) {
        impulse->GenerateImpulse();
    }
    StunAround(collider, point);
    // Switched only once StunAround has returned; any earlier and the surrounding targets would be
    // passed a Startle hit.
    record.Type = DamageType::Startle;
    if (Boss* boss = Boss::Instance()) {
        boss->TakeDamage(&record);
        // A null collider counts as an in-range hit, not a direct one.
        const bool direct =
            collider != nullptr && collider->GetSceneObject().CompareTag(GameConstant::TagEnemy);
        VxFramework::StaticBus<EventItemAchievement>::Post(EventItemAchievement(
            direct ? ItemAchievementType::ItemTntDirect : ItemAchievementType::ItemTntInRange, 1));
    }
}

void ItemBehaviourThrowExplode::StunAround(const Engine::Collider* hit, const Engine::Vector3& point) {
    // The item is used without a check here, so call this only where GetItem() is known to be
    // non-null, as Item_EventCollide has tested.
    const Game::Item* item = GetItem();
    const Character* owner = item->CharacterOwner();
    const std::vector<Engine::Collider*> colliders =
        Engine::PhysicsWorld::Of(GetWorld()).OverlapSphere(point, _affectRadius, _affectLayer);
    for (Engine::Collider* other : colliders) {
        // The collider that was struck belongs to the base handler's hit, so it is left out here.
        if (other == hit) {
            continue;
        }
        // Without an owner nobody is exempt, and each overlapped collider but the struck one gets
        // the hit.
        if (owner != nullptr) {
            const auto& own = owner->Colliders();
            if (std::any_of(own.begin(), own.end(), [other](const Engine::Handle<Engine::Collider>& c) {
                    return c.Get() == other;
                })) {
                continue;
            }
        }
        ItemHit::Damage(other, item->DamageInfo());
    }
}

} // namespace Game
