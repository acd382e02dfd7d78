#pragma once
// Internal to the random sources: raw 32-bit words to uniform values, shared so that the facade
// and the streams map words identically.
#include <cstdint>

namespace Engine::UniformMapping {

// Uniform in [0, bound) without modulo bias (multiply-shift with rejection); 0 when bound is 0.
template <typename NextWord>
std::uint32_t Below(std::uint32_t bound, NextWord&& nextWord) {
    if (bound == 0) {
        return 0;
    }
    std::uint64_t product = static_cast<std::uint64_t>(nextWord()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(nextWord()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

// floor(word x bound / 2^32): one word per value, a bias below bound / 2^32, and no rejection loop
// (so scripted words can never stall it).
inline std::uint32_t Scaled(std::uint32_t word, std::uint32_t bound) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(word) * bound) >> 32);
}

// Uniform in [0, 1] with both ends reachable: the top 24 bits over 2^24 - 1 (0 -> 0, ~0 -> 1).
inline float UnitInclusive(std::uint32_t word) {
    return static_cast<float>(static_cast<double>(word >> 8) / 16777215.0);
}

} // namespace Engine::UniformMapping
