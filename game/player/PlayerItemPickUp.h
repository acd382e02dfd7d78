#pragma once
// Finds, each frame, the nearest active level pickup within PlayerSos::ItemPickUpRadius of the
// player (ties go to the earlier registered pickup), highlights it, and takes it on request: its
// item is then offered to the hand as a selection, and the pickup is consumed even if the hand
// refuses the item. A pickup behind a rewarded advertisement is taken only once one was watched to
// the end, and only if it is still there then.
#include "engine/core/Handle.h"
#include "framework/core/ScriptBase.h"

namespace Game {

class ItemPickupable;

class PlayerItemPickUp final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(PlayerItemPickUp, "Game.PlayerItemPickUp", VxFramework::ScriptBase)
public:
    // The highlighted pickup within reach; null when none.
    ItemPickupable* CurrentItem() const { return _currentItem.Get(); }
    // Takes the highlighted pickup (see the class comment); nothing without one.
    void PickUpCurrentItem();
    // Runs the nearest-pickup search now (each frame's work).
    void UpdateCurrentItem();

protected:
    void Tick() override;

private:
    void Take(ItemPickupable& pickup);

    Engine::Handle<ItemPickupable> _currentItem;
};

} // namespace Game
