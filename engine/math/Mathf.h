#pragma once
// Scalar maths in single precision. Angles in degrees unless named otherwise.
#include <limits>

#include "engine/text/Rounding.h"

namespace Engine::Mathf {

// Degrees to radians, as the engine has always used it (not pi/180 rounded differently).
inline constexpr float Deg2Rad = 0.017453292f;
// Radians to degrees.
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Pi = 3.14159274f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

using Engine::CeilToInt;
using Engine::FloorToInt;
using Engine::RoundToInt;

// The value limited to [min, max].
float Clamp(float value, float min, float max);
// The value limited to [min, max].
int Clamp(int value, int min, int max);
// The value limited to [0, 1].
float Clamp01(float value);
// a + (b - a) * t with t clamped to [0, 1]; exactly b at t = 1.
float Lerp(float a, float b, float t);
// a + (b - a) * t for any t.
float LerpUnclamped(float a, float b, float t);
// Lerp between angles along the shorter way round.
float LerpAngle(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// current moved toward target by at most maxDelta (a negative maxDelta moves away).
float MoveTowards(float current, float target, float maxDelta);
// MoveTowards for angles, along the shorter way round.
float MoveTowardsAngle(float current, float target, float maxDelta);
// True when a and b differ by less than a millionth of the larger, or by a few denormals near 0.
bool Approximately(float a, float b);
// t wrapped into [0, length]; length must be positive.
float Repeat(float t, float length);
// t bouncing between 0 and length; length must be positive.
float PingPong(float t, float length);
// The shortest signed difference target - current in (-180, 180].
float DeltaAngle(float current, float target);
// 1 for values >= 0 (zero included), else -1.
float Sign(float value);
// Critically damped approach of target over about smoothTime seconds, updating velocity; never
// overshoots; speed capped at maxSpeed. A deltaTime <= 0 returns current with velocity unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

} // namespace Engine::Mathf
