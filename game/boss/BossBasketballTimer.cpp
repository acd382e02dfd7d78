/*
 * Runs a countdown clock and mirrors it on a text: Construct loads the clock, Tick feeds it one
 * frame's time and redraws.
 */
#include "game/boss/BossBasketballTimer.h"

#include <cmath>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/time/Time.h"
#include "engine/ui/WorldText.h"

namespace Game {

void BossBasketballTimer::OnCreated() {
    ScriptBase::OnCreated();
    _text = GetSceneObject().GetComponent<Engine::WorldText>();
}

void BossBasketballTimer::Construct(float seconds) {
    _clock.Start(seconds);
    UpdateTimeDisplay(seconds);
    SetEnabled(seconds > 0.0f);
}

void BossBasketballTimer::Tick() {
    ScriptBase::Tick();
    const float deltaTime = _unscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    // The clock gets the disabling as a callback; a false result leaves the text as it was.
    if (_clock.Advance(deltaTime, [this] { SetEnabled(false); })) {
        UpdateTimeDisplay(_clock.TimeRemain());
    }
}

void BossBasketballTimer::UpdateTimeDisplay(float seconds) {
    if (Engine::WorldText* text = _text.Get()) {
        // Rounding up keeps 0 off the text while time is left: 2.1 shows 3 and 0.2 shows 1.
        text->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
    }
}

void BossBasketballTimer::OnAppPause(bool paused) {
    (void)paused;
    // The flag is ignored because leaving and returning both mark a frame.
    _clock.SkipNextFrame();
}

void BossBasketballTimer::OnAppFocus(bool focused) {
    (void)focused;
    _clock.SkipNextFrame();
}

void BossBasketballTimer::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    Engine::VisitField(visitor, "_unscaledTime", _unscaledTime);
}

} // namespace Game
