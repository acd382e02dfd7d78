/*
 * Stateless arithmetic picked at compile time by value type: the primary template serves floats
 * and glm vectors, while specializations replace it for colours and quaternions. The variants
 * share the same three static operations, so generic code can resolve an offset end, blend towards
 * an end and round the result without knowing the type.
 */
#pragma once
// Interpolation rules per tweened value type: linear for scalars, vectors and colours, spherical for
// quaternions; exact end values at progress 1; Incremental loops add whole changes.
#include <cmath>
#include <type_traits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/text/Rounding.h"

namespace Engine::TweenInternal {

// The rotation q applied count times (count >= 0).
inline glm::quat QuatPower(const glm::quat& q, int count) {
    const glm::quat unit = glm::normalize(q);
    const float angle = glm::angle(unit);
    // A rotation this small has no dependable axis to scale about, so it is returned as it is,
    // whatever the count; a count of 0 gives the identity.
    if (angle < 1e-7f || count == 0) {
        return count == 0 ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : unit;
    }
    // Multiplies the angle about a fixed axis: 90 degrees with count 3 becomes 270 degrees.
    return glm::angleAxis(angle * static_cast<float>(count), glm::axis(unit));
}

template <class T>
struct TweenMath {
    static T Offset(const T& start, const T& offset) { return start + offset; }
    static T Interpolate(const T& start, const T& end, float eased, int incrementLoop) {
        if (incrementLoop == 0) {
            // Returning end itself avoids the rounding error that start + (end - start) can leave.
            return eased == 1.0f ? end : start + (end - start) * eased;
        }
        // With start 2, end 5, incrementLoop 2 and eased 0.5 this gives 2 + 3 * 2.5 = 9.5.
        return start + (end - start) * (static_cast<float>(incrementLoop) + eased);
    }
    static T Snap(const T& value) {
        if constexpr (std::is_same_v<T, float>) {
            return RoundHalfToEven(value);
        } else {
            // Kept in the discarded branch for float, which has neither length() nor indexing.
            T result = value;
            for (int i = 0; i < T::length(); ++i) {
                result[i] = RoundHalfToEven(result[i]);
            }
            return result;
        }
    }
};

template <>
struct TweenMath<Color> {
    static Color Offset(const Color& start, const Color& offset) { return start + offset; }
    static Color Interpolate(const Color& start, const Color& end, float eased, int incrementLoop) {
        if (incrementLoop == 0) {
            return eased == 1.0f ? end : start + (end - start) * eased;
        }
        return start + (end - start) * (static_cast<float>(incrementLoop) + eased);
    }
    static Color Snap(const Color& value) { return value; }
};

template <>
struct TweenMath<glm::quat> {
    // A relative quaternion end turns the start further by the offset, about the start's own axes.
    static glm::quat Offset(const glm::quat& start, const glm::quat& offset) { return start * offset; }
    static glm::quat Interpolate(const glm::quat& start, const glm::quat& end, float eased,
                                 int incrementLoop) {
        if (incrementLoop == 0) {
            return eased == 1.0f ? end : Quat::SlerpUnclamped(start, end, eased);
        }
        // The rotation that takes start to end when multiplied on the left, so loop n begins at
        // start turned n times by it; loop 1 begins at end.
        const glm::quat change = end * glm::inverse(start);
        const glm::quat from = QuatPower(change, incrementLoop) * start;
        return Quat::SlerpUnclamped(from, change * from, eased);
    }
    static glm::quat Snap(const glm::quat& value) { return value; }
};

} // namespace Engine::TweenInternal
