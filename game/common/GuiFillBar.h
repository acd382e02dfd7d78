#pragma once
// A bar that shows a value in [MinValue, MaxValue] as an image's fill amount and, optionally, as a
// text; the base of the teacher's anger bar and the rage boss's health bar. Values given to it are
// clamped to the range. Animated changes run on game time and start from the value shown now.
// Content fields: "_imgFill" (Image), "_txtValue" (Text, optional), "_valueFormat" ("{0:0}"),
// "_animationDuration" (s, 0.3), "_animationEase" ("OutSine"), "MinValue" (0), "MaxValue" (100).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Game {

class GuiFillBar : public Engine::Component {
    ENGINE_OBJECT_TYPE(GuiFillBar, "Game.GuiFillBar", Engine::Component)
public:
    // Lower end of the range.
    float MinValue = 0.0f;
    // Upper end of the range.
    float MaxValue = 100.0f;

    // The image whose fill amount shows the value; null when unset.
    Engine::Image* ImgFill() const;
    // The value stored last (by a set, a range change or the running animation).
    float CurrentValue() const { return _currentValue; }

    // Stores the value clamped to the range and shows it; a running animation keeps going.
    void SetValue(float value);
    // Kills a running animation where it stands and animates from the current value to the value
    // clamped to the range.
    void SetValueWithAnimation(float value);
    // Stores the range, clamps the current value into it and shows it.
    void SetRange(float min, float max);
    // Shows the value: fill (v - min) / (max - min) clamped to [0, 1] (0 when min equals max), and the
    // text formatted with _valueFormat (a bad format is logged and leaves the text as it is).
    virtual void UpdateVisuals(float value);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Kills the animation.
    void OnDestroyed() override;

private:
    float Clamp(float value) const;

    Engine::Handle<Engine::Image> _imgFill;
    Engine::Handle<Engine::Text> _txtValue;
    std::string _valueFormat = "{0:0}";
    float _animationDuration = 0.3f;
    Engine::Ease _animationEase = Engine::Ease::OutSine;
    float _currentValue = 0.0f;
    Engine::TweenHandle _tweenAnimation;
};

} // namespace Game
