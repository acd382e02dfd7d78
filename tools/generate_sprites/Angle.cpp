#include "tools/generate_sprites/Angle.h"

#include <cmath>

namespace Tools {

float Angle::Sin(float radians) {
    constexpr float kTau = 2.0f * kPi;
    constexpr float kHalfPi = 0.5f * kPi;
    // Reduce to [-pi, pi), then fold into [-pi/2, pi/2] where the series converges fast.
    float r = radians - kTau * std::floor((radians + kPi) / kTau);
    if (r > kHalfPi) {
        r = kPi - r;
    } else if (r < -kHalfPi) {
        r = -kPi - r;
    }
    const float r2 = r * r;
    // Taylor series to the 11th power: below 1e-7 error on [-pi/2, pi/2].
    return r * (1.0f +
                r2 * (-1.0f / 6.0f +
                      r2 * (1.0f / 120.0f +
                            r2 * (-1.0f / 5040.0f + r2 * (1.0f / 362880.0f + r2 * (-1.0f / 39916800.0f))))));
}

float Angle::Cos(float radians) {
    return Sin(radians + 0.5f * kPi);
}

float Angle::Atan2(float y, float x) {
    const float ax = std::abs(x);
    const float ay = std::abs(y);
    const float high = ax > ay ? ax : ay;
    if (high == 0.0f) {
        return 0.0f;
    }
    const float a = (ax > ay ? ay : ax) / high;
    const float a2 = a * a;
    // Minimax polynomial for atan on [0, 1], about 1e-5 radians.
    float r = a * (0.99997726f +
                   a2 * (-0.33262347f +
                         a2 * (0.19354346f + a2 * (-0.11643287f + a2 * (0.05265332f + a2 * -0.01172120f)))));
    if (ay > ax) {
        r = 0.5f * kPi - r;
    }
    if (x < 0.0f) {
        r = kPi - r;
    }
    return y < 0.0f ? -r : r;
}

} // namespace Tools
