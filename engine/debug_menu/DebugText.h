#pragma once
// Locale-independent number texts for the debug pages and the overlay.
#include <cstdint>
#include <string>

#include "engine/math/Vector.h"

namespace Engine {

class DebugText {
public:
    // The value with a fixed number of decimals ("16.67"); "NaN" and "Infinity" for those.
    static std::string Fixed(double value, int decimals);
    // "(x, y, z)" with two decimals each.
    static std::string Vector(const Vector3& value);
    // Bytes as mebibytes with one decimal ("12.5 MB").
    static std::string Megabytes(std::uint64_t bytes);
    // "Yes" or "No".
    static std::string YesNo(bool value) { return value ? "Yes" : "No"; }
};

} // namespace Engine
