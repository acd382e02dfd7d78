#pragma once
// The teacher accepted a hit, whoever threw the item.
#include "engine/core/Handle.h"
#include "framework/core/IEvent.h"

namespace Game {

class Item;

class EventBossHit final : public VxFramework::IEvent {
public:
    // The payload of one post.
    explicit EventBossHit(Engine::Handle<Item> item) : _item(item) {}

    // The item that hit; null once it is destroyed.
    Item* GetItem() const { return _item.Get(); }

private:
    Engine::Handle<Item> _item;
};

} // namespace Game
