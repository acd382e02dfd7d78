#pragma once
// Thrown, then swells: after its first hit the item scales up uniformly to the scale value with an
// OutBack curve; put in a hand again it is back at scale 1.
// Content fields: "_scaleValue" (3), "_scaleDuration" (0.3).
#include "engine/tween/TweenHandle.h"
#include "game/item/ItemBehaviourThrow.h"

namespace Game {

class ItemBehaviourThrowPuffFish final : public ItemBehaviourThrow {
    ENGINE_OBJECT_TYPE(ItemBehaviourThrowPuffFish, "Game.ItemBehaviourThrowPuffFish", ItemBehaviourThrow)
public:
    // For templates assembled in code.
    void SetScale(float value, float duration) {
        _scaleValue = value;
        _scaleDuration = duration;
    }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnDestroyed() override;
    void Item_EventCollide(Engine::Collider* collider, Engine::Vector3 point) override;
    void Item_EventIdle() override;

private:
    float _scaleValue = 3.0f;
    float _scaleDuration = 0.3f;
    Engine::TweenHandle _tween;
};

} // namespace Game
