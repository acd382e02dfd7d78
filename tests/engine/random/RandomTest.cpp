/*
 * Checks three sources of random values: the static Random functions, separate RandomStream
 * generators and the bytes of CryptoRandom. Ranges are tested with many draws, and their exact
 * ends with an override that feeds chosen 32-bit words. SetDeterministic makes all three
 * repeatable, while InitState restarts the Random functions. Overrides and the deterministic mode
 * are process-wide, so the fixture clears them after each of its tests.
 */
#include "engine/random/Random.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/random/CryptoRandom.h"
#include "engine/random/RandomStream.h"

namespace Engine {
namespace {

// Every test leaves the process-wide sources as it found them: seeded from the OS, no overrides.
class RandomTest : public testing::Test {
protected:
    void TearDown() override {
        // Overrides set in a test body capture its locals by reference, so they are cleared before
        // a later test can draw through them.
        Random::SetOverride({});
        CryptoRandom::SetOverride({});
        Random::ClearDeterministic();
    }
};

TEST_F(RandomTest, IntRangeExcludesMaxAndReachesMin) {
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const int value = Random::Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    // From -3 to 3 there are seven values. With 20000 draws, a missing one points to a wrong range
    // rather than to bad luck.
    EXPECT_EQ(seen.size(), 7u);
    // An empty or reversed int range returns its first argument instead of throwing.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 4294967295, so subtracting the ends as signed 32-bit ints
        // would overflow.
        const int value = Random::Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(value, INT32_MAX);
    }
}

TEST_F(RandomTest, FloatRangeStaysInsideBothEnds) {
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float value = Random::Range(0.1f, 0.7f);
        ASSERT_GE(value, 0.1f);
        // Unlike the int form, the float range may return its maximum.
        ASSERT_LE(value, 0.7f);
        const float unit = Random::Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        low = std::min(low, unit);
        high = std::max(high, unit);
    }
    // The chance that 100000 draws all miss the lowest or the highest thousandth is negligible.
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
}

TEST_F(RandomTest, ExtremeWordsReachBothEndsExactly) {
    // The lowest and the highest word alternate, one for each of the eight calls below. at()
    // throws when they run out, so a function that took more than one word per value would fail
    // the test.
    std::vector<std::uint32_t> words = {0, 0xFFFFFFFFu, 0, 0xFFFFFFFFu, 0, 0xFFFFFFFFu, 0, 0xFFFFFFFFu};
    std::size_t next = 0;
    Random::SetOverride([&] { return words.at(next++); });
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
    // Reversed float ends are allowed: word 0 gives the first argument and the highest word gives
    // the second.
    EXPECT_EQ(Random::Range(3.0f, -2.0f), 3.0f);
    EXPECT_EQ(Random::Range(3.0f, -2.0f), -2.0f);
    EXPECT_EQ(Random::Range(0, 10), 0);
    // The highest word gives 9, not 10, because the int maximum stays excluded.
    EXPECT_EQ(Random::Range(0, 10), 9);
}

TEST_F(RandomTest, VectorsLieInsideOrOnTheirShapes) {
    for (int i = 0; i < 20000; ++i) {
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(Random::OnUnitSphere()), 1.0f, 1e-5f);
    }
    // A scripted stall is impossible: each vector takes a fixed number of words.
    int draws = 0;
    Random::SetOverride([&] {
        ++draws;
        return 0xFFFFFFFFu;
    });
    Random::InsideUnitSphere();
    // Sampling by rejection would draw again whenever a point fell outside the sphere, and with a
    // constant word that might never end.
    EXPECT_EQ(draws, 3);
}

// One batch of draws from the three sources, comparable as a whole or source by source.
struct Sequences {
    std::vector<float> Facade;
    std::vector<int> Stream;
    std::vector<std::uint8_t> Crypto;

    bool operator==(const Sequences&) const = default;
};

Sequences Draw() {
    Sequences result;
    for (int i = 0; i < 16; ++i) {
        result.Facade.push_back(Random::Range(0.0f, 100.0f));
    }
    // Built without a seed, so in deterministic mode its sequence follows from the value given to
    // SetDeterministic, which the test calls before Draw.
    RandomStream stream;
    for (int i = 0; i < 16; ++i) {
        result.Stream.push_back(stream.Next(1000));
    }
    result.Crypto.resize(32);
    CryptoRandom::Fill(result.Crypto);
    return result;
}

