/*
 * Swells a thrown item with a scale tween on collision and resets it when idle, keeping a single
 * tween handle so that only one animation drives the scale.
 */
#include "game/item/ItemBehaviourThrowPuffFish.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace Game {

void ItemBehaviourThrowPuffFish::VisitFields(Engine::FieldVisitor& visitor) {
    ItemBehaviourThrow::VisitFields(visitor);
    VisitField(visitor, "_scaleValue", _scaleValue);
    VisitField(visitor, "_scaleDuration", _scaleDuration);
}

void ItemBehaviourThrowPuffFish::OnDestroyed() {
    // Stopped before the base teardown, so the tween no longer writes to this object's transform.
    _tween.Kill();
    ItemBehaviourThrow::OnDestroyed();
}

void ItemBehaviourThrowPuffFish::Item_EventCollide(Engine::Collider* collider, Engine::Vector3 point) {
    ItemBehaviourThrow::Item_EventCollide(collider, point);
    _tween.Kill();
    _tween = Engine::TransformTweens::Scale(GetTransform(), _scaleValue, _scaleDuration)
                 .SetEase(Engine::Ease::OutBack);
}

void ItemBehaviourThrowPuffFish::Item_EventIdle() {
    // Killed before the reset; a tween still running would overwrite the scale of 1 on its next
    // update.
    _tween.Kill();
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

} // namespace Game
