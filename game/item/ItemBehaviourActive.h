#pragma once
// Used in the hand: the item strikes a pose (a local move joined with a local rotation from the
// hand's origin) and, when the pose is reached, hits the teacher with the item's record, at any
// distance and without being seen; without a pose (_translateTransform false) it hits at once.
// Without a teacher on the map nothing is hit.
// Content fields: "_translateTransform" (true), "_position", "_rotation" (local Euler degrees),
// "_duration", "_ease".
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/item/ItemBehaviour.h"

namespace Game {

class ItemBehaviourActive final : public ItemBehaviour {
    ENGINE_OBJECT_TYPE(ItemBehaviourActive, "Game.ItemBehaviourActive", ItemBehaviour)
public:
    // For templates assembled in code.
    void SetPose(bool translateTransform, const Engine::Vector3& position, const Engine::Vector3& rotation,
                 float duration) {
        _translateTransform = translateTransform;
        _position = position;
        _rotation = rotation;
        _duration = duration;
    }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnDestroyed() override;
    void Item_EventUse(Engine::Vector3 direction) override;

private:
    void HitBoss();

    bool _translateTransform = true;
    Engine::Vector3 _position{0.0f};
    Engine::Vector3 _rotation{0.0f};
    float _duration = 0.0f;
    Engine::Ease _ease = Engine::Ease::OutQuad;
    Engine::TweenHandle _tween;
};

} // namespace Game
