/*
 * Moves pooled items through a character's hand: PrepareItem takes one from the pool and starts
 * the raise, CanUseItem waits for the raise to finish, and UseCurrentItem lets the item go or
 * ClearItem returns it. The slot's state is _currentItem together with _timeAvailable, the time up
 * to which preparing is refused. Owner and animation are looked up at begin, though the owner can
 * also be found earlier on demand.
 */
#include "game/character/CharacterItemContainer.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "framework/core/StaticBus.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/character/Character.h"
#include "game/character/CharacterItemContainerAnimation.h"
#include "game/common/EventItemUse.h"
#include "game/item/Item.h"
#include "game/item/ItemConfig.h"

namespace Game {

namespace {

// Slot and configuration are held as handles by value, so they outlive the caller's frame, and the
// slot is resolved again after each wait because it may have been destroyed meanwhile. An item of
// the same configuration already in the hand counts as a refusal, so the loop then goes on until
// that item has left.
Engine::Task<> RetryPrepare(Engine::Handle<CharacterItemContainer> slot, Engine::Handle<ItemConfig> config,
                            Engine::CancellationToken token) {
    while (CharacterItemContainer* self = slot.Get()) {
        if (self->PrepareItem(config.Get())) {
            co_return;
        }
        co_await Engine::NextFrame(token);
    }
}

} // namespace

bool CharacterItemContainer::CanUseItem() const {
    if (!_currentItem) {
        return false;
    }
    CharacterItemContainerAnimation* animation = _animation.Get();
    // Without an animation there is no raise to wait for, so a held item is usable at once.
    return animation == nullptr || animation->Sequence().IsComplete();
}

bool CharacterItemContainer::PrepareItem(ItemConfig* config) {
    if (config == nullptr || config->Template().IsNull()) {
        return false;
    }
    Item* held = _currentItem.Get();
    if (held != nullptr && held->Config() == config) {
        return false;
    }
    if (Engine::Time::TimeSinceStart() <= _timeAvailable) {
        return false;
    }
    // Released only once the checks above have passed, so their refusals leave the hand as it was.
    // The slot is emptied here as well, so that a failure below can't leave it pointing at an item
    // already back in the pool.
    if (held != nullptr) {
        VxFramework::PoolTemplateShared::Release(&held->GetSceneObject());
        _currentItem = nullptr;
    }
    Engine::SceneObject& instance = VxFramework::PoolTemplateShared::Get(config->Template());
    Item* item = instance.GetComponent<Item>();
    if (item == nullptr) {
        // Content error: the template cannot be held, so it goes straight back.
        Engine::Log::Error("the template of item " + config->Name() + " has no Game.Item");
        VxFramework::PoolTemplateShared::Release(&instance);
        return false;
    }
    _currentItem = item;
    item->Construct(config, OwnerCharacter());
    item->GetTransform().SetParent(_itemRoot.Get());
    // Set after parenting, so the item takes the item root's scale whatever scale it had before.
    item->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    item->Idle();
    if (CharacterItemContainerAnimation* animation = _animation.Get()) {
        Engine::Sequence& sequence = animation->Sequence();
        // The sequence is shared by all items; rewinding it makes CanUseItem wait for this item's
        // own raise.
        sequence.Restart(true);
        sequence.Play();
    }
    return true;
}

Engine::Task<> CharacterItemContainer::PrepareItemForced(ItemConfig* config,
                                                         Engine::CancellationToken token) {
    return RetryPrepare(Engine::Handle<CharacterItemContainer>(this), Engine::Handle<ItemConfig>(config),
                        std::move(token));
}

void CharacterItemContainer::UseCurrentItem(const Engine::Vector3& direction) {
    Item* item = _currentItem.Get();
    if (item == nullptr) {
        return;
    }
    item->Use(direction);
    // The slot lets go without a pool release, since the item is now in use.
    _currentItem = nullptr;
    const ItemConfig* config = item->Config();
    // An item used at 12.0 with a use duration of 2 gives 14.0: PrepareItem still refuses at
    // exactly 14.0 and accepts just after. The event is posted last, so its listeners find the
    // slot empty and the window already set.
    _timeAvailable = Engine::Time::TimeSinceStart() + (config != nullptr ? config->UseDuration() : 0.0f);
    VxFramework::StaticBus<EventItemUse>::Post(EventItemUse(Engine::Handle<Item>(item)));
}

// Unlike a use, this leaves _timeAvailable alone, so putting an item away adds no wait before the
// next one.
void CharacterItemContainer::ClearItem() {
    if (Item* item = _currentItem.Get()) {
        VxFramework::PoolTemplateShared::Release(&item->GetSceneObject());
        _currentItem = nullptr;
    }
}

void CharacterItemContainer::Setup(Engine::Transform* root, Engine::Transform* itemRoot,
                                   Engine::Transform* container) {
    _root = root;
    _itemRoot = itemRoot;
    _container = container;
}

void CharacterItemContainer::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    VisitField(visitor, "_root", _root);
    VisitField(visitor, "_itemRoot", _itemRoot);
    VisitField(visitor, "_container", _container);
}

void CharacterItemContainer::OnBegin() {
    ScriptBase::OnBegin();
    _character = GetSceneObject().GetComponentInParent<Character>();
    _animation = GetSceneObject().GetComponent<CharacterItemContainerAnimation>();
    Engine::Transform* root = _root.Get();
    if (Engine::Transform* container = _container.Get(); container != nullptr && root != nullptr) {
        // With false the root doesn't keep its world pose; zero position and the identity rotation
        // (glm takes w first) then align it with the mount.
        root->SetParent(container, false);
        root->SetLocalPosition({0.0f, 0.0f, 0.0f});
        root->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

Character* CharacterItemContainer::OwnerCharacter() {
    // A hand asked to prepare before its first begin still needs its owner.
    if (!_character) {
        _character = GetSceneObject().GetComponentInParent<Character>();
    }
    return _character.Get();
}

} // namespace Game
