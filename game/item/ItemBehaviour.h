#pragma once
// Base of the behaviours that decide what an item does: hears the Use, Collide and Idle events of
// the Item on its own object (bound at creation, in that order) through three overridable handlers
// that do nothing here. An item template carries exactly one behaviour.
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "framework/core/ScriptBase.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Game {

class Item;

class ItemBehaviour : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(ItemBehaviour, "Game.ItemBehaviour", VxFramework::ScriptBase)
public:
    // The Item on the same object, found at creation; null when the template has none.
    Game::Item* GetItem() const { return _item.Get(); }

protected:
    void OnCreated() override;
    // The item was used along direction.
    virtual void Item_EventUse(Engine::Vector3 direction) { (void)direction; }
    // The item's first solid contact since it was put in a hand.
    virtual void Item_EventCollide(Engine::Collider* collider, Engine::Vector3 point) {
        (void)collider;
        (void)point;
    }
    // The item was put in a hand.
    virtual void Item_EventIdle() {}

private:
    void OnUse(Engine::Vector3 direction) { Item_EventUse(direction); }
    void OnCollide(Engine::Collider* collider, Engine::Vector3 point) { Item_EventCollide(collider, point); }
    void OnIdle() { Item_EventIdle(); }

    Engine::Handle<Game::Item> _item;
};

} // namespace Game
