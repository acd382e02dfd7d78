#pragma once
// The trigger volume above the hoop: remembers whether the player's basketball came through it in
// the current turn. It shows itself (and forgets the pass) at each turn start and hides itself at
// each turn complete, so it hears the contest from its creation on, also while hidden.
#include "engine/core/Component.h"
#include "game/character/IItemCollidable.h"

namespace Game {

class EventBossBasketballTurnComplete;
class EventBossBasketballTurnStart;

class BossBasketballGoalTop final : public Engine::Component, public IItemCollidable {
    ENGINE_OBJECT_TYPE(BossBasketballGoalTop, "Game.BossBasketballGoalTop", Engine::Component)
public:
    // True once the player's basketball entered this volume since the last turn start.
    bool IsPassed() const { return _isPassed; }

    // Marks the pass for the player's basketball; any other item changes nothing.
    void OnOverlapBegin(Item& item) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnTurnStart(const EventBossBasketballTurnStart* event);
    void OnTurnComplete(const EventBossBasketballTurnComplete* event);

    bool _isPassed = false;
};

} // namespace Game
