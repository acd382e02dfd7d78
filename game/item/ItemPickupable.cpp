/*
 * Keeps a live list of the active pickups and carries out the taking of one. Activation appends a
 * pickup to the shared list, and deactivation or destruction removes it, so callers never register
 * anything themselves. PickUp tells its listeners first and releases the object last.
 */
#include "game/item/ItemPickupable.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/SceneObject.h"
#include "engine/render/OutlineHighlight.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/item/ItemConfig.h"

namespace Game {

namespace {

std::vector<ItemPickupable*>& Registry() {
    static std::vector<ItemPickupable*> s_items;
    // The initialiser runs once, so the reset is registered once; it empties the list but keeps
    // the vector, so references from Items stay valid.
    static const bool s_resetRegistered = [] {
        Engine::ProcessStatics::AddReset([] { Registry().clear(); });
        return true;
    }();
    (void)s_resetRegistered;
    return s_items;
}

// Made at static initialisation, so the list exists before any pickup activates.
const bool s_registryMade = (Registry(), true);

} // namespace

// Hands out the live list, not a copy: activating or deactivating a pickup while looping over it
// can invalidate the iterators.
const std::vector<ItemPickupable*>& ItemPickupable::Items() {
    return Registry();
}

bool ItemPickupable::IsAds() const {
    const ItemConfig* config = _config.Get();
    return config != nullptr && config->Price().Type() == PriceType::Ads;
}

void ItemPickupable::PickUp() {
    // Switched off before the release, so a reused instance does not come back lit.
    SetHighlightEnabled(false);
    _eventPickUp.Raise(this);
    VxFramework::PoolTemplateShared::Release(&GetSceneObject());
}

void ItemPickupable::SetHighlightEnabled(bool enabled) {
    if (Engine::OutlineHighlight* highlight = _highlight.Get()) {
        highlight->SetEnabled(enabled);
    }
}

void ItemPickupable::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    Engine::VisitField(visitor, "_config", _config);
}

void ItemPickupable::OnCreated() {
    ScriptBase::OnCreated();
    _highlight = GetSceneObject().GetComponent<Engine::OutlineHighlight>();
}

void ItemPickupable::OnActivate() {
    ScriptBase::OnActivate();
    Registry().push_back(this);
}

void ItemPickupable::OnDeactivate() {
    ScriptBase::OnDeactivate();
    Unregister();
}

void ItemPickupable::OnDestroyed() {
    // Deactivation already removed it; this covers teardown paths that skip it.
    Unregister();
    ScriptBase::OnDestroyed();
}

// Erases every match and keeps the order of the rest; a second call finds nothing to remove.
void ItemPickupable::Unregister() {
    std::vector<ItemPickupable*>& items = Registry();
    items.erase(std::remove(items.begin(), items.end(), this), items.end());
}

} // namespace Game
