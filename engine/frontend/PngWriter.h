#pragma once
// Writes 8-bit RGBA pixels as a PNG file (zlib-compressed, no filtering), for screenshots.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class PngWriter {
public:
    // The PNG bytes of width x height RGBA pixels, rows top first; throws std::invalid_argument when
    // the pixel count does not match the size.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::vector<std::uint8_t>& rgba);
    // Encode written to path; false (logged) when the file cannot be written.
    static bool WriteFile(const std::string& path, int width, int height,
                          const std::vector<std::uint8_t>& rgba);
};

} // namespace Engine
