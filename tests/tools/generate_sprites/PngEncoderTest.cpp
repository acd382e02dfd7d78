/*
 * Round-trips generated pictures through the PNG encoder and a small decoder written here on top
 * of zlib. The decoder throws on a layout, checksum or filter error, so a malformed file fails
 * before any pixels are compared. It also records the chunk order and the row filters it met,
 * which the tests use to check the file's structure and the encoder's choice of filters.
 */
#include "tools/generate_sprites/PngEncoder.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>
#include <zlib.h>

#include <gtest/gtest.h>

namespace {

using Tools::PngEncoder;

// PNG integers are stored with the highest byte first. The checked access throws if the file ends
// inside the number.
std::uint32_t ReadUint32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t(bytes.at(at)) << 24) | (std::uint32_t(bytes.at(at + 1)) << 16) |
           (std::uint32_t(bytes.at(at + 2)) << 8) | std::uint32_t(bytes.at(at + 3));
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. The tie order is part of
// the format, so changing it would decode wrong pixels. For a = 10, b = 20, c = 12 the estimate is
// 18, and b wins at distance 2.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// An independent reader for what the encoder writes (8-bit RGBA, no interlace): checks the layout
// and every chunk's CRC, inflates, undoes the row filters and returns the pixels.
struct Decoded {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::vector<std::uint8_t> Pixels;
    std::set<int> FiltersUsed;
    std::vector<std::string> Chunks;
};

Decoded Decode(const std::vector<std::uint8_t>& png) {
    const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::vector<std::uint8_t>(png.begin(), png.begin() + 8) != signature) {
        throw std::runtime_error("bad signature");
    }
    Decoded out;
    std::vector<std::uint8_t> compressed;
    for (std::size_t at = 8; at < png.size();) {
        const std::uint32_t length = ReadUint32(png, at);
        const std::string type(png.begin() + static_cast<long>(at) + 4,
                               png.begin() + static_cast<long>(at) + 8);
        const std::uint8_t* body = png.data() + at + 8;
        // The checksum covers the four type bytes and the body but not the length field.
        const uLong crc = crc32(0L, png.data() + at + 4, length + 4);
        if (crc != ReadUint32(png, at + 8 + length)) {
            throw std::runtime_error("bad CRC in " + type);
        }
        out.Chunks.push_back(type);
        if (type == "IHDR") {
            out.Width = ReadUint32(png, at + 8);
            out.Height = ReadUint32(png, at + 12);
            // After the two sizes come bit depth 8, colour type 6 (RGBA), then compression, filter
            // method and interlace, all 0.
            if (length != 13 || body[8] != 8 || body[9] != 6 || body[10] != 0 || body[11] != 0 ||
                body[12] != 0) {
                throw std::runtime_error("unexpected header");
            }
        } else if (type == "IDAT") {
            // The image is one zlib stream that may be split over several chunks, so the bodies
            // are joined before inflating.
            compressed.insert(compressed.end(), body, body + length);
        }
        // Length, type and checksum take 4 bytes each, so even an empty chunk advances by 12.
        at += 12 + length;
    }
    const std::size_t stride = out.Width * 4;
    // Each row is led by one filter byte: 13 pixels take 52 bytes plus 1.
    std::vector<std::uint8_t> filtered((stride + 1) * out.Height);
    uLongf size = static_cast<uLongf>(filtered.size());
    // The size goes in as the buffer's capacity and comes back as the bytes produced, so a stream
    // that is too short is refused as well.
    if (uncompress(filtered.data(), &size, compressed.data(), static_cast<uLong>(compressed.size())) !=
            Z_OK ||
        size != filtered.size()) {
        throw std::runtime_error("bad image data");
    }
    out.Pixels.resize(stride * out.Height);
    for (std::size_t row = 0; row < out.Height; ++row) {
        const int filter = filtered[row * (stride + 1)];
        out.FiltersUsed.insert(filter);
        for (std::size_t i = 0; i < stride; ++i) {
            const int x = filtered[row * (stride + 1) + 1 + i];
            // Predictions use pixels already restored, not the filtered bytes. Four bytes back is
            // the same channel of the pixel to the left, and neighbours outside the image count as
            // 0.
            const int a = i >= 4 ? out.Pixels[row * stride + i - 4] : 0;
            const int b = row > 0 ? out.Pixels[(row - 1) * stride + i] : 0;
            const int c = i >= 4 && row > 0 ? out.Pixels[(row - 1) * stride + i - 4] : 0;
            const int predictions[5] = {0, a, b, (a + b) / 2, Paeth(a, b, c)};
            if (filter < 0 || filter > 4) {
                throw std::runtime_error("bad filter");
            }
            // The sum wraps modulo 256, as the format requires: 250 plus a prediction of 10 gives
            // 4.
            out.Pixels[row * stride + i] = static_cast<std::uint8_t>(x + predictions[filter]);
        }
    }
    return out;
}

// Rows of different character (flat, ramps, noise, copies of the row above) so that several
// filters win somewhere.
std::vector<std::uint8_t> MixedPicture(int width, int height) {
    std::vector<std::uint8_t> pixels;
    std::uint32_t seed = 12345;
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            for (int k = 0; k < 4; ++k) {
                // The fixed seed and well-defined unsigned wraparound give the same picture on
                // every run. The seed advances for each byte, even in rows that do not use it.
                seed = seed * 1664525u + 1013904223u;
                std::uint8_t value = 0;
                switch (row % 4) {
                case 0:
                    value = static_cast<std::uint8_t>(40 * k);
                    break;
                case 1:
                    value = static_cast<std::uint8_t>(x * 9 + k * 31);
                    break;
                case 2:
                    value = static_cast<std::uint8_t>(seed >> 24);
                    break;
                default:
                    value = static_cast<std::uint8_t>(x * 9 + k * 31 + row);
                    break;
                }
                pixels.push_back(value);
            }
        }
    }
    return pixels;
}

TEST(PngEncoderTest, AReaderGetsBackTheSamePixels) {
    // A single pixel has no neighbours at all, so each prediction there is 0.
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{13, 9}, std::pair{64, 33}}) {
        const std::vector<std::uint8_t> pixels = MixedPicture(width, height);
        const Decoded decoded = Decode(PngEncoder::Encode(width, height, pixels));
        EXPECT_EQ(decoded.Width, static_cast<std::uint32_t>(width));
        EXPECT_EQ(decoded.Height, static_cast<std::uint32_t>(height));
        EXPECT_EQ(decoded.Pixels, pixels) << width << "x" << height;
        EXPECT_EQ(decoded.Chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    }
}

TEST(PngEncoderTest, PicksAmongSeveralRowFilters) {
    const Decoded decoded = Decode(PngEncoder::Encode(64, 33, MixedPicture(64, 33)));
    EXPECT_GE(decoded.FiltersUsed.size(), 3u);
}

TEST(PngEncoderTest, RefusesPixelDataOfTheWrongSize) {
    // One byte short of the 64 that 4 by 4 RGBA pixels need. In the zero-width case below the
    // empty data does match the size, so the refusal must come from the width.
    const std::vector<std::uint8_t> pixels(4 * 4 * 4 - 1);
    EXPECT_THROW(PngEncoder::Encode(4, 4, pixels), std::invalid_argument);
    EXPECT_THROW(PngEncoder::Encode(0, 4, {}), std::invalid_argument);
}

} // namespace
