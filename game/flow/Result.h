#pragma once
// Ends a gameplay scene (one instance per scene). It accepts the first outcome posted on
// EventResult until a revive re-arms it, adds the game time played since the last accepted outcome
// (or since its first frame) to the current map's record, and then:
// - out of hearts: after _loseDelay opens the lose view and pauses game time;
// - teacher defeated: after _bossDefeatDelay loads the second phase;
// - rage boss defeated: stores the best time and unlocks the next map at once, then after
//   _bossRageDefeatDelay opens the win view and pauses game time.
// Every accepted outcome posts EventResultStarted (a win for both defeats) before any of that,
// since each flow starts with a wait of at least one frame. The waits run on game time and end
// silently when the object is destroyed. A view is pushed once the container accepts pushes, and
// game time is paused only once a view is open: a scene without a container or a view that fails to
// load is logged and leaves the game running.
// Content fields: "_loseView", "_winView" (view asset paths), "_loseDelay" (0), "_bossDefeatDelay"
// (1), "_bossRageDefeatDelay" (5), all in seconds of game time.
#include <string_view>

#include "engine/assets/AssetReference.h"
#include "engine/core/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace VxFramework {
class View;
}

namespace Game {

class EventResult;
class EventResultRevive;

class Result final : public Engine::Component {
    ENGINE_OBJECT_TYPE(Result, "Game.Result", Engine::Component)
public:
    // True from an accepted outcome until the next revive.
    bool IsEnded() const { return _isEnded; }
    // Game time (seconds since start-up) from which the next accepted outcome counts.
    float TimeStart() const { return _timeStart; }

    // The views the lose and win flows open.
    void SetViews(Engine::AssetReference loseView, Engine::AssetReference winView);
    // The flows' waits, in seconds of game time.
    void SetDelays(float loseDelay, float bossDefeatDelay, float bossRageDefeatDelay);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;

private:
    void StaticBus_Result(const EventResult* event);
    void StaticBus_ResultRevive(const EventResultRevive* event);
    Engine::Task<> LoseAsync(Engine::CancellationToken token);
    Engine::Task<> BossDefeateAsync(Engine::CancellationToken token);
    Engine::Task<> BossRageDefeateAsync(Engine::CancellationToken token);
    // Pushes the view once the container accepts pushes, then pauses game time; logs and leaves game
    // time running when no view opens.
    Engine::Task<> OpenViewAndPause(Engine::AssetReference view, std::string_view what,
                                    Engine::CancellationToken token);

    Engine::AssetReference _loseView;
    Engine::AssetReference _winView;
    float _loseDelay = 0.0f;
    float _bossDefeatDelay = 1.0f;
    float _bossRageDefeatDelay = 5.0f;
    bool _isEnded = false;
    float _timeStart = 0.0f;
};

} // namespace Game
