#pragma once
// Colour arithmetic helpers.
#include "engine/math/Color.h"

namespace VxFramework {

class ExtensionsColor {
public:
    // r + g + b + a, a plain sum (not a Euclidean length).
    static float Magnitude(const Engine::Color& color);
};

} // namespace VxFramework
