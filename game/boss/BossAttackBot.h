#pragma once
// Makes the teacher go after classmates who use items: the latest non-player character to use an
// item becomes the target, and once _interval seconds of game time have passed outside Attack and
// AttackCutscene, with the teacher in Teach, Suspect or Patrol and at least _catchBotUseItemDelay
// seconds since that target's latest use, the teacher attacks it, seen or not. Hears EventItemUse
// from its creation to its destruction; needs the Boss on its own object.
// Content fields: "_interval" (10), "_catchBotUseItemDelay" (1).
#include "engine/core/Handle.h"
#include "framework/core/ScriptBase.h"

namespace Game {

class Boss;
class Character;
class EventItemUse;

class BossAttackBot final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(BossAttackBot, "Game.BossAttackBot", VxFramework::ScriptBase)
public:
    // The character to be punished next; null when none or destroyed.
    Character* Target() const { return _target.Get(); }
    // Seconds counted towards the interval, and since the target's latest item use.
    float Time() const { return _time; }
    float TimeDelay() const { return _timeDelay; }

    // For teachers assembled in code.
    void SetTimings(float interval, float catchBotUseItemDelay);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Finds the teacher and starts hearing item uses.
    void OnCreated() override;
    // Stops hearing item uses.
    void OnDestroyed() override;
    // Counts the timers and attacks when every condition holds.
    void Tick() override;

private:
    void EventItemUse_Posted(const EventItemUse* event);

    Engine::Handle<Boss> _boss;
    float _interval = 10.0f;
    float _catchBotUseItemDelay = 1.0f;
    float _time = 0.0f;
    float _timeDelay = 0.0f;
    Engine::Handle<Character> _target;
};

} // namespace Game
