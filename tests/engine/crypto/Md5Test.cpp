/*
 * Compares ComputeMd5 with two known digests, written as lowercase hex so that a mismatch is
 * readable.
 */
#include "engine/crypto/Md5.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::string Hex(const Engine::Md5Digest& digest) {
    static constexpr char s_digits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : digest) {
        // The high nibble goes first, so byte 0xd4 becomes "d4".
        text.push_back(s_digits[byte >> 4]);
        text.push_back(s_digits[byte & 15]);
    }
    return text;
}

TEST(Md5Test, GivesTheKnownDigests) {
    EXPECT_EQ(Hex(Engine::ComputeMd5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hex(Engine::ComputeMd5("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
}

} // namespace
