/*
 * Adds a burning effect to the ordinary bullet contact. The base handler deals the damage and may
 * release the bullet, then a pooled flame is placed where the bullet was and attached to the hit
 * collider.
 */
#include "game/item/ItemBulletFlame.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/pool/PoolTemplateShared.h"

namespace Game {

void ItemBulletFlame::VisitFields(Engine::FieldVisitor& visitor) {
    ItemBullet::VisitFields(visitor);
    VisitField(visitor, "_vfxFlame", _vfxFlame);
    VisitField(visitor, "_vfxFlameObject", _vfxFlameObject);
}

void ItemBulletFlame::OnContactBegin(const Engine::Collision& collision) {
    // Saved before the base call, which can hand the bullet back to the pool at once when no
    // return delay is set.
    const Engine::Vector3 position = GetTransform().GetPosition();
    ItemBullet::OnContactBegin(collision);
    // The template asset wins when both sources are set.
    const VxFramework::PoolTemplateSource flame = _vfxFlame
                                                      ? VxFramework::PoolTemplateSource(_vfxFlame)
                                                      : VxFramework::PoolTemplateSource(_vfxFlameObject);
    // The base handling is already done, so a missing flame costs only the effect, not the damage.
    if (flame.IsNull()) {
        Engine::Log::Error("ItemBulletFlame '" + GetSceneObject().GetName() + "' has no _vfxFlame");
        return;
    }
    Engine::Transform& effect = VxFramework::PoolTemplateShared::Get(flame).GetTransform();
    effect.SetPosition(position);
    // With no collider to follow, the flame just stays where it was placed.
    if (const Engine::Collider* hit = collision.Collider.Get()) {
        effect.SetParent(&hit->GetTransform(), true);
    }
}

} // namespace Game
