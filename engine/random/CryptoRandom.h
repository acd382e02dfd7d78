#pragma once
// Unpredictable bytes from the operating system (getrandom(2)), for shuffles that must not be
// guessable. Thread-safe. In deterministic mode (Random::SetDeterministic) the bytes come from a
// seeded stream instead, so runs reproduce.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace Engine {

class CryptoRandom {
public:
    // Fills the buffer; throws std::system_error if the operating system has no source.
    static void Fill(std::span<std::uint8_t> buffer);
    // One byte from Fill.
    static std::uint8_t NextByte();
    // Tests: Fill calls the function instead of any other source (an empty function clears). It
    // runs outside the internal lock, so it may itself call Fill only after clearing the override.
    static void SetOverride(std::function<void(std::span<std::uint8_t>)> source);

private:
    friend class Random;
    // A seed switches to a seeded stream; none returns to the operating system.
    static void UseSeededStream(std::optional<std::uint64_t> seed);
};

} // namespace Engine
