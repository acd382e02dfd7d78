#include "engine/text/Rounding.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

template <typename T>
T HalfToEven(T value) {
    T rounded = std::round(value);
    // x - trunc(x) is exact, so a tie is detected exactly; halving a tie is exact too.
    if (std::fabs(value - std::trunc(value)) == T(0.5)) {
        rounded = T(2) * std::round(value * T(0.5));
    }
    return rounded;
}

int SaturatingToInt(float integral) {
    if (std::isnan(integral)) {
        return 0;
    }
    // 2^31 is exactly representable; anything at or above it does not fit.
    if (integral >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (integral < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(integral);
}

} // namespace

float RoundHalfToEven(float value) {
    return HalfToEven(value);
}
double RoundHalfToEven(double value) {
    return HalfToEven(value);
}
float RoundHalfAwayFromZero(float value) {
    return std::round(value);
}
double RoundHalfAwayFromZero(double value) {
    return std::round(value);
}
int RoundToInt(float value) {
    return SaturatingToInt(HalfToEven(value));
}
int FloorToInt(float value) {
    return SaturatingToInt(std::floor(value));
}
int CeilToInt(float value) {
    return SaturatingToInt(std::ceil(value));
}

} // namespace Engine
