#pragma once
// Thrown, then explodes at its first hit: what it hit takes a Stun hit, the camera shakes (the
// impulse source on the same object, when present), every other collider within the radius on the
// affected layers (the owner's own excepted) passes the same Stun hit to its IDamageable, and the
// teacher, wherever it stands, takes a Startle hit; with a teacher on the map the explosion also
// counts towards ItemTntDirect (the hit collider is tagged "Enemy") or ItemTntInRange. The item's
// record keeps the type Startle until the item is built for a hand again.
// Content fields: "_affectRadius" (1), "_affectLayer" (layer mask, every layer).
#include <cstdint>

#include "engine/core/Handle.h"
#include "game/item/ItemBehaviourThrow.h"

namespace Engine {
class ImpulseSource;
} // namespace Engine

namespace Game {

class ItemBehaviourThrowExplode final : public ItemBehaviourThrow {
    ENGINE_OBJECT_TYPE(ItemBehaviourThrowExplode, "Game.ItemBehaviourThrowExplode", ItemBehaviourThrow)
public:
    // For templates assembled in code.
    void SetAffect(float radius, std::uint32_t layerMask) {
        _affectRadius = radius;
        _affectLayer = layerMask;
    }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;
    void Item_EventCollide(Engine::Collider* collider, Engine::Vector3 point) override;

private:
    void StunAround(const Engine::Collider* hit, const Engine::Vector3& point);

    float _affectRadius = 1.0f;
    std::uint32_t _affectLayer = 0xffffffffu;
    Engine::Handle<Engine::ImpulseSource> _impulseSource;
};

} // namespace Game
