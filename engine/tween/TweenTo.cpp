/*
 * Builds tweens that read a property through a getter and write it through a setter, with one
 * overload for each value type. The overloads differ only in the type they pass to one template,
 * which constructs the value inside a new record of the current world's runtime. Nothing is read
 * or written during the call: the getter runs when the tween starts, and the setter runs on each
 * render after that.
 */
#include "engine/tween/TweenTo.h"

#include "engine/tween/internal/AccessorTweenValue.h"
#include "engine/tween/internal/TweenFactory.h"

namespace Engine {

namespace {

template <class T>
Tween MakeAccessorTween(const Object& target, std::function<T()> getter, std::function<void(T)> setter,
                        const T& endValue, float duration) {
    // The record keeps the target's id with 0 in the owner place. T must suit TweenMath (Offset,
    // Interpolate, Snap) and be an alternative of TweenFromValue, or AccessorTweenValue does not
    // compile.
    return TweenInternal::MakeTweener<TweenInternal::AccessorTweenValue<T>>(
        target.GetId(), 0, duration, std::move(getter), std::move(setter), endValue);
}

} // namespace

Tween TweenTo(const Object& target, std::function<float()> getter, std::function<void(float)> setter,
              float endValue, float duration) {
    return MakeAccessorTween<float>(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween TweenTo(const Object& target, std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
              const glm::vec2& endValue, float duration) {
    return MakeAccessorTween<glm::vec2>(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween TweenTo(const Object& target, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
              const glm::vec3& endValue, float duration) {
    return MakeAccessorTween<glm::vec3>(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween TweenTo(const Object& target, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
              const glm::vec4& endValue, float duration) {
    return MakeAccessorTween<glm::vec4>(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween TweenTo(const Object& target, std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
              const glm::quat& endValue, float duration) {
    return MakeAccessorTween<glm::quat>(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween TweenTo(const Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
              const Color& endValue, float duration) {
    return MakeAccessorTween<Color>(target, std::move(getter), std::move(setter), endValue, duration);
}

} // namespace Engine
