/*
 * Scalar helpers built on one another: interpolation relies on Clamp01, and the angle functions
 * rely on DeltaAngle, which wraps through Repeat. Nothing is stored here; SmoothDamp keeps its
 * state in the caller's velocity, which must be passed back on each step.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine::Mathf {

float Clamp(float value, float min, float max) {
    // NaN fails both comparisons and comes back unchanged.
    return value < min ? min : (value > max ? max : value);
}
int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    t = Clamp01(t);
    // At t = 1 the formula could miss b by a rounding error, so b is returned directly.
    return t == 1.0f ? b : a + (b - a) * t;
}

float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: from 350 to 10 at t = 0.5 it is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float InverseLerp(float a, float b, float value) {
    // Reversed ranges work as well: a = 10, b = 0, value = 2.5 gives 0.75.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float MoveTowards(float current, float target, float maxDelta) {
    // A negative maxDelta never passes this test, so moving away does not snap to the target.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // Aims at the equivalent angle nearest to current: from 350 to 10 by 5 it heads for 370 and
    // returns 355.
    return MoveTowards(current, current + delta, maxDelta);
}

bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The denormal term keeps the strict comparison true for two zeros, where the relative term is
    // 0.
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

float Repeat(float t, float length) {
    // Flooring wraps negatives upward: -30 with length 360 gives 330. The clamp catches results
    // that rounding pushes just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // For t = 5 and length 3, Repeat leaves 5 and the result is 1.
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // Written as a negation so that a NaN deltaTime also returns here, before velocity is touched.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    // A critically damped spring integrated with a cubic approximation of exp(-omega * dt).
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance the spring sees is what caps the speed; an infinite maxSpeed leaves it
    // untouched.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float limitedTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = limitedTarget + (change + temp) * decay;
    // Never pass the real target.
    if ((target - current > 0.0f) == (output > target)) {
        // Reached when a rising output is above the target or a falling one is at or below it.
        // Velocity is cleared too, so the next step starts from rest.
        output = target;
        velocity = 0.0f;
    }
    return output;
}

} // namespace Engine::Mathf
