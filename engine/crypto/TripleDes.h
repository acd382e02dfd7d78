#pragma once
// Two-key TripleDES (EDE with K1 = key[0..7], K2 = key[8..15], K3 = K1) in ECB mode with PKCS7
// padding. A legacy cipher: ECB leaks equal blocks and the 64-bit block is small. Use it only to read
// and write formats that are fixed by data already stored or by a peer; never for new formats.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

using TripleDesKey = std::array<std::uint8_t, 16>;

class TripleDes {
public:
    // The cipher bytes: always a whole number of 8-byte blocks, one full padding block for no input.
    static std::vector<std::uint8_t> EncryptEcb(const TripleDesKey& key, std::span<const std::uint8_t> plain);
    // The plain bytes; none when the input is not whole blocks or its padding is wrong (a wrong key
    // usually shows as wrong padding, though not always).
    static std::optional<std::vector<std::uint8_t>> DecryptEcb(const TripleDesKey& key,
                                                               std::span<const std::uint8_t> cipher);
};

} // namespace Engine
