/*
 * Converts between raw bytes and padded Base64 text, three bytes to four characters at a time.
 * Both directions share one alphabet: encoding indexes it by 6-bit value, and decoding looks
 * characters up in the inverse table built from it at compile time. Neither function keeps state
 * between calls.
 */
#include "engine/crypto/Base64.h"

#include <array>

namespace Engine {
namespace {

constexpr std::string_view s_alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts the alphabet: 'A' maps to 0 and '/' to 63, while every other byte, '=' included, keeps
// -1, which the decoder takes as a reject.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < s_alphabet.size(); ++i) {
        table[static_cast<unsigned char>(s_alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> s_decodeTable = MakeDecodeTable();

} // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text.push_back(s_alphabet[(group >> 18) & 63]);
        text.push_back(s_alphabet[(group >> 12) & 63]);
        text.push_back(s_alphabet[(group >> 6) & 63]);
        text.push_back(s_alphabet[group & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing low bytes stay zero: a lone 0x4D gives the group 0x4D0000, so indices 19 and
        // 16, and the text "TQ==".
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) {
            group |= std::uint32_t{bytes[i + 1]} << 8;
        }
        text.push_back(s_alphabet[(group >> 18) & 63]);
        text.push_back(s_alphabet[(group >> 12) & 63]);
        text.push_back(rest == 2 ? s_alphabet[(group >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    // Empty text passes this test and skips the loop, so it decodes to an empty vector, not to
    // none.
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding may only close the last group: "xx==" or "xxx=".
        const std::size_t padding = !last ? 0 : text[i + 3] != '=' ? 0 : text[i + 2] != '=' ? 1 : 2;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            std::int8_t value = 0;
            // Padding places add six zero bits, so the shifts below suit every group. A '='
            // anywhere else is looked up and rejected, as in "x===".
            if (j < 4 - padding) {
                value = s_decodeTable[static_cast<unsigned char>(c)];
                if (value < 0) {
                    return std::nullopt;
                }
            }
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        }
        if (padding < 1) {
            bytes.push_back(static_cast<std::uint8_t>(group));
        }
    }
    return bytes;
}

} // namespace Engine
