#pragma once
// A bullet that faces its flight and, at its first contact, sticks: from then on it follows an
// anchor placed at the first contact point along its last flight direction and parented under what
// it hit. The anchor (an empty object "Anchor") is made once and reused across the bullet's lives.
#include "engine/math/Vector.h"
#include "game/item/ItemBullet.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace Game {

class ItemBulletArrow final : public ItemBullet {
    ENGINE_OBJECT_TYPE(ItemBulletArrow, "Game.ItemBulletArrow", ItemBullet)
public:
    void Contruct(Item* item) override;
    // True from the first contact to the next Contruct.
    bool IsCollided() const { return _isCollided; }
    // The anchor the stuck bullet follows; null before the first contact.
    Engine::Transform* Anchor() const { return _anchorTransform.Get(); }

protected:
    void Tick() override;
    void OnContactBegin(const Engine::Collision& collision) override;

private:
    Engine::Handle<Engine::Transform> _anchorTransform;
    Engine::Vector3 _cachedDirection{0.0f, 0.0f, 1.0f};
    bool _isCollided = false;
};

} // namespace Game
