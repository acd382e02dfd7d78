#pragma once
// A text that counts a time down to zero, on real time by default (it keeps counting while game
// time is paused). Each frame it raises EventTick with the remaining seconds (before they are
// clamped, so the last tick may be negative); at or below zero it stops at 0, disables itself and
// raises EventTimeUp. The frame after the application was paused or lost focus is skipped, so the
// time spent away is not counted. Subclasses show the time in UpdateTimeDisplay.
// Content field: "_unscaledTime" (default true).
#include "engine/events/Event.h"
#include "framework/ui/GuiText.h"
#include "game/common/CountdownClock.h"

namespace Game {

class GuiTextTimeCountdown : public VxFramework::GuiText {
    ENGINE_OBJECT_TYPE(GuiTextTimeCountdown, "Game.GuiTextTimeCountdown", VxFramework::GuiText)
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
    void Tick() override;
    // Shows the remaining seconds; nothing in the base.
    virtual void UpdateTimeDisplay(float seconds);
    // Both mark the next frame as one to skip.
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

private:
    bool _unscaledTime = true;
    CountdownClock _clock;
};

} // namespace Game
