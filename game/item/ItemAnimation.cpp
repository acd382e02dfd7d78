/*
 * Turns the item's idle and use events into animator states: creation looks up both components and
 * binds the listeners, and each event then plays its state by a precomputed hash.
 */
#include "game/item/ItemAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/item/Item.h"

namespace Game {

const std::int32_t ItemAnimation::s_idle = Engine::Animator::StringToHash("Idle");
const std::int32_t ItemAnimation::s_use = Engine::Animator::StringToHash("Use");

void ItemAnimation::OnCreated() {
    _item = GetSceneObject().GetComponent<Item>();
    _animator = GetSceneObject().GetComponentInChildren<Engine::Animator>();
    if (Item* item = _item.Get()) {
        item->EventIdle().AddListener(Engine::Delegate<>::Bind<&ItemAnimation::OnIdle>(this));
        item->EventUse().AddListener(Engine::Delegate<Engine::Vector3>::Bind<&ItemAnimation::OnUse>(this));
    }
}

void ItemAnimation::OnIdle() {
    if (Engine::Animator* animator = _animator.Get()) {
        // A start time of 0 rewinds the state even if it is already playing, so repeated events do
        // not continue midway.
        animator->Play(s_idle, -1, 0.0f);
    }
}

void ItemAnimation::OnUse(Engine::Vector3 direction) {
    (void)direction;
    if (Engine::Animator* animator = _animator.Get()) {
        animator->Play(s_use, -1, 0.0f);
    }
}

} // namespace Game
