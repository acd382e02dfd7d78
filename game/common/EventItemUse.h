#pragma once
// A character's held-item slot used its item.
#include "engine/core/Handle.h"
#include "framework/core/IEvent.h"

namespace Game {

class Item;

class EventItemUse final : public VxFramework::IEvent {
public:
    // The payload of one post.
    explicit EventItemUse(Engine::Handle<Item> item) : _item(item) {}

    // The used item; null once it is destroyed.
    Item* GetItem() const { return _item.Get(); }

private:
    Engine::Handle<Item> _item;
};

} // namespace Game
