#pragma once
// The trigger volume inside the hoop. The player's basketball scores when it comes down through it
// (vertical velocity not upwards) after passing the goal top in this turn, at least 0.5 s of game
// time after the previous basket: it posts EventBossBasketballTurnResult(BallIn) and plays the goal
// sound here. Like the top it shows itself at each turn start and hides itself at each turn
// complete, hearing the contest from its creation on.
// Content fields: "_top" (BossBasketballGoalTop), "_sfxGoal" (AudioConfig).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/character/IItemCollidable.h"

namespace VxFramework {
class AudioConfig;
}

namespace Game {

class BossBasketballGoalTop;
class EventBossBasketballTurnComplete;
class EventBossBasketballTurnStart;

class BossBasketballGoal final : public Engine::Component, public IItemCollidable {
    ENGINE_OBJECT_TYPE(BossBasketballGoal, "Game.BossBasketballGoal", Engine::Component)
public:
    // Seconds of game time that must pass between two baskets.
    static constexpr float GoalInterval = 0.5f;

    // True for an item owned by the player's character whose configuration is a basketball.
    static bool IsPlayerBasketball(const Item& item);

    // Scores the item when every condition above holds; otherwise nothing.
    void OnOverlapBegin(Item& item) override;

    // For goals assembled in code.
    void SetTop(BossBasketballGoalTop* top) { _top = top; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnTurnStart(const EventBossBasketballTurnStart* event);
    void OnTurnComplete(const EventBossBasketballTurnComplete* event);

    Engine::Handle<BossBasketballGoalTop> _top;
    Engine::Handle<VxFramework::AudioConfig> _sfxGoal;
    float _lastTimeGoal = 0.0f;
};

} // namespace Game
