#include "game/common/GuiTextTimeCountdown.h"

#include "engine/content/FieldVisitor.h"
#include "engine/time/Time.h"

namespace Game {

void GuiTextTimeCountdown::Construct(float seconds) {
    _timeRemain = seconds;
    UpdateTimeDisplay(_timeRemain);
    SetEnabled(_timeRemain > 0.0f);
}

void GuiTextTimeCountdown::Tick() {
    GuiText::Tick();
    if (_isPausedLastFrame) {
        _isPausedLastFrame = false;
        return;
    }
    _timeRemain -= _unscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    _eventTick.Raise(_timeRemain);
    if (_timeRemain <= 0.0f) {
        _timeRemain = 0.0f;
        SetEnabled(false);
        _eventTimeUp.Raise();
    }
    UpdateTimeDisplay(_timeRemain);
}

void GuiTextTimeCountdown::UpdateTimeDisplay(float seconds) {
    (void)seconds;
}

void GuiTextTimeCountdown::OnAppPause(bool paused) {
    (void)paused;
    _isPausedLastFrame = true;
}

void GuiTextTimeCountdown::OnAppFocus(bool focused) {
    (void)focused;
    _isPausedLastFrame = true;
}

void GuiTextTimeCountdown::VisitFields(Engine::FieldVisitor& visitor) {
    GuiText::VisitFields(visitor);
    Engine::VisitField(visitor, "_unscaledTime", _unscaledTime);
}

} // namespace Game
