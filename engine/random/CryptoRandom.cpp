/*
 * Serves random bytes from one of three sources, in this order: the test override, the seeded
 * stream, the operating system. One mutex guards the choice of source, which the setters may
 * change from another thread.
 */
#include "engine/random/CryptoRandom.h"

#include <mutex>
#include <utility>

#include "engine/random/OsEntropy.h"
#include "engine/random/RandomStream.h"

namespace Engine {
namespace {

struct CryptoState {
    std::mutex Mutex;
    std::function<void(std::span<std::uint8_t>)> Override;
    std::optional<RandomStream> Seeded;
};

CryptoState& State() {
    static CryptoState state;
    return state;
}

} // namespace

void CryptoRandom::Fill(std::span<std::uint8_t> buffer) {
    CryptoState& state = State();
    std::function<void(std::span<std::uint8_t>)> source;
    {
        std::lock_guard lock(state.Mutex);
        // The stream advances with each draw, so it is used under the lock; two threads would
        // otherwise corrupt its state.
        if (state.Seeded && !state.Override) {
            state.Seeded->NextBytes(buffer);
            return;
        }
        // Copied so that it can run after the lock is released; a source that calls back into
        // SetOverride would otherwise deadlock.
        source = state.Override;
    }
    if (source) {
        source(buffer);
    } else {
        FillFromOs(buffer);
    }
}

std::uint8_t CryptoRandom::NextByte() {
    std::uint8_t byte = 0;
    Fill(std::span(&byte, 1));
    return byte;
}

void CryptoRandom::SetOverride(std::function<void(std::span<std::uint8_t>)> source) {
    CryptoState& state = State();
    std::lock_guard lock(state.Mutex);
    state.Override = std::move(source);
}

void CryptoRandom::UseSeededStream(std::optional<std::uint64_t> seed) {
    CryptoState& state = State();
    std::lock_guard lock(state.Mutex);
    if (seed) {
        state.Seeded.emplace(*seed);
    } else {
        state.Seeded.reset();
    }
}

} // namespace Engine
