#pragma once
// The basket's display of the contest: a countdown per turn (whose running out ends the turn as
// TimeUp), one light per turn that goes out as each turn is played, and a fail mark after a lost
// contest. It hears the contest from its creation on.
// Content fields: "_objFail", "_timer" (BossBasketballTimer), "_lightOn", "_lightOff" (objects, one
// pair per turn), "_duration" (seconds per turn, default 10).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class BossBasketballTimer;
class EventBossBasketballEnd;
class EventBossBasketballStart;
class EventBossBasketballTurnComplete;
class EventBossBasketballTurnStart;

class BossBasketballBasket final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossBasketballBasket, "Game.BossBasketballBasket", Engine::Component)
public:
    // For every light index i: below count the off light shows and the on light hides, from count
    // on the reverse. Unset objects are skipped; an off list shorter than the on list is ignored
    // where it has no entry.
    void SetLightOffCount(int count);

    // For baskets assembled in code, before the object begins.
    void Setup(Engine::SceneObject* objFail, BossBasketballTimer* timer,
               std::vector<Engine::SceneObject*> lightOn, std::vector<Engine::SceneObject*> lightOff,
               float duration);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;

private:
    void OnStart(const EventBossBasketballStart* event);
    void OnEnd(const EventBossBasketballEnd* event);
    void OnTurnStart(const EventBossBasketballTurnStart* event);
    void OnTurnComplete(const EventBossBasketballTurnComplete* event);
    void Timer_EventTimeUp();
    void SetTimerShown(bool shown);
    void SetFailShown(bool shown);

    Engine::Handle<Engine::SceneObject> _objFail;
    Engine::Handle<BossBasketballTimer> _timer;
    std::vector<Engine::Handle<Engine::SceneObject>> _lightOn;
    std::vector<Engine::Handle<Engine::SceneObject>> _lightOff;
    float _duration = 10.0f;
    bool _isTimerSubscribed = false;
};

} // namespace Game
