/*
 * On use, either hits the teacher at once or runs a move and a rotation together and hits when
 * they complete. The tween handle is shared by use and destruction, each of which kills the
 * running pose so that its completion cannot fire late.
 */
#include "game/item/ItemBehaviourActive.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/boss/Boss.h"
#include "game/item/Item.h"

namespace Game {

void ItemBehaviourActive::VisitFields(Engine::FieldVisitor& visitor) {
    ItemBehaviour::VisitFields(visitor);
    VisitField(visitor, "_translateTransform", _translateTransform);
    VisitField(visitor, "_position", _position);
    VisitField(visitor, "_rotation", _rotation);
    VisitField(visitor, "_duration", _duration);
    VisitField(visitor, "_ease", _ease);
}

void ItemBehaviourActive::OnDestroyed() {
    _tween.Kill();
    ItemBehaviour::OnDestroyed();
}

void ItemBehaviourActive::Item_EventUse(Engine::Vector3 direction) {
    (void)direction;
    if (!_translateTransform) {
        HitBoss();
        return;
    }
    Engine::Transform& transform = GetTransform();
    // Each use starts again from the hand's origin, because an earlier pose leaves the item at its
    // end position.
    transform.SetLocalPosition(Engine::Vector3{0.0f});
    transform.SetLocalRotation(Engine::Quat::Identity());
    // A second use during the pose drops the first one's pending hit, so two quick uses land one
    // hit, not two.
    _tween.Kill();
    _tween = Engine::Sequence::Create(*this)
                 .Append(Engine::TransformTweens::LocalMove(transform, _position, _duration).SetEase(_ease))
                 .Join(Engine::TransformTweens::LocalRotate(transform, _rotation, _duration).SetEase(_ease))
                 .OnComplete([this] { HitBoss(); });
}

void ItemBehaviourActive::HitBoss() {
    Boss* boss = Boss::Instance();
    const Game::Item* item = GetItem();
    if (boss != nullptr && item != nullptr) {
        boss->TakeDamage(&item->DamageInfo());
    }
}

} // namespace Game
