/*
 * Checks EncodeBase64 and DecodeBase64 against known pairs in both directions, then feeds the
 * decoder malformed text, which it must answer with an empty optional.
 */
#include "engine/crypto/Base64.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Engine::EncodeBase64(Bytes(plain)), encoded) << plain;
        const auto decoded = Engine::DecodeBase64(encoded);
        // An empty result is still a success, so presence is asserted before the optional is
        // dereferenced.
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(*decoded, Bytes(plain)) << encoded;
    }
}

TEST(Base64Test, RejectsTextThatIsNotPaddedStandardBase64) {
    // Covers wrong length, whitespace, misplaced or excess padding, and characters outside the
    // standard alphabet, including the URL-safe "-" and "_".
    for (const std::string text :
         {"Zg=", "Zm9v\n", "Zm9v Zm9v", "Z===", "Zg==Zg==", "=Zg=", "Zm-_", "Zm9*", "Zg=a"}) {
        EXPECT_FALSE(Engine::DecodeBase64(text).has_value()) << text;
    }
}

} // namespace
