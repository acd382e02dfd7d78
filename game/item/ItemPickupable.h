#pragma once
// A pickup lying on the level: it gives its item configuration to the player who takes it. Active
// pickups stand in one process-wide registry, in activation order, which the player's pick-up search
// reads; a pickup parked in the pool is never in it. Taking a pickup returns it to the shared pool.
// Content fields: "_config" (ItemConfig asset). An Engine.OutlineHighlight on the same object is the
// highlight (optional).
#include <vector>

#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "framework/core/ScriptBase.h"
#include "game/item/ItemConfig.h"

namespace Engine {
class OutlineHighlight;
}

namespace Game {

class ItemPickupable final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(ItemPickupable, "Game.ItemPickupable", VxFramework::ScriptBase)
public:
    // Raised by PickUp with the pickup taken, before it goes back to the pool.
    using PickUpEvent = Engine::Event<ItemPickupable*>;

    // Every active pickup, in activation order.
    static const std::vector<ItemPickupable*>& Items();

    // The item it gives; null when unset.
    ItemConfig* Config() const { return _config.Get(); }
    // True when the item's price is an advertisement.
    bool IsAds() const;
    PickUpEvent& EventPickUp() { return _eventPickUp; }

    // For pickups made in code: the item it gives.
    void SetConfig(ItemConfig* config) { _config = config; }
    // Highlight off, EventPickUp raised, then the object released to the shared pool (ignored by
    // the pool when it was not taken from it).
    void PickUp();
    // Switches the outline highlight; nothing without one.
    void SetHighlightEnabled(bool enabled);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;

private:
    void Unregister();

    Engine::Handle<ItemConfig> _config;
    Engine::Handle<Engine::OutlineHighlight> _highlight;
    PickUpEvent _eventPickUp;
};

} // namespace Game
