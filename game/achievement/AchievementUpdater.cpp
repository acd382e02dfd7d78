/*
 * Counts what the player does in a scene and passes the results to AchievementHelper. The bus
 * handlers do the counting: uses and hits raise separate counters, and a player's hit also feeds a
 * list of item kinds and a list of reactions. A win is only queued by its handler, and the late
 * frame then compares the counters and the elapsed time. OnBegin has to set the start time before
 * that comparison means anything.
 */
#include "game/achievement/AchievementUpdater.h"

#include <algorithm>
#include <utility>

#include "engine/time/Time.h"
#include "framework/core/StaticBus.h"
#include "game/achievement/AchievementHelper.h"
#include "game/character/Character.h"
#include "game/common/EventBossHit.h"
#include "game/common/EventItemUse.h"
#include "game/common/EventResultStarted.h"
#include "game/item/Item.h"
#include "game/item/ItemConfig.h"

namespace Game {

namespace {

// A null item, or one without an owner, counts as not the player's, so callers can pass on what
// the event holds without checking it.
bool IsPlayerItem(const Item* item) {
    const Character* owner = item != nullptr ? item->CharacterOwner() : nullptr;
    return owner != nullptr && owner->IsPlayer();
}

template <class T>
bool Contains(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

void AchievementUpdater::OnCreated() {
    VxFramework::StaticBus<EventBossHit>::Subscribe<&AchievementUpdater::OnBossHit>(this);
    VxFramework::StaticBus<EventResultStarted>::Subscribe<&AchievementUpdater::OnResultStarted>(this);
    VxFramework::StaticBus<EventItemUse>::Subscribe<&AchievementUpdater::OnItemUse>(this);
}

// Mirrors OnCreated. The bus was given this object's address, so a subscription left behind could
// call into a destroyed component.
void AchievementUpdater::OnDestroyed() {
    VxFramework::StaticBus<EventBossHit>::Unsubscribe<&AchievementUpdater::OnBossHit>(this);
    VxFramework::StaticBus<EventResultStarted>::Unsubscribe<&AchievementUpdater::OnResultStarted>(this);
    VxFramework::StaticBus<EventItemUse>::Unsubscribe<&AchievementUpdater::OnItemUse>(this);
}

void AchievementUpdater::OnBegin() {
    AchievementHelper::ResetProgress(AchievementType::ItemInLevelSpeakerPhoneWhistle);
    AchievementHelper::ResetProgress(AchievementType::ItemInLevelBanana);
    _timeStart = Engine::Time::TimeSinceStart();
}

void AchievementUpdater::OnLateFrame() {
    // The queue is moved into a local before the loop, so a win reported while progress is being
    // added waits for the next late frame instead of changing the list being walked.
    const std::vector<float> winTimes = std::move(_pendingWinTimes);
    _pendingWinTimes.clear();
    for (const float winTime : winTimes) {
        CheckWin(winTime);
    }
}

void AchievementUpdater::OnItemUse(const EventItemUse* event) {
    if (IsPlayerItem(event->GetItem())) {
        ++_useItemCount;
    }
}

void AchievementUpdater::OnBossHit(const EventBossHit* event) {
    const Item* item = event->GetItem();
    if (!IsPlayerItem(item)) {
        return;
    }
    // Raised before the kind is looked up, so a hit by an item without a config still counts; its
    // kind is then None.
    ++_useItemSucceedCount;
    const ItemConfig* config = item->Config();
    const ItemType kind = config != nullptr ? config->Type() : ItemType::None;
    if (!Contains(_itemType, kind)) {
        _itemType.push_back(kind);
    }

    switch (kind) {
    case ItemType::Banana:
        AchievementHelper::AddProgress(AchievementType::ItemBanana, 1);
        AchievementHelper::AddProgress(AchievementType::ItemInLevelBanana, 1);
        break;
    case ItemType::Compa:
    case ItemType::PaperKnife:
        AchievementHelper::AddProgress(AchievementType::ItemCompaPaperKnife, 1);
        break;
    case ItemType::Matchstick:
        AchievementHelper::AddProgress(AchievementType::ItemMatchStick, 1);
        break;
    case ItemType::Mouse:
        AchievementHelper::AddProgress(AchievementType::ItemMouse, 1);
        break;
    case ItemType::Phone:
    case ItemType::Whistle:
        AchievementHelper::AddProgress(AchievementType::ItemPhoneWhistle, 1);
        break;
    case ItemType::Speaker:
        AchievementHelper::AddProgress(AchievementType::ItemSpeaker, 1);
        break;
    default:
        break;
    }
    // Comes on top of the progress by kind: one banana hit adds 1 to ItemBanana, ItemInLevelBanana
    // and ItemUse.
    AchievementHelper::AddProgress(AchievementType::ItemUse, 1);

    if (Contains(_itemType, ItemType::Speaker) && Contains(_itemType, ItemType::Phone) &&
        Contains(_itemType, ItemType::Whistle)) {
        // Emptying the list starts a new set, so after speaker, phone and whistle have given one
        // step, the next step needs all three again.
        _itemType.clear();
        AchievementHelper::AddProgress(AchievementType::ItemInLevelSpeakerPhoneWhistle, 1);
    }

    CountReaction(item->DamageInfo().Type);
}

void AchievementUpdater::CountReaction(DamageType type) {
    // A repeated reaction restarts the streak with itself as the first entry: panic, stun, panic
    // leaves just panic. A type outside the four below neither joins the streak nor clears it.
    if (Contains(_damageTypes, type)) {
        _damageTypes.clear();
    }
    if (type == DamageType::Panic || type == DamageType::Stun || type == DamageType::Startle ||
        type == DamageType::Dance) {
        _damageTypes.push_back(type);
    }
    // Repeats were cleared above, so three entries are three different reactions.
    if (_damageTypes.size() == 3) {
        AchievementHelper::AddProgress(AchievementType::TriggerStunPanicStartle, 1);
        _damageTypes.clear();
    }
}

void AchievementUpdater::OnResultStarted(const EventResultStarted* event) {
    if (event->IsWin) {
        _pendingWinTimes.push_back(Engine::Time::TimeSinceStart());
    }
}

void AchievementUpdater::CheckWin(float winTime) {
    // Equal counts pass, including 0 and 0; 5 uses with 4 hits do not.
    if (_useItemCount == _useItemSucceedCount) {
        AchievementHelper::AddProgress(AchievementType::ItemAllSucceed, 1);
    }
    // The limit is inclusive: with a start at 12 s, a win at 72 s gives 60 and counts, while one
    // at 73 s does not.
    if (winTime - _timeStart <= s_bossDefeatFastDuration) {
        AchievementHelper::AddProgress(AchievementType::BossDefeatFast, 1);
    }
}

} // namespace Game
