#pragma once
// Reads PNG files into 8-bit RGBA pixels for sprite textures: 8-bit grey, grey+alpha, RGB and RGBA,
// not interlaced (what the sprite generator and common tools write). Anything else is refused.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct PngImage {
    int Width = 0;
    int Height = 0;
    // Rows top first, four bytes per pixel, straight alpha.
    std::vector<std::uint8_t> Rgba;
};

class PngReader {
public:
    // Decodes PNG bytes; false with the reason in error when they are not a supported PNG.
    static bool Decode(const std::vector<std::uint8_t>& bytes, PngImage& image, std::string& error);
    // Decode of a file's bytes; false (logged with the path) when it cannot be read or decoded.
    static bool ReadFile(const std::string& path, PngImage& image);
};

} // namespace Engine
