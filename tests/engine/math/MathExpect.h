/*
 * Builds assertion results instead of plain bools, so a failing EXPECT_TRUE prints the values that
 * were compared. Vector checks work per axis, and rotation checks reduce the pair to one angle.
 */
#pragma once
// Tolerance checks for vectors and rotations, printing both values on failure.
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

namespace Engine::Testing {

inline std::string ToText(const Vector3& v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

inline testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                     float tolerance = 1e-5f) {
    // Each axis has its own limit, so a difference of 0.9e-5 on all three passes although its
    // length is about 1.56e-5. A NaN component fails, as its comparison is false.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << ToText(actual) << " is not " << ToText(expected);
}

inline testing::AssertionResult Near(const Vector2& actual, const Vector2& expected,
                                     float tolerance = 1e-5f) {
    // Both z values become 0, so the third axis cannot decide the result.
    return Near(Vector3(actual, 0.0f), Vector3(expected, 0.0f), tolerance);
}

// The same rotation (q and -q are equal) within toleranceDegrees.
inline testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                             float toleranceDegrees = 1e-3f) {
    const float angle = Quat::Angle(actual, expected);
    // Written as a pass condition so that a NaN angle falls through to the failure.
    if (angle <= toleranceDegrees) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "rotations differ by " << angle << " degrees; euler " << ToText(Quat::ToEuler(actual)) << " vs "
           << ToText(Quat::ToEuler(expected));
}

} // namespace Engine::Testing
