#pragma once
// Ease curves of tweens: how progress through a tween's duration maps to progress of its value.
// Every ease gives exactly 0 at t = 0 and exactly 1 at t = 1; Back and Elastic overshoot in between.
// Content names eases by member name ("OutQuad"); a tween that sets none uses
// TweenManager::DefaultEase.
#include <cstdint>
#include <limits>

#include "engine/core/Enum.h"

namespace Engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    // Set by a tween given an animation curve; evaluates as Linear without one.
    Custom
};

namespace Easing {

// Passed for a parameter to take the ease's own default.
inline constexpr float UseDefault = std::numeric_limits<float>::quiet_NaN();
// Back: how far the value swings past its ends.
inline constexpr float DefaultOvershoot = 1.70158f;
// Elastic: peak size of the swing (values below 1 count as 1).
inline constexpr float DefaultAmplitude = 1.0f;
// Elastic: length of one swing as a fraction of the duration (InOutElastic uses 1.5 times it).
inline constexpr float DefaultPeriod = 0.3f;
// Flash: number of flashes (rounded, at least 1); the value ends on the end value whatever the count.
inline constexpr float DefaultFlashes = 3.0f;

// Eased progress for t in [0, 1] (clamped). overshootOrAmplitude is Back's overshoot, Elastic's
// amplitude or Flash's count; period is Elastic's period (Flash ignores it). UseDefault picks the
// ease's default.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = UseDefault, float period = UseDefault);

} // namespace Easing
} // namespace Engine

ENGINE_ENUM(Engine::Ease, "Ease", "Engine.Ease",
            {{"Linear", 0},        {"InSine", 1},     {"OutSine", 2},      {"InOutSine", 3},
             {"InQuad", 4},        {"OutQuad", 5},    {"InOutQuad", 6},    {"InCubic", 7},
             {"OutCubic", 8},      {"InOutCubic", 9}, {"InQuart", 10},     {"OutQuart", 11},
             {"InOutQuart", 12},   {"InQuint", 13},   {"OutQuint", 14},    {"InOutQuint", 15},
             {"InExpo", 16},       {"OutExpo", 17},   {"InOutExpo", 18},   {"InCirc", 19},
             {"OutCirc", 20},      {"InOutCirc", 21}, {"InElastic", 22},   {"OutElastic", 23},
             {"InOutElastic", 24}, {"InBack", 25},    {"OutBack", 26},     {"InOutBack", 27},
             {"InBounce", 28},     {"OutBounce", 29}, {"InOutBounce", 30}, {"Flash", 31},
             {"InFlash", 32},      {"OutFlash", 33},  {"InOutFlash", 34},  {"Custom", 35}})
