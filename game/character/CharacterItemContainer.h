#pragma once
// A character's hand slot, Empty or Holding one pooled item. Preparing puts a fresh instance of a
// configuration in the hand and replays the raise; using hands the item to its behaviour and keeps
// the hand from preparing again for the configuration's use duration.
// Content fields: "_root" (the moving part of the hand), "_itemRoot" (parent of the held item),
// "_container" (optional mount point the root is attached to at begin).
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/ScriptBase.h"

namespace Engine {
class Transform;
}

namespace Game {

class Character;
class CharacterItemContainerAnimation;
class Item;
class ItemConfig;

class CharacterItemContainer final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(CharacterItemContainer, "Game.CharacterItemContainer", VxFramework::ScriptBase)
public:
    // The held item, or null.
    Item* CurrentItem() const { return _currentItem.Get(); }
    // True when an item is held and its raise has completed.
    bool CanUseItem() const;

    // Puts a fresh item of the configuration in the hand (the held one goes back to the pool) and
    // restarts the raise. False, changing nothing, when the configuration has no template, is the
    // held item's own, or the clock is not yet past the use window.
    bool PrepareItem(ItemConfig* config);
    // Retries PrepareItem once a frame until it succeeds, the token is cancelled or this slot is
    // destroyed; callers usually Forget() it.
    Engine::Task<> PrepareItemForced(ItemConfig* config, Engine::CancellationToken token);
    // Uses the held item toward the direction, empties the slot, opens the use window and posts
    // EventItemUse; nothing with an empty slot.
    void UseCurrentItem(const Engine::Vector3& direction);
    // Gives the held item back to the pool unused; nothing with an empty slot.
    void ClearItem();

    // For hands assembled in code, before begin.
    void Setup(Engine::Transform* root, Engine::Transform* itemRoot, Engine::Transform* container);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;

private:
    Character* OwnerCharacter();

    Engine::Handle<Engine::Transform> _root;
    Engine::Handle<Engine::Transform> _itemRoot;
    Engine::Handle<Engine::Transform> _container;

    Engine::Handle<Character> _character;
    Engine::Handle<Item> _currentItem;
    Engine::Handle<CharacterItemContainerAnimation> _animation;
    float _timeAvailable = 0.0f;
};

} // namespace Game
