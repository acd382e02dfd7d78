/*
 * Groups the catalogue's achievements by kind and turns progress events into changes of their
 * saved records. An item or mini-game event reaches AddProgress, which walks the group of its kind
 * and calls Complete for a record that reaches its goal; Complete marks the record and announces
 * it on the bus. The grouping lives in one cache that Grouped fills and a process-statics reset
 * empties. Progress events count only after SubscribeProgressEvents has run.
 */
#include "game/achievement/AchievementHelper.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/core/ProcessStatics.h"
#include "engine/core/World.h"
#include "engine/events/Delegate.h"
#include "framework/core/StaticBus.h"
#include "game/achievement/AchievementConfig.h"
#include "game/achievement/AchievementData.h"
#include "game/achievement/AchievementSos.h"
#include "game/common/EventAchievementComplete.h"
#include "game/item/EventItemAchievement.h"
#include "game/minigame/EventMiniGameAchievement.h"

namespace Game {

namespace {

using Grouping = std::map<AchievementType, std::vector<AchievementConfig*>>;

// Identities of the two relays, so a repeated subscription replaces them.
constexpr char s_itemRelay = 0;
constexpr char s_miniGameRelay = 0;

std::optional<Grouping>& Cached() {
    static std::optional<Grouping> s_achievementConfigs;
    // The static initialiser runs once, so one reset is registered however often Cached is called.
    // The inner lambda calls Cached only when the reset runs, after this initialisation has ended.
    static const bool s_resetRegistered = [] {
        Engine::ProcessStatics::AddReset([] { Cached().reset(); });
        return true;
    }();
    (void)s_resetRegistered;
    return s_achievementConfigs;
}

const Grouping& Grouped() {
    static const Grouping s_empty;
    std::optional<Grouping>& cached = Cached();
    if (cached) {
        return *cached;
    }
    const std::vector<AchievementConfig*> configs = AchievementSos::Configs();
    // A missing catalogue (already logged) is looked for again, as the singleton does.
    if (configs.empty()) {
        return s_empty;
    }
    Grouping grouping;
    for (AchievementConfig* config : configs) {
        // Appending in catalogue order keeps each group in that order; a kind gets its entry with
        // its first achievement.
        grouping[config->Type()].push_back(config);
    }
    // GetConfigs hands out references into this cache, so they hold only until the reset empties
    // it.
    cached = std::move(grouping);
    return *cached;
}

} // namespace

const std::vector<AchievementConfig*>& AchievementHelper::GetConfigs(AchievementType type) {
    static const std::vector<AchievementConfig*> s_none;
    const Grouping& grouping = Grouped();
    const auto found = grouping.find(type);
    return found != grouping.end() ? found->second : s_none;
}

void AchievementHelper::AddProgress(AchievementType type, int amount) {
    for (AchievementConfig* config : GetConfigs(type)) {
        AchievementData& data = config->Data();
        // Without this check each later event would announce the same completion again.
        if (data.IsCompleted) {
            continue;
        }
        data.AddProgress(amount);
        // With goal 5 and Progress 3, an amount of 4 gives 7, which completes the achievement; the
        // next event skips it and Progress stays 7.
        if (data.Progress >= config->ProgressGoal()) {
            Complete(*config);
        }
    }
}

void AchievementHelper::ResetProgress(AchievementType type) {
    for (AchievementConfig* config : GetConfigs(type)) {
        config->Data().ResetProgress();
    }
}

void AchievementHelper::Complete(AchievementConfig& config) {
    // The record is marked before the post, so listeners already read it as completed.
    config.Data().Complete();
    VxFramework::StaticBus<EventAchievementComplete>::Post(
        EventAchievementComplete(Engine::Handle<AchievementConfig>(&config)));
}

int AchievementHelper::GetCompletedCount() {
    int count = 0;
    // Counts over the catalogue and not over the saved records, so a record left behind by a
    // renamed asset is not counted.
    for (const AchievementConfig* config : AchievementSos::Configs()) {
        if (config->Data().IsCompleted) {
            ++count;
        }
    }
    return count;
}

void AchievementHelper::SubscribeProgressEvents() {
    auto item = VxFramework::StaticBus<EventItemAchievement>::Listener::From(
        [](const EventItemAchievement* event) {
            // A number that matches no kind in the catalogue ends at the empty list in GetConfigs
            // and changes nothing.
            AddProgress(static_cast<AchievementType>(event->Type()), event->Amount());
        },
        &s_itemRelay);
    // Removing the relay with the same identity first keeps a repeated call from counting each
    // event twice. It must come before the move below, which gives the listener away.
    VxFramework::StaticBus<EventItemAchievement>::Unsubscribe(item);
    VxFramework::StaticBus<EventItemAchievement>::Subscribe(std::move(item));

    auto miniGame = VxFramework::StaticBus<EventMiniGameAchievement>::Listener::From(
        [](const EventMiniGameAchievement* event) {
            AddProgress(static_cast<AchievementType>(event->Type()), event->Amount());
        },
        &s_miniGameRelay);
    VxFramework::StaticBus<EventMiniGameAchievement>::Unsubscribe(miniGame);
    VxFramework::StaticBus<EventMiniGameAchievement>::Subscribe(std::move(miniGame));
}

void AchievementHelper::RegisterLoadHooks(Engine::World& world) {
    world.AddLoadHook(Engine::LoadHookPhase::BeforeFirstScene, [] { SubscribeProgressEvents(); });
}

} // namespace Game
