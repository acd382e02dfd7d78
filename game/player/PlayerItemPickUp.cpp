/*
 * Each frame Tick picks the closest registered pickup in reach and remembers it in _currentItem,
 * moving the highlight along when the choice changes. PickUpCurrentItem acts on that remembered
 * choice, either at once through Take or later from the advertisement's callback. Take empties
 * _currentItem, and the next search fills it again.
 */
#include "game/player/PlayerItemPickUp.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/core/StaticBus.h"
#include "game/ads/AdsHelper.h"
#include "game/common/EventItemSelect.h"
#include "game/item/ItemConfig.h"
#include "game/item/ItemPickupable.h"
#include "game/player/PlayerSos.h"

namespace Game {

void PlayerItemPickUp::PickUpCurrentItem() {
    ItemPickupable* pickup = _currentItem.Get();
    if (pickup == nullptr) {
        return;
    }
    if (pickup->IsAds()) {
        // The answer comes later: either side may be gone by then.
        const Engine::Handle<PlayerItemPickUp> self(this);
        const Engine::Handle<ItemPickupable> rewarded(pickup);
        AdsHelper::ShowRewarded(
            [self, rewarded](bool earned) {
                PlayerItemPickUp* taker = self.Get();
                ItemPickupable* item = rewarded.Get();
                // A pickup taken meanwhile has gone back to its pool (inactive).
                if (earned && taker != nullptr && item != nullptr && item->IsActiveAndEnabled()) {
                    taker->Take(*item);
                }
            },
            AdsPlacement::Unset);
        // Nothing is taken yet; without this return the item would be handed over before the
        // advertisement ends.
        return;
    }
    Take(*pickup);
}

void PlayerItemPickUp::UpdateCurrentItem() {
    const glm::vec3 position = GetTransform().GetPosition();
    const float radius = PlayerSos::ItemPickUpRadius();
    ItemPickupable* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (ItemPickupable* pickup : ItemPickupable::Items()) {
        const float distance = glm::distance(position, pickup->GetTransform().GetPosition());
        // The limit is inclusive and the comparison strict: with a radius of 2 and distances 1.5,
        // 0.9 and 0.9, the second pickup wins.
        if (distance <= radius && distance < best) {
            closest = pickup;
            best = distance;
        }
    }
    ItemPickupable* current = _currentItem.Get();
    // An unchanged choice, including none twice in a row, leaves the highlights alone.
    if (closest == current) {
        return;
    }
    if (current != nullptr) {
        current->SetHighlightEnabled(false);
    }
    if (closest != nullptr) {
        closest->SetHighlightEnabled(true);
    }
    _currentItem = closest;
}

void PlayerItemPickUp::Tick() {
    ScriptBase::Tick();
    UpdateCurrentItem();
}

void PlayerItemPickUp::Take(ItemPickupable& pickup) {
    // Read before PickUp, which sends the pickup back to its pool; the event still needs the
    // config afterwards.
    Engine::Handle<ItemConfig> config = pickup.Config();
    pickup.PickUp();
    VxFramework::StaticBus<EventItemSelect>::Post(EventItemSelect(config, false));
    // A second request before the next search then finds nothing to take.
    _currentItem = nullptr;
}

} // namespace Game
