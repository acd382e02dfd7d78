#pragma once
// Vector helpers in the engine's conventions (left-handed, Y up, +Z forward, +X right). Angles in
// degrees. Vectors shorter than 1e-5 count as zero where a direction is needed.
#include "engine/math/Vector.h"

namespace Engine::Vec {

inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};

// Unsigned angle in [0, 180]; 0 when either vector is (near) zero.
float Angle(const Vector3& from, const Vector3& to);
// Unsigned angle in [0, 180]; 0 when either vector is (near) zero.
float Angle(const Vector2& from, const Vector2& to);
// Angle in [-180, 180], positive when Quat::AngleAxis(+angle, axis) turns from toward to
// (+Z to +X about +Y is +90).
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
// Angle in [-180, 180], positive counter-clockwise (+X to +Y is +90).
float SignedAngle(const Vector2& from, const Vector2& to);
// current moved toward target by at most maxDistanceDelta, landing exactly on it.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
// current moved toward target by at most maxDistanceDelta, landing exactly on it.
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
// a + (b - a) * t with t clamped to [0, 1]; exactly b at t = 1.
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
// a + (b - a) * t with t clamped to [0, 1]; exactly b at t = 1.
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
// a + (b - a) * t for any t.
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
// The vector shortened to maxLength when longer; direction kept.
Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
// The vector shortened to maxLength when longer; direction kept.
Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
// The component of vector along normal (any length); zero for a (near) zero normal.
Vector3 Project(const Vector3& vector, const Vector3& normal);
// vector minus its component along planeNormal.
Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
float Distance(const Vector3& a, const Vector3& b);
float Distance(const Vector2& a, const Vector2& b);
// Unit vector of the same direction; zero when shorter than 1e-5.
Vector3 Normalized(const Vector3& vector);
// Unit vector of the same direction; zero when shorter than 1e-5.
Vector2 Normalized(const Vector2& vector);

} // namespace Engine::Vec
