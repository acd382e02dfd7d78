#pragma once
// The basket's countdown on a world-space text: counts the set time down on real time by default,
// so a turn keeps running out while game time is paused. Each counted frame raises EventTick with
// the remaining seconds (before the clamp, so the last tick may be negative); at or below zero it
// stops at 0, disables itself and raises EventTimeUp. The frame after an application pause or
// focus change is skipped. The text shows the remaining time rounded up to whole seconds.
// Content field: "_unscaledTime" (default true). The text is the WorldText on the same object.
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "framework/core/ScriptBase.h"
#include "game/common/CountdownClock.h"

namespace Engine {
class WorldText;
}

namespace Game {

class BossBasketballTimer : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(BossBasketballTimer, "Game.BossBasketballTimer", VxFramework::ScriptBase)
public:
    // Remaining seconds.
    float TimeRemain() const { return _clock.TimeRemain(); }
    // Raised when the countdown reaches zero.
    Engine::Event<>& EventTimeUp() { return _clock.EventTimeUp(); }
    // Raised every counted frame with the remaining seconds.
    Engine::Event<float>& EventTick() { return _clock.EventTick(); }

    // Sets the remaining time, shows it, and enables the countdown only when it is above 0.
    void Construct(float seconds);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void Tick() override;
    // Shows the seconds rounded up to a whole number, in decimal; nothing without a text.
    virtual void UpdateTimeDisplay(float seconds);
    // Both mark the next frame as one to skip.
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

private:
    bool _unscaledTime = true;
    Engine::Handle<Engine::WorldText> _text;
    CountdownClock _clock;
};

} // namespace Game
