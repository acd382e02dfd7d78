#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/math/Mathf.h"

namespace Engine::Quat {
namespace {

constexpr float DirectionEpsilon = 1e-5f;

// Degrees in [0, 360).
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    const float result = static_cast<float>(wrapped);
    // A tiny negative angle wraps to 360 - epsilon, which may round to 360 in float.
    return result >= 360.0f ? 0.0f : result;
}

glm::dquat DoubleAngleAxis(double degrees, const glm::dvec3& axis) {
    return glm::angleAxis(degrees * (3.14159265358979323846 / 180.0), axis);
}

} // namespace

Quaternion Identity() {
    return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

Quaternion Euler(float x, float y, float z) {
    // Composed in double so that designer angles survive a ToEuler round trip to float precision.
    const glm::dquat qx = DoubleAngleAxis(x, glm::dvec3(1, 0, 0));
    const glm::dquat qy = DoubleAngleAxis(y, glm::dvec3(0, 1, 0));
    const glm::dquat qz = DoubleAngleAxis(z, glm::dvec3(0, 0, 1));
    return Quaternion(glm::normalize(qy * qx * qz));
}

Quaternion Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::dquat q = glm::normalize(glm::dquat(rotation));
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    // Elements of the rotation matrix R = Ry * Rx * Rz (row, column).
    const double m00 = 1.0 - 2.0 * (y * y + z * z);
    const double m01 = 2.0 * (x * y - w * z);
    const double m02 = 2.0 * (x * z + w * y);
    const double m12 = 2.0 * (y * z - w * x);
    const double m22 = 1.0 - 2.0 * (x * x + y * y);
    const double sinX = -m12;
    const double cosX = std::sqrt(m02 * m02 + m22 * m22);
    // atan2 keeps x accurate near +-90 degrees, where asin(sinX) amplifies rounding.
    const double ex = std::atan2(sinX, cosX);
    double ey = 0.0;
    double ez = 0.0;
    if (cosX < 1e-5) {
        // Gimbal lock: only y - z (x = 90) or y + z (x = -90) is defined; put it all in y.
        ey = sinX > 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
    } else {
        ey = std::atan2(m02, m22);
        // z from what is left once x and y are undone, so that Euler(result) reproduces q even
        // where y alone is poorly conditioned.
        const glm::dquat rest = glm::conjugate(glm::angleAxis(ex, glm::dvec3(1, 0, 0))) *
                                glm::conjugate(glm::angleAxis(ey, glm::dvec3(0, 1, 0))) * q;
        ez = 2.0 * std::atan2(rest.z, rest.w);
    }
    const double toDegrees = 180.0 / 3.14159265358979323846;
    return Vector3(WrapDegrees(ex * toDegrees), WrapDegrees(ey * toDegrees), WrapDegrees(ez * toDegrees));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float length = glm::length(axis);
    if (length < DirectionEpsilon) {
        return Identity();
    }
    return glm::angleAxis(degrees * Mathf::Deg2Rad, axis / length);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const float forwardLength = glm::length(forward);
    if (forwardLength < DirectionEpsilon) {
        return Identity();
    }
    const Vector3 z = forward / forwardLength;
    Vector3 x = glm::cross(up, z);
    const float xLength = glm::length(x);
    if (xLength < DirectionEpsilon) {
        return FromToRotation(Vec::Forward, z);
    }
    x /= xLength;
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The relative rotation's half angle from atan2 stays accurate for tiny angles, where acos of
    // a dot product near 1 does not.
    const glm::dquat relative = glm::inverse(glm::dquat(a)) * glm::dquat(b);
    const double vectorLength =
        std::sqrt(relative.x * relative.x + relative.y * relative.y + relative.z * relative.z);
    const double halfAngle = std::atan2(vectorLength, std::fabs(relative.w));
    return static_cast<float>(2.0 * halfAngle * 180.0 / 3.14159265358979323846);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || angle <= maxDegrees) {
        return to;
    }
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    if (t == 1.0f) {
        return glm::normalize(b);
    }
    return SlerpUnclamped(a, b, t);
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosine = glm::dot(a, b);
    if (cosine < 0.0f) {
        end = -b;
        cosine = -cosine;
    }
    if (cosine > 0.9995f) {
        // Nearly equal: sin(theta) is too small to divide by; a normalised lerp is exact enough.
        return glm::normalize(a + (end - a) * t);
    }
    const float theta = std::acos(cosine);
    const float sine = std::sin(theta);
    const float weightA = std::sin((1.0f - t) * theta) / sine;
    const float weightB = std::sin(t * theta) / sine;
    return glm::normalize(a * weightA + end * weightB);
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < DirectionEpsilon || toLength < DirectionEpsilon) {
        return Identity();
    }
    const Vector3 f = from / fromLength;
    const Vector3 t = to / toLength;
    const float cosine = glm::dot(f, t);
    if (cosine < -0.999999f) {
        Vector3 axis = glm::cross(Vec::Right, f);
        if (glm::length(axis) < DirectionEpsilon) {
            axis = glm::cross(Vec::Up, f);
        }
        return glm::angleAxis(Mathf::Pi, glm::normalize(axis));
    }
    const Vector3 axis = glm::cross(f, t);
    return glm::normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

} // namespace Engine::Quat
