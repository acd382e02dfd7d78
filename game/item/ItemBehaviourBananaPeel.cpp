/*
 * Runs the peel as a small state machine: use starts a jump tween, its completion sets the
 * grounded flag, and from then on the frame tick measures the distance to the teacher. A hit
 * clears the flag and gives the peel back; activation clears it too, so a pooled peel starts
 * unarmed.
 */
#include "game/item/ItemBehaviourBananaPeel.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/boss/Boss.h"
#include "game/item/Item.h"
#include "game/item/ItemReturnPool.h"

namespace Game {

void ItemBehaviourBananaPeel::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    VisitField(visitor, "_jumpPower", _jumpPower);
    VisitField(visitor, "_jumpDuration", _jumpDuration);
    VisitField(visitor, "_jumpEase", _jumpEase);
    VisitField(visitor, "_affectRadius", _affectRadius);
}

void ItemBehaviourBananaPeel::OnCreated() {
    ScriptBase::OnCreated();
    _item = GetSceneObject().GetComponent<Item>();
    if (Item* item = _item.Get()) {
        item->EventUse().AddListener(
            Engine::Delegate<Engine::Vector3>::Bind<&ItemBehaviourBananaPeel::Item_EventUse>(this));
    }
}

void ItemBehaviourBananaPeel::OnActivate() {
    ScriptBase::OnActivate();
    _isGrounded = false;
}

void ItemBehaviourBananaPeel::OnDestroyed() {
    _tween.Kill();
    ScriptBase::OnDestroyed();
}

void ItemBehaviourBananaPeel::Item_EventUse(Engine::Vector3 direction) {
    (void)direction;
    Item* item = _item.Get();
    if (item == nullptr) {
        return;
    }
    if (Engine::Rigidbody* body = item->Body()) {
        // The tween drives the transform from here on, so the body is made kinematic to keep
        // gravity and contacts from moving it as well.
        body->SetIsKinematic(true);
    }
    Engine::Transform& transform = GetTransform();
    // Detached before the teacher check, so the peel leaves the hand even when there is no one to
    // jump to.
    transform.SetParent(nullptr, true);
    const Boss* boss = Boss::Instance();
    if (boss == nullptr) {
        return;
    }
    const Engine::Vector3 target = boss->GetTransform().GetPosition();
    _tween.Kill();
    _tween = Engine::TransformTweens::Jump(transform, target, _jumpPower, 1, _jumpDuration)
                 .SetEase(_jumpEase)
                 .OnComplete([this] { _isGrounded = true; });
}

void ItemBehaviourBananaPeel::Tick() {
    if (!_isGrounded) {
        return;
    }
    Boss* boss = Boss::Instance();
    Item* item = _item.Get();
    if (boss == nullptr || item == nullptr) {
        return;
    }
    // A strictly greater distance is out of reach: with the default radius of 1, a teacher at 1.0
    // is hit and one at 1.01 is not.
    if (Engine::Vec::Distance(GetTransform().GetPosition(), boss->GetTransform().GetPosition()) >
        _affectRadius) {
        return;
    }
    boss->TakeDamage(&item->DamageInfo());
    _isGrounded = false;
    if (ItemReturnPool* returnPool = item->ReturnPool()) {
        returnPool->ReturnPool(0.0f);
    } else {
        VxFramework::PoolTemplateShared::Release(&GetSceneObject());
    }
}

} // namespace Game
