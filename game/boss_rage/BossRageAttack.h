#pragma once
// Base of a rage boss's character-specific attack, one per rage boss template on the boss's own
// object. The boss's Attack state calls AttackStart on every entry (also when coming back from a
// hit), AttackExecute once per cycle at the configured attack time and AttackEnd once per cycle at
// its end. All three do nothing here.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Game {

class BossRage;

class BossRageAttack : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossRageAttack, "Game.BossRageAttack", Engine::Component)
public:
    // At every entry of the boss's Attack state.
    virtual void AttackStart() {}
    // Once per attack cycle, at the configured attack time.
    virtual void AttackExecute() {}
    // Once per attack cycle, at its end.
    virtual void AttackEnd() {}

    // The boss on the same object, found at creation; null without one.
    Game::BossRage* BossRage() const { return _bossRage.Get(); }

protected:
    void OnCreated() override;
    // The boss's health fraction; 1 without a boss.
    float HealthPointPercent() const;

private:
    Engine::Handle<Game::BossRage> _bossRage;
};

} // namespace Game
