#pragma once
// A general-purpose deterministic generator (xoshiro256**): the same seed gives the same sequence
// on every platform and build. Not for secrets (see CryptoRandom). One stream per user; not
// thread-safe.
#include <array>
#include <cstdint>
#include <span>

namespace Engine {

class RandomStream {
public:
    // Seeded from Random::NextSeed(): fresh per stream, reproducible in deterministic mode.
    RandomStream();
    // Seeded from the number; equal seeds give equal sequences.
    explicit RandomStream(std::uint64_t seed);

    // 64 uniform bits.
    std::uint64_t NextUInt64();
    // 32 uniform bits.
    std::uint32_t NextUInt32();
    // Uniform in [0, bound) without bias; 0 when bound is 0.
    std::uint32_t NextUInt32(std::uint32_t bound);
    // Uniform in [0, 2147483647).
    int Next();
    // Uniform in [0, maxExclusive); 0 when maxExclusive is 0; throws std::invalid_argument if negative.
    int Next(int maxExclusive);
    // Uniform in [minInclusive, maxExclusive); minInclusive when equal; throws std::invalid_argument
    // when minInclusive > maxExclusive.
    int Next(int minInclusive, int maxExclusive);
    // Uniform in [0, 1) with 53 random bits.
    double NextDouble();
    // Uniform in [0, 1) with 24 random bits.
    float NextFloat();
    // Fills the buffer with uniform bytes.
    void NextBytes(std::span<std::uint8_t> buffer);

private:
    std::array<std::uint64_t, 4> _state{};
};

} // namespace Engine
