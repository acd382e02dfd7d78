/*
 * Direction, distance and movement helpers for 2D and 3D vectors. Where both sizes need the same
 * steps, the public overloads mostly forward to one template, so a change there affects both.
 * Directions too short to normalise give zero results instead of a division by almost nothing.
 */
#include "engine/math/Vec.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"

namespace Engine::Vec {
namespace {

constexpr float DirectionEpsilon = 1e-5f;
// Below this product of lengths the angle is meaningless.
constexpr float AngleEpsilon = 1e-15f;

template <typename V>
float UnsignedAngle(const V& from, const V& to) {
    // One root of the product of squared lengths replaces two separate roots.
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < AngleEpsilon) {
        return 0.0f;
    }
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would return
    // NaN.
    const float cosine = Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

template <typename V>
V MoveTowardsImpl(const V& current, const V& target, float maxDistanceDelta) {
    const V offset = target - current;
    const float squared = glm::dot(offset, offset);
    // Squaring loses the sign, so a negative step is excluded first: -5 at distance 3 would
    // otherwise pass as 9 <= 25 and land on the target. The zero test also protects the division
    // below when the step is negative.
    if (squared == 0.0f || (maxDistanceDelta >= 0.0f && squared <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + offset / std::sqrt(squared) * maxDistanceDelta;
}

template <typename V>
V ClampMagnitudeImpl(const V& vector, float maxLength) {
    const float squared = glm::dot(vector, vector);
    // Comparing squares avoids a root for vectors already short enough.
    if (squared > maxLength * maxLength) {
        return vector / std::sqrt(squared) * maxLength;
    }
    return vector;
}

template <typename V>
V NormalizedImpl(const V& vector) {
    const float length = glm::length(vector);
    return length > DirectionEpsilon ? vector / length : V(0.0f);
}

} // namespace

float Angle(const Vector3& from, const Vector3& to) {
    return UnsignedAngle(from, to);
}
float Angle(const Vector2& from, const Vector2& to) {
    return UnsignedAngle(from, to);
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The axis decides only the sign; the size is the full angle between the vectors, not one
    // measured around the axis. Sign(0) is 1, so opposite vectors give +180 when their cross
    // product is zero.
    return UnsignedAngle(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

float SignedAngle(const Vector2& from, const Vector2& to) {
    // The sign comes from the 2D cross product: (1, 0) to (0, 1) gives 1, hence +90.
    return UnsignedAngle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    return t == 1.0f ? b : a + (b - a) * t;
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    t = Mathf::Clamp01(t);
    return t == 1.0f ? b : a + (b - a) * t;
}

Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    // Without the clamp or the special case for t = 1, rounding may leave the result slightly off
    // b there.
    return a + (b - a) * t;
}

Vector3 ClampMagnitude(const Vector3& vector, float maxLength) {
    return ClampMagnitudeImpl(vector, maxLength);
}
Vector2 ClampMagnitude(const Vector2& vector, float maxLength) {
    return ClampMagnitudeImpl(vector, maxLength);
}

Vector3 Project(const Vector3& vector, const Vector3& normal) {
    const float squared = glm::dot(normal, normal);
    // The threshold is squared because it is compared with a squared length.
    if (squared < DirectionEpsilon * DirectionEpsilon) {
        return Zero;
    }
    // Dividing by the squared length allows a normal of any length: (3, 4, 0) on (2, 0, 0) scales
    // it by 6 / 4 and gives (3, 0, 0).
    return normal * (glm::dot(vector, normal) / squared);
}

Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    // A near-zero normal projects to zero, so the vector comes back unchanged.
    return vector - Project(vector, planeNormal);
}

float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
float Distance(const Vector2& a, const Vector2& b) {
    return glm::length(a - b);
}

Vector3 Normalized(const Vector3& vector) {
    return NormalizedImpl(vector);
}
Vector2 Normalized(const Vector2& vector) {
    return NormalizedImpl(vector);
}

} // namespace Engine::Vec
