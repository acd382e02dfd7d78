#pragma once
// An item configuration was chosen for the player's hand: a tap on an owned item or a
// purchase, a pick-up, or (forced) a basketball turn.
#include "engine/core/Handle.h"
#include "framework/core/IEvent.h"

namespace Game {

class ItemConfig;

class EventItemSelect final : public VxFramework::IEvent {
public:
    // The payload of one post, fields in order.
    EventItemSelect(Engine::Handle<ItemConfig> config, bool isForced)
        : _config(config), _isForced(isForced) {}

    // The chosen item configuration; null if its asset was unloaded.
    ItemConfig* GetConfig() const { return _config.Get(); }
    // True when the game imposes the item (a basketball turn).
    bool IsForced() const { return _isForced; }

private:
    Engine::Handle<ItemConfig> _config;
    bool _isForced;
};

} // namespace Game
