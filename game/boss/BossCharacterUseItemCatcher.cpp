/*
 * Keeps handles to the items whose latest use the teacher saw. Each posted use first removes the
 * item's old entry, then lists it again only if the teacher's state and view cone allow it.
 * Queries search that list.
 */
#include "game/boss/BossCharacterUseItemCatcher.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "framework/core/StaticBus.h"
#include "game/boss/Boss.h"
#include "game/boss/IBossFieldOfView.h"
#include "game/character/Character.h"
#include "game/common/EventItemUse.h"
#include "game/item/Item.h"

namespace Game {

namespace {

bool IsCalm(Boss::State state) {
    return state == Boss::State::Teach || state == Boss::State::Suspect || state == Boss::State::Patrol ||
           state == Boss::State::LookBackward;
}

} // namespace

bool BossCharacterUseItemCatcher::IsThisCharacterUse(const Item* item) const {
    // Must come before the search: the handle of a destroyed item yields null and would match a
    // null argument.
    if (item == nullptr) {
        return false;
    }
    return std::any_of(_items.begin(), _items.end(),
                       [item](const Engine::Handle<Item>& listed) { return listed.Get() == item; });
}

void BossCharacterUseItemCatcher::OnCreated() {
    _boss = GetSceneObject().GetComponent<Boss>();
    // Only logged; uses are still heard, but without a teacher none gets listed.
    if (!_boss) {
        Engine::Log::Error("BossCharacterUseItemCatcher on '" + GetSceneObject().GetName() +
                           "' has no teacher on its object");
    }
    VxFramework::StaticBus<EventItemUse>::Subscribe<&BossCharacterUseItemCatcher::EventItemUse_Posted>(this);
}

void BossCharacterUseItemCatcher::OnDestroyed() {
    VxFramework::StaticBus<EventItemUse>::Unsubscribe<&BossCharacterUseItemCatcher::EventItemUse_Posted>(
        this);
}

void BossCharacterUseItemCatcher::EventItemUse_Posted(const EventItemUse* event) {
    Item* item = event != nullptr ? event->GetItem() : nullptr;
    // Destroyed items can never be asked about again; drop them with the reused one.
    std::erase_if(_items, [item](const Engine::Handle<Item>& listed) {
        // With a null event item is null too, and just the dead entries go.
        const Item* live = listed.Get();
        return live == nullptr || live == item;
    });
    const Boss* boss = _boss.Get();
    // Checked after the removal, so an item seen during Teach and used again in a state outside
    // IsCalm is no longer listed.
    if (item == nullptr || boss == nullptr || !IsCalm(boss->CurrentState())) {
        return;
    }
    const Character* owner = item->CharacterOwner();
    const IBossFieldOfView* fieldOfView = boss->FieldOfView();
    if (owner == nullptr || fieldOfView == nullptr || !fieldOfView->IsTargetInRange(owner->GetTransform())) {
        return;
    }
    // The removal above guarantees that the item is not in the list yet, so it is held at most
    // once.
    _items.emplace_back(item);
}

} // namespace Game
