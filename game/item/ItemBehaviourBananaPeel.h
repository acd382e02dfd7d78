#pragma once
// Laid for the teacher: on Use the peel leaves the hand and jumps in one arc to where the teacher
// stands now, then waits there; once landed, the first frame the teacher is within the affect radius
// (inclusive) it takes the item's record and the peel goes back to the pool at once. Without a
// teacher the peel stays where it was dropped.
// Content fields: "_jumpPower" (arc height), "_jumpDuration", "_jumpEase", "_affectRadius".
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "framework/core/ScriptBase.h"

namespace Game {

class Item;

class ItemBehaviourBananaPeel final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(ItemBehaviourBananaPeel, "Game.ItemBehaviourBananaPeel", VxFramework::ScriptBase)
public:
    // True once the jump has landed, until the peel is activated again.
    bool IsGrounded() const { return _isGrounded; }
    // For templates assembled in code.
    void SetJump(float power, float duration, float affectRadius) {
        _jumpPower = power;
        _jumpDuration = duration;
        _affectRadius = affectRadius;
    }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnActivate() override;
    void OnDestroyed() override;
    void Tick() override;

private:
    void Item_EventUse(Engine::Vector3 direction);

    float _jumpPower = 1.0f;
    float _jumpDuration = 0.5f;
    Engine::Ease _jumpEase = Engine::Ease::Linear;
    float _affectRadius = 1.0f;
    Engine::Handle<Item> _item;
    Engine::TweenHandle _tween;
    bool _isGrounded = false;
};

} // namespace Game
