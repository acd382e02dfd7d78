/*
 * Decodes a PNG held in memory into RGBA pixels. Decode walks the chunks to collect the header
 * fields and the compressed data, inflates that data in one go, then undoes each row's filter and
 * widens its pixels to four channels. Rows must be handled top to bottom, since a filter may refer
 * to the row above. ReadFile loads a whole file, passes it to Decode and logs the reason when that
 * fails.
 */
#include "engine/frontend/PngReader.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <zlib.h>

#include "engine/log/Log.h"

namespace Engine {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Larger pictures are not sprites; refusing them keeps a corrupt header from a huge allocation.
constexpr std::uint32_t kMaxSide = 16384;

std::uint32_t ReadUint32(const std::uint8_t* p) {
    // PNG integers are big-endian. Each byte is widened to unsigned before the shift, as a
    // promoted int would reach its sign bit for a first byte of 0x80 or more.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Picks whichever of left (a), above (b) and upper left (c) is nearest to a + b - c, with ties
// going to a, then b. For a = 10, b = 20, c = 12 the estimate is 18, the distances are 8, 2 and 6,
// and the result is 20.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Expects out to be sized to the exact result already. Z_FINISH asks for everything in one call,
// so a stream that is too long does not reach its end, and one that is too short fails the
// total_out comparison.
bool Inflate(const std::vector<std::uint8_t>& compressed, std::vector<std::uint8_t>& out) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return false;
    }
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const bool complete = result == Z_STREAM_END && stream.total_out == out.size();
    inflateEnd(&stream);
    return complete;
}

} // namespace

bool PngReader::Decode(const std::vector<std::uint8_t>& bytes, PngImage& image, std::string& error) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int channels = 0;
    std::vector<std::uint8_t> compressed;
    bool ended = false;
    // The 12 bytes are a chunk's length, type and CRC fields, four each; a chunk without data is
    // exactly that long.
    for (std::size_t at = 8; at + 12 <= bytes.size() && !ended;) {
        const std::uint32_t length = ReadUint32(&bytes[at]);
        // The loop condition guarantees at + 12 <= size, so this subtraction cannot wrap.
        // Comparing this way also avoids adding a huge length to the position.
        if (length > bytes.size() - at - 12) {
            error = "truncated chunk";
            return false;
        }
        const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        const std::uint8_t* data = &bytes[at + 8];
        if (type == "IHDR") {
            if (length < 13) {
                error = "short header";
                return false;
            }
            width = ReadUint32(data);
            height = ReadUint32(data + 4);
            const int depth = data[8];
            const int colorType = data[9];
            static constexpr int kChannelsByType[7] = {1, 0, 3, 0, 2, 0, 4};
            channels = colorType <= 6 ? kChannelsByType[colorType] : 0;
            if (depth != 8 || channels == 0 || data[12] != 0) {
                error = "only 8-bit grey, grey+alpha, RGB and RGBA without interlacing are read";
                return false;
            }
            if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
                error = "bad size";
                return false;
            }
        } else if (type == "IDAT") {
            // Image data may be split over several chunks that form a single zlib stream, so the
            // pieces are joined in file order before inflating.
            compressed.insert(compressed.end(), data, data + length);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    // channels stays 0 until a header has been accepted, so it also tells whether there was one.
    if (channels == 0 || compressed.empty()) {
        error = "no header or no image data";
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    // Each row is preceded by one filter byte. A 2 x 2 RGB picture has a stride of 6 and needs (6
    // + 1) * 2 = 14 bytes.
    std::vector<std::uint8_t> raw((stride + 1) * height);
    if (!Inflate(compressed, raw)) {
        error = "image data does not inflate to the picture's size";
        return false;
    }
    // The row above the first one counts as all zeros.
    std::vector<std::uint8_t> previous(stride, 0);
    std::vector<std::uint8_t> row(stride);
    image.Width = static_cast<int>(width);
    image.Height = static_cast<int>(height);
    image.Rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* line = &raw[y * (stride + 1)];
        const int filter = line[0];
        if (filter > 4) {
            error = "unknown row filter";
            return false;
        }
        for (std::size_t i = 0; i < stride; ++i) {
            // Neighbours are the same channel of the adjacent pixel, so the step back is channels
            // bytes: in RGB, byte 4 looks at byte 1. The first pixel has no left neighbour and
            // uses 0.
            const int a = i >= static_cast<std::size_t>(channels) ? row[i - channels] : 0;
            const int b = previous[i];
            const int c = i >= static_cast<std::size_t>(channels) ? previous[i - channels] : 0;
            const int predictor = filter == 0   ? 0
                                  : filter == 1 ? a
                                  : filter == 2 ? b
                                  : filter == 3 ? (a + b) / 2
                                                : Paeth(a, b, c);
            // The sum is cut to a byte, as filtering works modulo 256: 200 + 100 gives 44.
            row[i] = static_cast<std::uint8_t>(line[1 + i] + predictor);
        }
        std::uint8_t* out = &image.Rgba[static_cast<std::size_t>(y) * width * 4];
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t* p = &row[x * static_cast<std::size_t>(channels)];
            const bool grey = channels <= 2;
            out[x * 4 + 0] = p[0];
            out[x * 4 + 1] = grey ? p[0] : p[1];
            out[x * 4 + 2] = grey ? p[0] : p[2];
            out[x * 4 + 3] = channels == 2 ? p[1] : channels == 4 ? p[3] : 255;
        }
        // The finished row becomes the one above for the next pass; the old buffer is reused and
        // fully overwritten.
        previous.swap(row);
    }
    return true;
}

bool PngReader::ReadFile(const std::string& path, PngImage& image) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("png: cannot open '" + path + "'");
        return false;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    std::string error;
    if (!Decode(bytes, image, error)) {
        Log::Error("png: '" + path + "': " + error);
        return false;
    }
    return true;
}

} // namespace Engine
