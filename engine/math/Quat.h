#pragma once
// Rotations in the engine's conventions: left-handed, Y up, +Z forward, +X right. A positive angle
// about an axis turns clockwise when seen from the axis' tip (about +Y, +Z turns to +X). Euler
// angles are degrees applied about Z, then X, then Y: Euler(x, y, z) = AngleAxis(y, Y) *
// AngleAxis(x, X) * AngleAxis(z, Z). `rotation * vector` rotates a vector (glm's operator).
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vec.h"
#include "engine/math/Vector.h"

namespace Engine {

using Quaternion = glm::quat;

namespace Quat {

// The rotation that changes nothing.
Quaternion Identity();
// Rotation from Euler angles in degrees (Z, then X, then Y).
Quaternion Euler(float x, float y, float z);
// Rotation from Euler angles in degrees (Z, then X, then Y).
Quaternion Euler(const Vector3& degrees);
// Euler angles in degrees, each in [0, 360), such that Euler(ToEuler(q)) rotates as q does; at
// x = 90 or 270 (gimbal lock) z is 0 and y carries the whole turn.
Vector3 ToEuler(const Quaternion& rotation);
// Rotation by degrees about axis (any length); identity for a (near) zero axis.
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose +Z points along forward and whose +Y is as close to up as possible. Identity for a
// (near) zero forward; when forward is parallel to up, the shortest turn from +Z to forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec::Up);
// Angle in degrees [0, 180] between two rotations (q and -q are the same rotation).
float Angle(const Quaternion& a, const Quaternion& b);
// from turned toward to by at most maxDegrees, landing exactly on to; negative moves away.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
// Spherical interpolation along the shorter arc, t clamped to [0, 1]; the result is normalised.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Spherical interpolation along the shorter arc for any t; the result is normalised.
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// The shortest rotation turning the direction of from to the direction of to; identity when
// either is (near) zero; a half turn about an axis perpendicular to from when they are opposite.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

} // namespace Quat
} // namespace Engine
