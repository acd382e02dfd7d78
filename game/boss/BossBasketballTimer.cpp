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
    _timeRemain = seconds;
    UpdateTimeDisplay(_timeRemain);
    SetEnabled(_timeRemain > 0.0f);
}

void BossBasketballTimer::Tick() {
    ScriptBase::Tick();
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

void BossBasketballTimer::UpdateTimeDisplay(float seconds) {
    if (Engine::WorldText* text = _text.Get()) {
        text->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
    }
}

void BossBasketballTimer::OnAppPause(bool paused) {
    (void)paused;
    _isPausedLastFrame = true;
}

void BossBasketballTimer::OnAppFocus(bool focused) {
    (void)focused;
    _isPausedLastFrame = true;
}

void BossBasketballTimer::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    Engine::VisitField(visitor, "_unscaledTime", _unscaledTime);
}

} // namespace Game
