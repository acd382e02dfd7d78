#include "framework/extensions/ExtensionsArray.h"

#include <array>
#include <span>

#include "engine/random/CryptoRandom.h"

namespace VxFramework {

void ExtensionsArray::ThrowOutOfRange(const char* member, std::int64_t index, std::int64_t count) {
    throw std::out_of_range(std::string(member) + ": index " + std::to_string(index) + " is outside [0, " +
                            std::to_string(count) + ")");
}

std::uint32_t ExtensionsArray::CryptoIndexBelow(std::uint32_t m) {
    if (m <= 255) {
        // 255, not 256: a few more redraws than needed (both bytes 254 and 255 for m = 2), but
        // every accepted byte is still equally likely to give each k.
        const std::uint32_t bound = m * (255u / m);
        std::uint32_t byte = 0;
        do {
            byte = Engine::CryptoRandom::NextByte();
        } while (byte >= bound);
        return byte % m;
    }
    const std::uint32_t bound = m * (0xFFFFFFFFu / m);
    std::uint32_t word = 0;
    do {
        std::array<std::uint8_t, 4> bytes{};
        Engine::CryptoRandom::Fill(bytes);
        word = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
               static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    } while (word >= bound);
    return word % m;
}

} // namespace VxFramework
