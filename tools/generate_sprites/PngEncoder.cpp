/*
 * Turns a block of RGBA bytes into a complete PNG file in memory. Encode checks the size, writes
 * the signature and header, then passes the pixels through FilterRows, which puts a filter number
 * before each row, and Deflate, which compresses the result in one call. AppendChunk frames each
 * part with its length and checksum. No state is kept between calls, and mismatched input or a
 * zlib failure surfaces as an exception.
 */
#include "tools/generate_sprites/PngEncoder.h"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <zlib.h>

namespace Tools {

namespace {

constexpr std::size_t kChannels = 4;

// PNG stores integers most significant byte first, whatever the machine's own order; 300 becomes
// 0, 0, 1, 44.
void AppendUint32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

// The length counts the data alone, while the checksum covers type and data but not the length.
// The type is a four-letter literal whose terminator is not copied.
void AppendChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
    AppendUint32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    AppendUint32(out, static_cast<std::uint32_t>(crc));
}

// Picks whichever of a (left), b (above) and c (upper left) is closest to a + b - c. Ties must go
// to a, then b, because decoders repeat the same choice. For 10, 20 and 12 the estimate is 18 and
// the gaps are 8, 2 and 6, so b wins.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) {
        return a;
    }
    return pb <= pc ? b : c;
}

// Each row filtered with the filter whose output has the smallest sum of absolute signed bytes,
// the usual heuristic; ties go to the lower filter number.
std::vector<std::uint8_t> FilterRows(int width, int height, std::span<const std::uint8_t> rgba) {
    const std::size_t stride = static_cast<std::size_t>(width) * kChannels;
    std::vector<std::uint8_t> out;
    out.reserve((stride + 1) * static_cast<std::size_t>(height));
    std::vector<std::uint8_t> zeros(stride, 0);
    std::array<std::vector<std::uint8_t>, 5> candidates;
    for (auto& candidate : candidates) {
        candidate.resize(stride);
    }
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* line = rgba.data() + static_cast<std::size_t>(row) * stride;
        // The first row is predicted from zeros, as PNG defines.
        const std::uint8_t* above = row > 0 ? line - stride : zeros.data();
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= kChannels ? line[i - kChannels] : 0;
            const int b = above[i];
            const int c = i >= kChannels ? above[i - kChannels] : 0;
            const int x = line[i];
            candidates[0][i] = static_cast<std::uint8_t>(x);
            candidates[1][i] = static_cast<std::uint8_t>(x - a);
            candidates[2][i] = static_cast<std::uint8_t>(x - b);
            // The sum is an int, so 200 and 100 average to 150. Only the difference wraps modulo
            // 256, which the decoder's addition undoes.
            candidates[3][i] = static_cast<std::uint8_t>(x - (a + b) / 2);
            candidates[4][i] = static_cast<std::uint8_t>(x - Paeth(a, b, c));
        }
        std::size_t best = 0;
        long bestCost = -1;
        for (std::size_t f = 0; f < candidates.size(); ++f) {
            long cost = 0;
            for (const std::uint8_t v : candidates[f]) {
                // Read as signed, a byte of 255 costs 1, like the small negative step it stands
                // for.
                cost += std::abs(static_cast<int>(static_cast<std::int8_t>(v)));
            }
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                best = f;
            }
        }
        // The candidate index doubles as the PNG filter type, so the order of the candidates must
        // not change.
        out.push_back(static_cast<std::uint8_t>(best));
        out.insert(out.end(), candidates[best].begin(), candidates[best].end());
    }
    return out;
}

std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    // deflateBound makes room for the worst case, so a single Z_FINISH call can complete; any
    // other result is treated as an error.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // The count must be read before deflateEnd frees the stream's state, which in turn happens
    // before the throw below.
    const std::size_t written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw std::runtime_error("deflate did not finish");
    }
    out.resize(written);
    return out;
}

} // namespace

std::vector<std::uint8_t> PngEncoder::Encode(int width, int height, std::span<const std::uint8_t> rgba) {
    // The signs are tested first, since a negative size cast to size_t would become a huge number.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels) {
        throw std::invalid_argument("PngEncoder::Encode: pixel data does not match the size");
    }
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    AppendUint32(header, static_cast<std::uint32_t>(width));
    AppendUint32(header, static_cast<std::uint32_t>(height));
    // 8 bits per channel, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    AppendChunk(out, "IHDR", header);
    AppendChunk(out, "IDAT", Deflate(FilterRows(width, height, rgba)));
    AppendChunk(out, "IEND", {});
    return out;
}

} // namespace Tools
