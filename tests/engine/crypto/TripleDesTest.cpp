/*
 * Exercises Triple DES in ECB mode as a round trip and through its failure path. Decryption
 * returns an optional, which is empty when the cipher length or the padding is invalid.
 */
#include "engine/crypto/TripleDes.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr Engine::TripleDesKey s_key = {0x03, 0xe3, 0xa0, 0x48, 0x94, 0x07, 0x7c, 0x81,
                                        0xb3, 0x70, 0xed, 0xe9, 0xc4, 0x0a, 0xe3, 0x86};

TEST(TripleDesTest, PadsToWholeBlocksAndDecryptsBack) {
    // Sizes sit on and around the 8-byte block edge: 7 bytes encrypt to 8, 8 to 16 and 40 to 48.
    for (const std::size_t size : {0u, 1u, 7u, 8u, 9u, 40u}) {
        std::vector<std::uint8_t> plain(size);
        for (std::size_t i = 0; i < size; ++i) {
            plain[i] = static_cast<std::uint8_t>(i * 37 + 1);
        }
        const std::vector<std::uint8_t> cipher = Engine::TripleDes::EncryptEcb(s_key, plain);
        // PKCS7 always adds padding: a whole extra block when the input is whole blocks.
        EXPECT_EQ(cipher.size(), (size / 8 + 1) * 8) << size;
        // An empty optional never equals a vector, so a refused decryption fails here too.
        EXPECT_EQ(Engine::TripleDes::DecryptEcb(s_key, cipher), plain) << size;
    }
}

TEST(TripleDesTest, RejectsCipherThatIsNotWholeBlocksOrBadlyPadded) {
    const std::vector<std::uint8_t> cipher =
        Engine::TripleDes::EncryptEcb(s_key, std::vector<std::uint8_t>(5, 7));
    // Even empty input encrypts to one block, so a cipher of no bytes can't be valid.
    EXPECT_FALSE(Engine::TripleDes::DecryptEcb(s_key, {}).has_value());
    EXPECT_FALSE(
        Engine::TripleDes::DecryptEcb(s_key, std::vector<std::uint8_t>(cipher.begin(), cipher.end() - 1))
            .has_value());
    // Dropping the padding block leaves a block ending in 0x00, which is no padding length.
    const std::vector<std::uint8_t> whole =
        Engine::TripleDes::EncryptEcb(s_key, std::vector<std::uint8_t>(8, 0));
    // Stops the test before begin() + 8 could run past a shorter vector.
    ASSERT_EQ(whole.size(), 16u);
    EXPECT_FALSE(
        Engine::TripleDes::DecryptEcb(s_key, std::vector<std::uint8_t>(whole.begin(), whole.begin() + 8))
            .has_value());
}

} // namespace
