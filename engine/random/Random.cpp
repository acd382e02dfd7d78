/*
 * Turns raw 32-bit words into gameplay values. The value functions reach NextWord, which asks the
 * override first and the facade's stream otherwise. NextSeed draws from a second stream under its
 * own mutex, so making seeds does not shift the gameplay sequence. Switching deterministic mode
 * replaces both streams and the one in CryptoRandom.
 */
#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/random/CryptoRandom.h"
#include "engine/random/OsEntropy.h"
#include "engine/random/RandomStream.h"
#include "engine/random/UniformMapping.h"

namespace Engine {
namespace {

// Each source derives its stream from the one seed with its own tag, so they never share a
// sequence.
enum class StreamTag : std::uint64_t { Facade = 1, Seeds = 2, Crypto = 3 };

// The tag fills the upper half and the seed the lower: seed 5 gives 0x100000005 for Facade and
// 0x300000005 for Crypto. Different tags therefore give different seeds.
std::uint64_t DerivedSeed(std::uint32_t seed, StreamTag tag) {
    return (static_cast<std::uint64_t>(tag) << 32) | seed;
}

struct RandomState {
    RandomStream Stream{OsSeed()};
    std::function<std::uint32_t()> Override;
    bool Deterministic = false;
    // NextSeed may be called from any thread (a stream made on a worker).
    std::mutex SeedMutex;
    RandomStream SeedSource{OsSeed()};
};

RandomState& State() {
    static RandomState state;
    return state;
}

std::uint32_t NextWord() {
    RandomState& state = State();
    return state.Override ? state.Override() : state.Stream.NextUInt32();
}

} // namespace

float Random::Value() {
    return UniformMapping::UnitInclusive(NextWord());
}

float Random::Range(float min, float max) {
    const float t = Value();
    // Returns max exactly, since min + (max - min) may round to a neighbouring value.
    if (t == 1.0f) {
        return max;
    }
    // Rounding of min + (max - min) * t may step just outside the interval; keep it inside.
    const float value = min + (max - min) * t;
    return min <= max ? Mathf::Clamp(value, min, max) : Mathf::Clamp(value, max, min);
}

int Random::Range(int min, int max) {
    // An empty range returns without drawing a word, so the sequence does not advance.
    if (max <= min) {
        return min;
    }
    // The difference is taken in 64 bits, because INT_MAX - INT_MIN overflows int but fits in 32
    // unsigned bits. For -3 and 3 the span is 6, and the word 0x80000000 scales to 3, giving 0.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + UniformMapping::Scaled(NextWord(), span));
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Mathf::Pi);
    // The area within a radius grows with its square, so the root keeps points from crowding the
    // centre: a quarter of them fall within radius 0.5.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, hence the cube root: 0.125 maps to 0.5.
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere() {
    // Slices of equal height on a sphere have equal area, so a uniform z with a uniform angle
    // covers the surface evenly.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Mathf::Pi);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

// An override stays in force and still supplies the words until it is cleared.
void Random::InitState(std::uint32_t seed) {
    State().Stream = RandomStream(DerivedSeed(seed, StreamTag::Facade));
}

std::uint32_t Random::NextSeed() {
    RandomState& state = State();
    std::lock_guard lock(state.SeedMutex);
    return state.SeedSource.NextUInt32();
}

void Random::SetDeterministic(std::uint32_t seed) {
    RandomState& state = State();
    state.Deterministic = true;
    state.Stream = RandomStream(DerivedSeed(seed, StreamTag::Facade));
    {
        // NextSeed may be running on a worker, so this stream is swapped under its mutex.
        std::lock_guard lock(state.SeedMutex);
        state.SeedSource = RandomStream(DerivedSeed(seed, StreamTag::Seeds));
    }
    CryptoRandom::UseSeededStream(DerivedSeed(seed, StreamTag::Crypto));
}

bool Random::IsDeterministic() {
    return State().Deterministic;
}

void Random::ClearDeterministic() {
    RandomState& state = State();
    state.Deterministic = false;
    state.Stream = RandomStream(OsSeed());
    {
        std::lock_guard lock(state.SeedMutex);
        state.SeedSource = RandomStream(OsSeed());
    }
    CryptoRandom::UseSeededStream(std::nullopt);
}

void Random::SetOverride(std::function<std::uint32_t()> words) {
    State().Override = std::move(words);
}

} // namespace Engine