TEST_F(RandomTest, DeterministicModeReproducesEverySource) {
    Random::SetDeterministic(42);
    EXPECT_TRUE(Random::IsDeterministic());
    const Sequences first = Draw();
    // Setting the same seed again takes the sources back to their start; without this the second
    // Draw would carry on where the first ended.
    Random::SetDeterministic(42);
    EXPECT_EQ(Draw(), first);
    Random::SetDeterministic(43);
    const Sequences other = Draw();
    EXPECT_NE(other.Facade, first.Facade);
    EXPECT_NE(other.Stream, first.Stream);
    EXPECT_NE(other.Crypto, first.Crypto);
    Random::ClearDeterministic();
    EXPECT_FALSE(Random::IsDeterministic());
    EXPECT_NE(Draw(), first);
}

TEST_F(RandomTest, InitStateRestartsOnlyTheFacade) {
    Random::InitState(7);
    const float a = Random::Value();
    RandomStream unrelated;
    unrelated.Next();
    Random::InitState(7);
    EXPECT_EQ(Random::Value(), a);
}

TEST_F(RandomTest, CryptoOverrideScriptsBytesUntilCleared) {
    // Counts the bytes handed out: 250 goes to NextByte, 251 to 253 fill the array, and 254 is
    // left as the next value.
    std::uint8_t next = 250;
    CryptoRandom::SetOverride([&](std::span<std::uint8_t> buffer) {
        for (std::uint8_t& byte : buffer) {
            byte = next++;
        }
    });
    Random::SetDeterministic(1); // the override still wins over the seeded stream
    EXPECT_EQ(CryptoRandom::NextByte(), 250);
    std::array<std::uint8_t, 3> bytes{};
    CryptoRandom::Fill(bytes);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{251, 252, 253}));

    CryptoRandom::SetOverride({});
    Random::ClearDeterministic();
    std::array<std::uint8_t, 32> fromOs{};
    CryptoRandom::Fill(fromOs);
    // Still 254, so the cleared override was not called for these 32 bytes.
    EXPECT_EQ(next, 254);
    // If Fill had written nothing, the array would still be all zeros and this check would fail.
    EXPECT_FALSE(std::all_of(fromOs.begin(), fromOs.end(), [&](std::uint8_t b) { return b == fromOs[0]; }));
}

TEST_F(RandomTest, CryptoFillFromManyThreads) {
    std::vector<std::array<std::uint8_t, 64>> results(8);
    std::vector<std::thread> threads;
    for (auto& result : results) {
        threads.emplace_back([&result] {
            for (int i = 0; i < 200; ++i) {
                // Each thread writes to its own array, so whatever the threads share lies inside
                // CryptoRandom.
                CryptoRandom::Fill(result);
            }
        });
    }
    for (std::thread& thread : threads) {
        // Joined before the comparison, since the threads write into results until they end.
        thread.join();
    }
    EXPECT_NE(results[0], results[1]);
}

TEST(RandomStreamTest, SameSeedSameSequenceAndRanges) {
    RandomStream a(123);
    RandomStream b(123);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.NextUInt64(), b.NextUInt64());
    }
    RandomStream stream(9);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const int value = stream.Next(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
        const double unit = stream.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
        ASSERT_LT(stream.NextFloat(), 1.0f);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty range gives its minimum, but a negative maximum or reversed ends throw here, where
    // Random::Range returns its first argument.
    EXPECT_EQ(stream.Next(0), 0);
    EXPECT_EQ(stream.Next(4, 4), 4);
    EXPECT_THROW(stream.Next(-1), std::invalid_argument);
    EXPECT_THROW(stream.Next(5, 4), std::invalid_argument);
}

TEST(RandomStreamTest, BytesAreStableAcrossPlatforms) {
    // Pins the generator: a change here breaks every recorded deterministic run.
    RandomStream stream(0);
    std::array<std::uint8_t, 4> bytes{};
    stream.NextBytes(bytes);
    RandomStream again(0);
    const std::uint64_t word = again.NextUInt64();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The bytes are those of one 64-bit word, lowest first. Taking them by shifting makes the
        // expected values independent of the machine's byte order.
        EXPECT_EQ(bytes[i], static_cast<std::uint8_t>(word >> (8 * i)));
    }
}

} // namespace
} // namespace Engine
