/*
 * Turns the first outcome event of a gameplay scene into its consequences: time is booked on the
 * map record, and one delayed flow opens a view or loads a scene. The bus handler does the
 * bookkeeping synchronously and starts the flow as a detached coroutine, so progress is already
 * stored when the wait begins. _isEnded blocks further outcomes until a revive event clears it,
 * and _timeStart marks where the next span begins. The two view flows share OpenViewAndPause.
 */
#include "game/flow/Result.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/tasks/DestroyCancellation.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "framework/core/StaticBus.h"
#include "framework/scene_loader/SceneLoaderHelper.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "framework/view/ViewHelper.h"
#include "game/common/EventResult.h"
#include "game/common/EventResultRevive.h"
#include "game/common/EventResultStarted.h"
#include "game/common/GameConstant.h"
#include "game/common/GameTimeScale.h"
#include "game/progress/MapDataBlock.h"

namespace Game {

void Result::SetViews(Engine::AssetReference loseView, Engine::AssetReference winView) {
    _loseView = std::move(loseView);
    _winView = std::move(winView);
}

void Result::SetDelays(float loseDelay, float bossDefeatDelay, float bossRageDefeatDelay) {
    _loseDelay = loseDelay;
    _bossDefeatDelay = bossDefeatDelay;
    _bossRageDefeatDelay = bossRageDefeatDelay;
}

void Result::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_loseView", _loseView);
    Engine::VisitField(visitor, "_winView", _winView);
    Engine::VisitField(visitor, "_loseDelay", _loseDelay);
    Engine::VisitField(visitor, "_bossDefeatDelay", _bossDefeatDelay);
    Engine::VisitField(visitor, "_bossRageDefeatDelay", _bossRageDefeatDelay);
}

void Result::OnCreated() {
    // Both subscriptions are made at creation and must be mirrored in OnDestroyed, or the static
    // bus would keep a callback bound to a destroyed component.
    VxFramework::StaticBus<EventResult>::Subscribe<&Result::StaticBus_Result>(this);
    VxFramework::StaticBus<EventResultRevive>::Subscribe<&Result::StaticBus_ResultRevive>(this);
}

void Result::OnBegin() {
    // The span starts at the first frame, so time between creation and that frame is not counted
    // as play.
    _timeStart = Engine::Time::TimeSinceStart();
}

void Result::OnDestroyed() {
    VxFramework::StaticBus<EventResult>::Unsubscribe<&Result::StaticBus_Result>(this);
    VxFramework::StaticBus<EventResultRevive>::Unsubscribe<&Result::StaticBus_ResultRevive>(this);
}

void Result::StaticBus_Result(const EventResult* event) {
    if (_isEnded) {
        return;
    }
    // Set before anything is booked or posted, so a second outcome, even one raised by a listener
    // of the event below, is ignored.
    _isEnded = true;

    MapData& data = MapDataBlock::Get(-1);
    const float now = Engine::Time::TimeSinceStart();
    // Added rather than assigned, so the record sums both phases and every stretch between
    // revives. With a start at 10 s, an outcome at 40 s adds 30; if another follows a revive at 65
    // s, it adds 25, for a total of 55.
    data.FinishDuration += now - _timeStart;
    // The span is counted once: after a revive the next outcome adds only the time played since.
    _timeStart = now;

    // The token ties the detached flows to this component: destroying it cancels their waits
    // before they touch its members again.
    const Engine::CancellationToken token = Engine::GetCancellationTokenOnDestroy(*this);
    bool isWin = false;
    switch (event->GetType()) {
    case ResultType::PlayerOutOfHeart:
        LoseAsync(token).Forget();
        break;
    case ResultType::BossDefeated:
        BossDefeateAsync(token).Forget();
        isWin = true;
        break;
    case ResultType::BossRageDefeated: {
        // FinishDuration already includes the span added above, so the whole run is compared. An
        // equal time leaves the best unchanged.
        if (data.FinishDuration < data.FinishDurationBest) {
            data.FinishDurationBest = data.FinishDuration;
        }
        const std::int32_t index = MapDataBlock::Index();
        // At the largest 32-bit value the index stays put, because adding one would be signed
        // overflow, which is undefined.
        const std::int32_t next = index < std::numeric_limits<std::int32_t>::max() ? index + 1 : index;
        MapDataBlock::Get(next).Unlock();
        BossRageDefeateAsync(token).Forget();
        isWin = true;
        break;
    }
    default:
        break;
    }
    VxFramework::StaticBus<EventResultStarted>::Post(EventResultStarted(isWin));
}

// Only re-arms the handler; _timeStart was already moved when the outcome was accepted. The event
// is never read, so posting a null pointer is fine.
void Result::StaticBus_ResultRevive(const EventResultRevive*) {
    _isEnded = false;
}

Engine::Task<> Result::LoseAsync(Engine::CancellationToken token) {
    co_await Engine::Delay(static_cast<double>(_loseDelay), Engine::DelayType::Scaled, token);
    co_await OpenViewAndPause(_loseView, "lose", token);
}

Engine::Task<> Result::BossDefeateAsync(Engine::CancellationToken token) {
    co_await Engine::Delay(static_cast<double>(_bossDefeatDelay), Engine::DelayType::Scaled, token);
    // Nothing is paused here, and the time booked so far stays in the map record for the next
    // phase to add to.
    VxFramework::SceneLoaderHelper::Load(GameConstant::SceneGameplayPhase2);
}

Engine::Task<> Result::BossRageDefeateAsync(Engine::CancellationToken token) {
    co_await Engine::Delay(static_cast<double>(_bossRageDefeatDelay), Engine::DelayType::Scaled, token);
    co_await OpenViewAndPause(_winView, "win", token);
}

Engine::Task<> Result::OpenViewAndPause(Engine::AssetReference view, std::string_view what,
                                        Engine::CancellationToken token) {
    // Copied before the first suspension, so the messages below own their text instead of relying
    // on the caller's characters staying alive across waits.
    const std::string name(what);
    if (!view.HasPath()) {
        Engine::Log::Error("Result: no " + name + " view is set; the game goes on");
        co_return;
    }
    VxFramework::View* opened = nullptr;
    try {
        while (opened == nullptr) {
            // Looked up again on each pass, since the container can disappear while the coroutine
            // waits between frames.
            const VxFramework::ViewContainer* container = VxFramework::ViewContainer::Instance();
            if (container == nullptr) {
                Engine::Log::Error("Result: the scene has no view container for the " + name +
                                   " view; the game goes on");
                co_return;
            }
            // Another view still loading would refuse the push: wait for it instead.
            if (container->CanPushNewView()) {
                opened = co_await VxFramework::ViewHelper::PushAsync(view, token);
            }
            // Covers both a container that is busy and a push that returned no view; waiting a
            // frame keeps the loop from spinning without letting the game advance.
            if (opened == nullptr) {
                co_await Engine::NextFrame(token);
            }
        }
    } catch (const std::exception& error) {
        Engine::Log::Error("Result: the " + name + " view did not open: " + error.what() +
                           "; the game goes on");
        co_return;
    }
    // ResultLose undoes this pause when a revive is earned.
    GameTimeScale::Pause();
}

} // namespace Game
