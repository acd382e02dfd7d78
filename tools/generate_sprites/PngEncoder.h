#pragma once
// Encodes 8-bit RGBA pictures as PNG: no metadata chunks (no time, no gamma), a fixed filter choice
// per row and fixed deflate settings, so equal pixels always give equal files.
#include <cstdint>
#include <span>
#include <vector>

namespace Tools {

class PngEncoder {
public:
    // The PNG file for width x height straight-alpha RGBA pixels, top row first.
    // rgba must hold width * height * 4 bytes; anything else is a programming error and throws.
    static std::vector<std::uint8_t> Encode(int width, int height, std::span<const std::uint8_t> rgba);
};

} // namespace Tools
