/*
 * Shows the state of the contest with a timer, a row of lights and a fail mark, driven by the
 * contest's events. It keeps no contest state of its own: each handler sets the display from the
 * event it receives. Control flows back at one point, where the timer running out is posted as a
 * turn result. The contest answers that with a turn complete event, which hides the timer again.
 */
#include "game/boss/BossBasketballBasket.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "framework/core/StaticBus.h"
#include "game/boss/BossBasketballTimer.h"
#include "game/common/EventBossBasketballEnd.h"
#include "game/common/EventBossBasketballStart.h"
#include "game/common/EventBossBasketballTurnComplete.h"
#include "game/common/EventBossBasketballTurnResult.h"
#include "game/common/EventBossBasketballTurnStart.h"

namespace Game {

namespace {

// Unset or destroyed objects are skipped, so a basket may lack some of its parts.
void SetShown(const Engine::Handle<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

} // namespace

void BossBasketballBasket::OnCreated() {
    VxFramework::StaticBus<EventBossBasketballEnd>::Subscribe<&BossBasketballBasket::OnEnd>(this);
    VxFramework::StaticBus<EventBossBasketballStart>::Subscribe<&BossBasketballBasket::OnStart>(this);
    VxFramework::StaticBus<EventBossBasketballTurnStart>::Subscribe<&BossBasketballBasket::OnTurnStart>(this);
    VxFramework::StaticBus<EventBossBasketballTurnComplete>::Subscribe<&BossBasketballBasket::OnTurnComplete>(
        this);
}

void BossBasketballBasket::OnBegin() {
    // Puts the display into its resting state: no mark, no timer, lights on.
    SetFailShown(false);
    SetTimerShown(false);
    SetLightOffCount(0);
    if (BossBasketballTimer* timer = _timer.Get()) {
        // Hooked up here rather than in OnCreated because Setup may supply the timer after
        // creation.
        timer->EventTimeUp().Add<&BossBasketballBasket::Timer_EventTimeUp>(this);
        _isTimerSubscribed = true;
    }
}

void BossBasketballBasket::OnDestroyed() {
    VxFramework::StaticBus<EventBossBasketballEnd>::Unsubscribe<&BossBasketballBasket::OnEnd>(this);
    VxFramework::StaticBus<EventBossBasketballStart>::Unsubscribe<&BossBasketballBasket::OnStart>(this);
    VxFramework::StaticBus<EventBossBasketballTurnStart>::Unsubscribe<&BossBasketballBasket::OnTurnStart>(
        this);
    VxFramework::StaticBus<EventBossBasketballTurnComplete>::Unsubscribe<
        &BossBasketballBasket::OnTurnComplete>(this);
    // An object destroyed before it began has not added its handler, and the timer may already be
    // gone.
    if (BossBasketballTimer* timer = _timer.Get(); timer != nullptr && _isTimerSubscribed) {
        timer->EventTimeUp().Remove<&BossBasketballBasket::Timer_EventTimeUp>(this);
    }
}

void BossBasketballBasket::SetLightOffCount(int count) {
    for (std::size_t i = 0; i < _lightOn.size(); ++i) {
        // With three lights and a count of 1, light 0 is off while 1 and 2 stay on. A count of 0
        // or less lights them all, and one beyond the list turns them all off.
        const bool isOff = static_cast<int>(i) < count;
        SetShown(_lightOn[i], !isOff);
        // The on list sets the length of the loop, so surplus entries in the off list are left
        // untouched.
        if (i < _lightOff.size()) {
            SetShown(_lightOff[i], isOff);
        }
    }
}

void BossBasketballBasket::OnStart(const EventBossBasketballStart* event) {
    (void)event;
    // The mark of a lost contest stays up through the pause and goes away here, when the next
    // contest starts.
    SetFailShown(false);
    SetLightOffCount(0);
}

void BossBasketballBasket::OnEnd(const EventBossBasketballEnd* event) {
    SetTimerShown(false);
    // A missing event counts as no loss, so no mark appears.
    SetFailShown(event != nullptr && !event->IsWin());
    // The last turn's complete event precedes the end, so the lights it put out come back on here.
    SetLightOffCount(0);
}

void BossBasketballBasket::OnTurnStart(const EventBossBasketballTurnStart* event) {
    (void)event;
    SetTimerShown(true);
    if (BossBasketballTimer* timer = _timer.Get()) {
        // Each turn gets the full _duration again, whatever was left of the previous countdown.
        timer->Construct(_duration);
    }
}

void BossBasketballBasket::OnTurnComplete(const EventBossBasketballTurnComplete* event) {
    SetTimerShown(false);
    // Turn indices start at 0, so the first turn's end puts out one light and the third's puts out
    // three.
    SetLightOffCount(event != nullptr ? event->GetTurnIndex() + 1 : 0);
}

// Just reports the time. If the turn already has a result, BossBasketball ignores this one.
void BossBasketballBasket::Timer_EventTimeUp() {
    VxFramework::StaticBus<EventBossBasketballTurnResult>::Post(
        EventBossBasketballTurnResult(BossBasketballResultType::TimeUp));
}

void BossBasketballBasket::SetTimerShown(bool shown) {
    if (BossBasketballTimer* timer = _timer.Get()) {
        // Switches the timer's whole object, not just its component.
        timer->GetSceneObject().SetActive(shown);
    }
}

void BossBasketballBasket::SetFailShown(bool shown) {
    SetShown(_objFail, shown);
}

void BossBasketballBasket::Setup(Engine::SceneObject* objFail, BossBasketballTimer* timer,
                                 std::vector<Engine::SceneObject*> lightOn,
                                 std::vector<Engine::SceneObject*> lightOff, float duration) {
    _objFail = objFail;
    _timer = timer;
    // Replaces earlier entries, turning the raw pointers into handles; null entries are allowed
    // and skipped when shown.
    _lightOn.assign(lightOn.begin(), lightOn.end());
    _lightOff.assign(lightOff.begin(), lightOff.end());
    _duration = duration;
}

void BossBasketballBasket::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_objFail", _objFail);
    Engine::VisitField(visitor, "_timer", _timer);
    Engine::VisitField(visitor, "_lightOn", _lightOn);
    Engine::VisitField(visitor, "_lightOff", _lightOff);
    Engine::VisitField(visitor, "_duration", _duration);
}

} // namespace Game
