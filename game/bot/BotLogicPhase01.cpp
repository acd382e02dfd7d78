/*
 * Adds up game time while the boss leaves the timer free and, once the map's interval is reached,
 * orders one random bot to use an item and counts again from zero. Bus events steer it from
 * outside: a boss hit makes the gathered bots laugh, and the cutscene events switch the component
 * off and on. The subscriptions run from creation to destruction, because the end event must reach
 * a director that is disabled.
 */
#include "game/bot/BotLogicPhase01.h"

#include "engine/time/Time.h"
#include "framework/core/StaticBus.h"
#include "framework/extensions/ExtensionsArray.h"
#include "game/bot/Bot.h"
#include "game/common/EventBossCutsceneEnd.h"
#include "game/common/EventBossCutsceneStart.h"
#include "game/common/EventBossHit.h"
#include "game/level/MapConfig.h"
#include "game/level/MapSos.h"

namespace Game {

bool BotLogicPhase01::IsTimerHeldBy(Boss::State state) {
    switch (state) {
    case Boss::State::Hit:
    case Boss::State::Attack:
    case Boss::State::Stun:
    case Boss::State::Slipping:
    case Boss::State::AttackCutscene:
        return true;
    // A state not listed above lets the timer run, including one added to the enum later.
    default:
        return false;
    }
}

void BotLogicPhase01::OnCreated() {
    BotLogic::OnCreated();
    VxFramework::StaticBus<EventBossHit>::Subscribe<&BotLogicPhase01::EventBossHit_Posted>(this);
    VxFramework::StaticBus<EventBossCutsceneStart>::Subscribe<
        &BotLogicPhase01::EventBossCutsceneStart_Posted>(this);
    VxFramework::StaticBus<EventBossCutsceneEnd>::Subscribe<&BotLogicPhase01::EventBossCutsceneEnd_Posted>(
        this);
}

void BotLogicPhase01::OnBegin() {
    BotLogic::OnBegin();
    _bots.clear();
    for (Bot* bot : GetSceneObject().GetComponentsInChildren<Bot>()) {
        _bots.emplace_back(bot);
    }
}

void BotLogicPhase01::OnDestroyed() {
    BotLogic::OnDestroyed();
    VxFramework::StaticBus<EventBossHit>::Unsubscribe<&BotLogicPhase01::EventBossHit_Posted>(this);
    VxFramework::StaticBus<EventBossCutsceneStart>::Unsubscribe<
        &BotLogicPhase01::EventBossCutsceneStart_Posted>(this);
    VxFramework::StaticBus<EventBossCutsceneEnd>::Unsubscribe<&BotLogicPhase01::EventBossCutsceneEnd_Posted>(
        this);
}

void BotLogicPhase01::Tick() {
    BotLogic::Tick();
    const Boss* boss = Boss::Instance();
    // Returning before time is added pauses the timer instead of restarting it: with 9 of 15
    // seconds gathered, a stun still leaves 6 to go.
    if (boss == nullptr || IsTimerHeldBy(boss->CurrentState())) {
        return;
    }
    _time += Engine::Time::DeltaTime();
    // The interval is read anew each frame, so a change of map applies at once to the time already
    // gathered.
    if (_time < UseItemInterval()) {
        return;
    }
    std::vector<Bot*> eligible;
    for (const Engine::Handle<Bot>& handle : _bots) {
        // A handle whose bot is gone gives null and is passed over.
        if (Bot* bot = handle.Get(); bot != nullptr && bot->CurrentState() != Bot::State::Basketball) {
            eligible.push_back(bot);
        }
    }
    // Picking from an empty set would fail here every frame; keep the timer and try again.
    if (eligible.empty()) {
        return;
    }
    VxFramework::ExtensionsArray::GetRandom(eligible)->UseItem();
    // Reached only after an order was given; the excess is dropped, so 15.02 seconds also restarts
    // from 0.
    _time = 0.0f;
}

float BotLogicPhase01::UseItemInterval() {
    if (MapSos::Configs().empty()) {
        return DefaultUseItemInterval;
    }
    const MapConfig* config = MapSos::ConfigCurrent();
    return config != nullptr ? config->BotUseItemInterval() : DefaultUseItemInterval;
}

void BotLogicPhase01::EventBossHit_Posted(const EventBossHit* /*event*/) {
    for (const Engine::Handle<Bot>& handle : _bots) {
        if (Bot* bot = handle.Get()) {
            bot->Laugh();
        }
    }
}

void BotLogicPhase01::EventBossCutsceneStart_Posted(const EventBossCutsceneStart* /*event*/) {
    // Only the ticking stops; the gathered time survives the cutscene and counting resumes from
    // it.
    SetEnabled(false);
}

void BotLogicPhase01::EventBossCutsceneEnd_Posted(const EventBossCutsceneEnd* /*event*/) {
    SetEnabled(true);
}

} // namespace Game
