#pragma once
// Trigonometry from plain arithmetic only. The standard library's sin, cos and atan2 may differ in
// the last bit between library versions and between compile-time folding and run time, which would
// change a pixel now and then; these give the same bits everywhere, at about 1e-6 accuracy.
#include <numbers>

namespace Tools {

class Angle {
public:
    static constexpr float kPi = std::numbers::pi_v<float>;

    // Degrees to radians.
    static constexpr float Radians(float degrees) { return degrees * (kPi / 180.0f); }
    // Sine of an angle in radians.
    static float Sin(float radians);
    // Cosine of an angle in radians.
    static float Cos(float radians);
    // Angle of the point (x, y) from the +x axis, in (-pi, pi]; 0 at the origin.
    static float Atan2(float y, float x);
};

} // namespace Tools
