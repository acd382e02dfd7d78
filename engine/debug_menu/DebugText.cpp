/*
 * Formats numbers, vectors and byte counts as short text for the debug pages, with to_chars
 * keeping the output independent of the locale.
 */
#include "engine/debug_menu/DebugText.h"

#include <charconv>
#include <cmath>

namespace Engine {

std::string DebugText::Fixed(double value, int decimals) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    // A value too long for the buffer, such as 1e300, gives "?".
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("?");
}

std::string DebugText::Vector(const Vector3& value) {
    return "(" + Fixed(value.x, 2) + ", " + Fixed(value.y, 2) + ", " + Fixed(value.z, 2) + ")";
}

std::string DebugText::Megabytes(std::uint64_t bytes) {
    // Binary megabytes: 1572864 bytes give "1.5 MB".
    return Fixed(static_cast<double>(bytes) / (1024.0 * 1024.0), 1) + " MB";
}

} // namespace Engine
