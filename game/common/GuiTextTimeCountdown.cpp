/*
 * Feeds frame time to the clock and uses the component's enabled state as the run switch:
 * Construct turns it on and the clock's end callback turns it off.
 */
#include "game/common/GuiTextTimeCountdown.h"

#include "engine/content/FieldVisitor.h"
#include "engine/time/Time.h"

namespace Game {

void GuiTextTimeCountdown::Construct(float seconds) {
    _clock.Start(seconds);
    // Shown at once rather than at the first tick, because a start at 0 or below disables the
    // component on the next line.
    UpdateTimeDisplay(seconds);
    SetEnabled(seconds > 0.0f);
}

void GuiTextTimeCountdown::Tick() {
    GuiText::Tick();
    const float deltaTime = _unscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    if (_clock.Advance(deltaTime, [this] { SetEnabled(false); })) {
        UpdateTimeDisplay(_clock.TimeRemain());
    }
}

void GuiTextTimeCountdown::UpdateTimeDisplay(float seconds) {
    (void)seconds;
}

void GuiTextTimeCountdown::OnAppPause(bool paused) {
    (void)paused;
    // The flag is ignored, so leaving and returning both mark a skip.
    _clock.SkipNextFrame();
}

void GuiTextTimeCountdown::OnAppFocus(bool focused) {
    (void)focused;
    _clock.SkipNextFrame();
}

void GuiTextTimeCountdown::VisitFields(Engine::FieldVisitor& visitor) {
    GuiText::VisitFields(visitor);
    Engine::VisitField(visitor, "_unscaledTime", _unscaledTime);
}

} // namespace Game
