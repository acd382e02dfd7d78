/*
 * Turns a number into a fill amount and a text. Direct sets, range changes and animation steps all
 * store _currentValue and then call UpdateVisuals, which is virtual so that a subclass can add to
 * the display. The tween handle is shared state: starting a new animation or destroying the bar
 * kills the running one.
 */
#include "game/common/GuiFillBar.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/VirtualTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

Engine::Image* GuiFillBar::ImgFill() const {
    return _imgFill.Get();
}

// With MinValue 10 and MaxValue 0, any ordinary number gives 10: the inner min yields at most 0,
// and the outer max lifts that to 10.
float GuiFillBar::Clamp(float value) const {
    // Not std::clamp: a range given the wrong way round must not be undefined behaviour.
    return std::max(MinValue, std::min(value, MaxValue));
}

void GuiFillBar::SetValue(float value) {
    // A running animation overwrites this value at its next step.
    _currentValue = Clamp(value);
    UpdateVisuals(_currentValue);
}

void GuiFillBar::SetValueWithAnimation(float value) {
    // Killed first, so that two tweens never write _currentValue in turn.
    _tweenAnimation.Kill();
    _tweenAnimation = Engine::VirtualTweens::Float(*this, _currentValue, Clamp(value), _animationDuration,
                                                   [this](float step) {
                                                       _currentValue = step;
                                                       UpdateVisuals(step);
                                                   })
                          .SetEase(_animationEase);
}

void GuiFillBar::SetRange(float min, float max) {
    MinValue = min;
    MaxValue = max;
    // Clamp reads both ends, so they are stored first: a value of 80 under a new range of 0 to 50
    // becomes 50.
    _currentValue = Clamp(_currentValue);
    UpdateVisuals(_currentValue);
}

void GuiFillBar::UpdateVisuals(float value) {
    if (Engine::Image* image = _imgFill.Get()) {
        const float span = MaxValue - MinValue;
        // For a range of 20 to 120, a value of 45 fills 25 / 100 = 0.25. The clamp matters because
        // animation steps and direct calls arrive here unclamped.
        image->SetFillAmount(span == 0.0f ? 0.0f : std::clamp((value - MinValue) / span, 0.0f, 1.0f));
    }
    if (Engine::Text* text = _txtValue.Get()) {
        try {
            text->SetText(Engine::Format(_valueFormat, value));
        } catch (const Engine::FormatError& error) {
            Engine::Log::Error("GuiFillBar on '" + GetSceneObject().GetName() + "': bad _valueFormat \"" +
                               _valueFormat + "\": " + error.what());
        }
    }
}

void GuiFillBar::OnDestroyed() {
    // The step callback captures this, so the tween must not outlive the component.
    _tweenAnimation.Kill();
}

void GuiFillBar::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_imgFill", _imgFill);
    Engine::VisitField(visitor, "_txtValue", _txtValue);
    Engine::VisitField(visitor, "_valueFormat", _valueFormat);
    Engine::VisitField(visitor, "_animationDuration", _animationDuration);
    Engine::VisitField(visitor, "_animationEase", _animationEase);
    Engine::VisitField(visitor, "MinValue", MinValue);
    Engine::VisitField(visitor, "MaxValue", MaxValue);
}

} // namespace Game
