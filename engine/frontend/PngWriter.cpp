/*
 * Builds a complete PNG in memory and optionally saves it. Encode puts a filter byte before each
 * pixel row, compresses the result as one block and wraps it in header, data and end chunks
 * through PutChunk. WriteFile encodes first and only then opens the file.
 */
#include "engine/frontend/PngWriter.h"

#include <fstream>
#include <stdexcept>
#include <zlib.h>

#include "engine/log/Log.h"

namespace Engine {
namespace {

// Most significant byte first, as PNG requires: 1280 becomes 00 00 05 00.
void PutUint32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

// The length counts the data alone, while the CRC covers type and data, hence start is taken after
// the length is written. type must have at least four characters.
void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    PutUint32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutUint32(out, static_cast<std::uint32_t>(crc));
}

} // namespace

std::vector<std::uint8_t> PngWriter::Encode(int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("PngWriter::Encode: pixel data does not match the size");
    }
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((stride + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // The row's filter byte: a 2 x 2 picture gives (8 + 1) * 2 = 18 raw bytes.
        raw.push_back(0); // filter: none
        const auto row = rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y));
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(stride));
    }
    // Holds the worst-case size going in; compress2 replaces it with the actual size, to which the
    // buffer is then cut.
    uLongf compressedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> compressed(compressedSize);
    if (compress2(compressed.data(), &compressedSize, raw.data(), static_cast<uLong>(raw.size()), 6) !=
        Z_OK) {
        throw std::runtime_error("PngWriter::Encode: compression failed");
    }
    compressed.resize(compressedSize);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutUint32(header, static_cast<std::uint32_t>(width));
    PutUint32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", compressed);
    PutChunk(png, "IEND", {});
    return png;
}

bool PngWriter::WriteFile(const std::string& path, int width, int height,
                          const std::vector<std::uint8_t>& rgba) {
    // Encoding before the file is opened means an exception for bad sizes leaves an existing file
    // untouched.
    const std::vector<std::uint8_t> png = Encode(width, height, rgba);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // One check covers both steps, because writing to a stream that failed to open leaves it in
    // the failed state.
    if (!file) {
        Log::Error("screenshot: cannot write '" + path + "'");
        return false;
    }
    return true;
}

} // namespace Engine
