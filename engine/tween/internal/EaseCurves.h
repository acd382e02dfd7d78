/*
 * Maps a tween's linear progress to its eased progress. Evaluate first pins both ends to exactly 0
 * and 1, then picks a formula by ease, so the helpers only have to be right strictly between the
 * ends. Results may leave 0..1 in between, as the back and elastic curves swing past their end
 * points.
 */
#pragma once
// The ease curves, inline so the tween update loop evaluates them without a call.
#include <algorithm>
#include <cmath>

#include "engine/tween/Ease.h"

namespace Engine::TweenInternal::EaseCurves {

inline constexpr float HalfPi = 1.57079633f;
inline constexpr float Pi = 3.14159265f;
inline constexpr float TwoPi = 6.28318531f;

// NaN stands for a parameter that was not set. Zero and negative numbers pass through, so callers
// that need a range apply it themselves.
inline float PickParameter(float value, float fallback) {
    return std::isnan(value) ? fallback : value;
}

// Four parabolas of the same steepness, with their low points at 0, 0.75, 0.9375 and 0.984375. The
// first reaches 1 at t = 1 / 2.75, and the last ends on 0.015625 + 0.984375 = 1.
inline float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// s shifts the swing so that it passes through the end points; a >= 1 is the amplitude, p the period.
inline float ElasticShift(float a, float p) {
    // An a below 1 would put asin outside its domain and give NaN, so Evaluate raises the
    // amplitude first. With a = 1 the shift is a quarter of the period.
    return p / TwoPi * std::asin(1.0f / a);
}

inline float InElastic(float t, float a, float p) {
    const float u = t - 1.0f;
    // At t = 1 the sine is -1 / a, so the product is 1 whatever the amplitude. At t = 0 a small
    // remainder can be left, which Evaluate's end check hides.
    return -a * std::pow(2.0f, 10.0f * u) * std::sin((u - ElasticShift(a, p)) * TwoPi / p);
}

inline float OutElastic(float t, float a, float p) {
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - ElasticShift(a, p)) * TwoPi / p) + 1.0f;
}

// Rises and falls linearly, 2n - 1 strokes for n flashes, so it always ends on 1.
inline float FlashWave(float t, float flashes) {
    // Rounds to whole flashes, at least one. Two flashes make 3 strokes: t = 0.5 gives x = 1.5,
    // halfway down the second stroke, so the result is 0.5.
    const int count = std::max(1, static_cast<int>(std::lround(flashes)));
    const int strokes = 2 * count - 1;
    const float x = t * static_cast<float>(strokes);
    // The cap keeps t = 1 inside the last stroke, which rises.
    const int stroke = std::min(strokes - 1, static_cast<int>(x));
    const float f = x - static_cast<float>(stroke);
    return stroke % 2 == 0 ? f : 1.0f - f;
}

inline float InOutQuad(float t) {
    return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}

inline float Power(float t, int n) {
    float result = 1.0f;
    for (int i = 0; i < n; ++i) {
        result *= t;
    }
    return result;
}

inline float InPower(float t, int n) {
    return Power(t, n);
}
inline float OutPower(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
inline float InOutPower(float t, int n) {
    // The factor 2^(n - 1) makes the halves meet at 0.5: for n = 3 and t = 0.5 the first gives 4 *
    // 0.125 and the second 1 - 1 / 2.
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Easing::Evaluate, inline for the tween update loop.
[[gnu::always_inline]] inline float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    using namespace Easing;
    // Written as a negation so that NaN also yields 0.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    // Some curves only come near their end, such as OutExpo with 1 - 2^-10 at t = 1, so the exact
    // 1 has to come from here.
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
    // A custom ease gets here only when its record has no curve, and then runs linearly.
    case Ease::Custom:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: {
        // Keeps asin in ElasticShift within its domain. A period of 0 or less falls back to the
        // default below, as it is a divisor.
        const float a = std::max(1.0f, PickParameter(overshootOrAmplitude, DefaultAmplitude));
        const float basePeriod = PickParameter(period, DefaultPeriod);
        if (ease == Ease::InElastic) {
            return InElastic(t, a, basePeriod > 0.0f ? basePeriod : DefaultPeriod);
        }
        if (ease == Ease::OutElastic) {
            return OutElastic(t, a, basePeriod > 0.0f ? basePeriod : DefaultPeriod);
        }
        const float p = (basePeriod > 0.0f ? basePeriod : DefaultPeriod) * 1.5f;
        return t < 0.5f ? InElastic(2.0f * t, a, p) / 2.0f
                        : (OutElastic(2.0f * t - 1.0f, a, p) + 1.0f) / 2.0f;
    }
    case Ease::InBack: {
        const float s = PickParameter(overshootOrAmplitude, DefaultOvershoot);
        // The weights sum to 1 at t = 1, and the curve is negative while t < s / (s + 1): s = 1
        // and t = 0.25 give -0.03125.
        return (s + 1.0f) * t * t * t - s * t * t;
    }
    case Ease::OutBack: {
        const float s = PickParameter(overshootOrAmplitude, DefaultOvershoot);
        const float u = t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        const float s = PickParameter(overshootOrAmplitude, DefaultOvershoot) * 1.525f;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return u * u * ((s + 1.0f) * u - s) / 2.0f;
        }
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half runs a whole bounce at double speed and half height, and both give 0.5 where
        // they meet.
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    case Ease::Flash:
        return FlashWave(t, PickParameter(overshootOrAmplitude, DefaultFlashes));
    case Ease::InFlash:
        // The flash variants bend the time fed to the wave and not its height: here t = 0.5 reads
        // the wave at 0.25.
        return FlashWave(t * t, PickParameter(overshootOrAmplitude, DefaultFlashes));
    case Ease::OutFlash:
        return FlashWave(1.0f - (1.0f - t) * (1.0f - t), PickParameter(overshootOrAmplitude, DefaultFlashes));
    case Ease::InOutFlash:
        return FlashWave(InOutQuad(t), PickParameter(overshootOrAmplitude, DefaultFlashes));
    }
    return t;
}

} // namespace Engine::TweenInternal::EaseCurves
