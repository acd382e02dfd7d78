#pragma once
// A handle to one tween of a value (see TweenHandle for lifetime and controls). Made by
// TransformTweens, VirtualTweens and TweenTo; it starts playing at its first update.
//
// The start value is read from the target at the tween's first render (its first update, or the
// moment its sequence reaches it), unless SetFrom gives one: nothing is written to the target inside
// the call that made the tween.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

class AnimationCurve;

class Tween : public BasicTween<Tween> {
public:
    using BasicTween::BasicTween;

    // The ease (default TweenManager::DefaultEase); a handle to a sequence ignores it.
    Tween SetEase(Ease ease) const;
    // With Back's overshoot, Elastic's amplitude or Flash's count.
    Tween SetEase(Ease ease, float overshootOrAmplitude) const;
    // With Elastic's amplitude and period.
    Tween SetEase(Ease ease, float amplitude, float period) const;
    // A designer curve over its own time span; an empty curve is logged and eases linearly.
    Tween SetEase(const AnimationCurve& curve) const;

    // An explicit start value (relative: an offset from the target's value at the first render).
    // The value must be of the tween's type (Euler degrees or a quaternion for rotations, a float for
    // integer tweens); another type throws std::logic_error.
    Tween SetFrom(float value, bool relative = false) const;
    Tween SetFrom(const glm::vec2& value, bool relative = false) const;
    Tween SetFrom(const glm::vec3& value, bool relative = false) const;
    Tween SetFrom(const glm::vec4& value, bool relative = false) const;
    Tween SetFrom(const glm::quat& value, bool relative = false) const;
    Tween SetFrom(const Color& value, bool relative = false) const;
    // The end value counts as an offset from the start.
    Tween SetRelative(bool relative = true) const;
    // Written values are rounded to whole numbers (half to even).
    Tween SetSnapping(bool snapping = true) const;
};

} // namespace Engine
