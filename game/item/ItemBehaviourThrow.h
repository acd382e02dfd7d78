#pragma once
// Thrown along the aim: on Use the item turns to the direction, leaves the hand, becomes simulated
// and flies at the configuration's ThrowSpeed + ThrowSpeedExtra, facing its velocity each frame; its
// first solid contact since it was put in a hand damages what it hit (the IDamageable on the hit
// collider's object or nearest ancestor) with the item's record, and ends the facing.
#include "game/item/ItemBehaviour.h"

namespace Game {

class ItemBehaviourThrow : public ItemBehaviour {
    ENGINE_OBJECT_TYPE(ItemBehaviourThrow, "Game.ItemBehaviourThrow", ItemBehaviour)
public:
    // Speeds at or below this leave the facing alone.
    static constexpr float s_minFacingSpeed = 0.00001f;

    // True while the item turns to face its velocity.
    bool IsLookingAtDirection() const { return _lookAtDirection; }

protected:
    void OnActivate() override;
    void Tick() override;
    void Item_EventUse(Engine::Vector3 direction) override;
    void Item_EventCollide(Engine::Collider* collider, Engine::Vector3 point) override;

    bool _lookAtDirection = false;
};

} // namespace Game
