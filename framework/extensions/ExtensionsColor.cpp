/*
 * Sums a colour's channels without clamping, so (0, 0, 0, 1) gives 1.
 */
#include "framework/extensions/ExtensionsColor.h"

namespace VxFramework {

float ExtensionsColor::Magnitude(const Engine::Color& color) {
    return color.R + color.G + color.B + color.A;
}

} // namespace VxFramework
