/*
 * Expands a 64-bit seed into four state words and derives each kind of value from NextUInt64.
 * Bounded integers go through UniformMapping::Below, which may reject words, so the number drawn
 * per call can vary. Changing how many words a method uses alters every later value for the same
 * seed.
 */
#include "engine/random/RandomStream.h"

#include <algorithm>
#include <stdexcept>

#include "engine/random/Random.h"
#include "engine/random/UniformMapping.h"

namespace Engine {
namespace {

// Advances the caller's state as well as returning a mixed word, so successive calls in the
// constructor give different words.
std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The bit count must be 1 to 63, as a shift by 64 is undefined.
std::uint64_t RotateLeft(std::uint64_t value, int bits) {
    return (value << bits) | (value >> (64 - bits));
}

} // namespace

RandomStream::RandomStream() : RandomStream(Random::NextSeed()) {}

RandomStream::RandomStream(std::uint64_t seed) {
    // SplitMix64 spreads any seed, 0 included, over a state that is never all zero.
    for (std::uint64_t& word : _state) {
        word = SplitMix64(seed);
    }
}

std::uint64_t RandomStream::NextUInt64() {
    const std::uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
    // Taken before _state[1] changes below; the order of these updates defines the sequence.
    const std::uint64_t shifted = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= shifted;
    _state[3] = RotateLeft(_state[3], 45);
    return result;
}

std::uint32_t RandomStream::NextUInt32() {
    return static_cast<std::uint32_t>(NextUInt64() >> 32);
}

std::uint32_t RandomStream::NextUInt32(std::uint32_t bound) {
    return UniformMapping::Below(bound, [this] { return NextUInt32(); });
}

int RandomStream::Next() {
    // The bound is itself excluded, so the largest result is 2147483646.
    return static_cast<int>(NextUInt32(2147483647u));
}

int RandomStream::Next(int maxExclusive) {
    if (maxExclusive < 0) {
        throw std::invalid_argument("RandomStream::Next: maxExclusive is negative");
    }
    return static_cast<int>(NextUInt32(static_cast<std::uint32_t>(maxExclusive)));
}

int RandomStream::Next(int minInclusive, int maxExclusive) {
    if (minInclusive > maxExclusive) {
        throw std::invalid_argument("RandomStream::Next: minInclusive is above maxExclusive");
    }
    // Widened so the subtraction cannot overflow: -5 and 5 give a span of 10, and draws of 0 to 9
    // become -5 to 4.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + NextUInt32(span));
}

double RandomStream::NextDouble() {
    // A double holds 53 bits exactly, so nothing rounds up to 1; the largest result is 1 - 2^-53.
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

float RandomStream::NextFloat() {
    return static_cast<float>(NextUInt32() >> 8) * 0x1.0p-24f;
}

void RandomStream::NextBytes(std::span<std::uint8_t> buffer) {
    std::size_t done = 0;
    while (done < buffer.size()) {
        const std::uint64_t word = NextUInt64();
        // A last partial word drops its unused bytes: ten bytes take two words, and the next call
        // starts with a fresh one.
        const std::size_t count = std::min<std::size_t>(sizeof word, buffer.size() - done);
        // Low byte first, so the bytes do not depend on the platform's byte order.
        for (std::size_t i = 0; i < count; ++i) {
            buffer[done + i] = static_cast<std::uint8_t>(word >> (8 * i));
        }
        done += count;
    }
}

} // namespace Engine
