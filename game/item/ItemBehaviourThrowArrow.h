#pragma once
// Thrown, then stuck: at its first hit the item stops (physics off) and from then on follows an
// anchor placed at the contact point along its last flight direction and parented under what it
// hit, so it moves with the target. The anchor (an empty object "Anchor") is made once and reused
// across the item's lives.
#include "engine/core/Handle.h"
#include "game/item/ItemBehaviourThrow.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace Game {

class ItemBehaviourThrowArrow final : public ItemBehaviourThrow {
    ENGINE_OBJECT_TYPE(ItemBehaviourThrowArrow, "Game.ItemBehaviourThrowArrow", ItemBehaviourThrow)
public:
    // The anchor the stuck item follows; null before the first hit (or after its target was destroyed).
    Engine::Transform* Anchor() const { return _anchorTransform.Get(); }

protected:
    void Tick() override;
    void Item_EventCollide(Engine::Collider* collider, Engine::Vector3 point) override;

private:
    Engine::Handle<Engine::Transform> _anchorTransform;
    Engine::Vector3 _cachedDirection{0.0f, 0.0f, 1.0f};
};

} // namespace Game
