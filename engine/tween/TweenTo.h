#pragma once
// Tweens of any property of any engine object through a getter and a setter, for the UI and other
// layers to add their own kinds (anchored positions, sizes, alphas, colours) without touching the
// tween engine. The tween is bound to the target object: it reads and writes only while the object
// lives and dies, without callbacks, when it is destroyed (so the getter and setter may capture the
// object by reference). The start value is read through the getter at the first render.
#include <functional>
#include <type_traits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace Engine {

// A tween of a float property to endValue over duration seconds.
Tween TweenTo(const Object& target, std::function<float()> getter, std::function<void(float)> setter,
              float endValue, float duration);
Tween TweenTo(const Object& target, std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
              const glm::vec2& endValue, float duration);
Tween TweenTo(const Object& target, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
              const glm::vec3& endValue, float duration);
Tween TweenTo(const Object& target, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
              const glm::vec4& endValue, float duration);
// Spherical, along the shorter arc.
Tween TweenTo(const Object& target, std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
              const glm::quat& endValue, float duration);
Tween TweenTo(const Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
              const Color& endValue, float duration);

// The same with member functions of the target: TweenTo(group, &CanvasGroup::GetAlpha,
// &CanvasGroup::SetAlpha, 0.0f, 0.3f).
template <class C, class Getter, class Setter, class Value>
requires std::is_base_of_v<Object, C> && std::is_member_function_pointer_v<Getter> &&
    std::is_member_function_pointer_v<Setter>
        Tween TweenTo(C& target, Getter getter, Setter setter, const Value& endValue, float duration) {
    using V = std::remove_cvref_t<std::invoke_result_t<Getter, C&>>;
    C* object = &target;
    return TweenTo(static_cast<const Object&>(target),
                   std::function<V()>([object, getter] { return (object->*getter)(); }),
                   std::function<void(V)>([object, setter](V value) { (object->*setter)(value); }),
                   static_cast<V>(endValue), duration);
}

} // namespace Engine
