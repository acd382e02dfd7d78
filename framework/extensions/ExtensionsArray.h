#pragma once
// Helpers on fixed-length arrays (std::array, std::vector used as an array, std::span, C arrays):
// random picks, wrap-around and clamped indexing, swaps and an unpredictable shuffle. Stateless;
// main thread only (the random sources are the engine's).
//
// Every member that reads an element needs a non-empty array: on an empty one it throws
// std::out_of_range, as it does for any index outside [0, n). GetSafe is the exception: it never
// fails on an index.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "engine/random/Random.h"

namespace VxFramework {

// A sequence with random access and a known length.
template <class A>
concept IndexableArray = std::ranges::random_access_range<A> && std::ranges::sized_range<A>;

class ExtensionsArray {
public:
    // Element 0.
    template <IndexableArray A>
    static std::ranges::range_reference_t<A> First(A& array) {
        return At(array, 0, "First");
    }
    // Element n - 1.
    template <IndexableArray A>
    static std::ranges::range_reference_t<A> Last(A& array) {
        return At(array, static_cast<std::int64_t>(std::ranges::size(array)) - 1, "Last");
    }
    // The element at the index limited to [0, n - 1].
    template <IndexableArray A>
    static std::ranges::range_reference_t<A> GetClamp(A& array, int index) {
        const std::int64_t n = Count(array);
        RequireElements(n, "GetClamp");
        const std::int64_t clamped = index < 0 ? 0 : (index < n - 1 ? index : n - 1);
        return At(array, clamped, "GetClamp");
    }
    // The element at the index, or a value-initialized element (null, 0, false) when the index is
    // outside [0, n).
    template <IndexableArray A>
    static std::ranges::range_value_t<A> GetSafe(const A& array, int index) {
        if (index < 0 || index >= Count(array)) {
            return std::ranges::range_value_t<A>{};
        }
        return std::ranges::begin(array)[index];
    }
    // The element at an index drawn from the engine's random integers in [0, n); draws nothing
    // when the array is empty.
    template <IndexableArray A>
    static std::ranges::range_reference_t<A> GetRandom(A& array) {
        const std::int64_t n = Count(array);
        RequireElements(n, "GetRandom");
        return At(array, Engine::Random::Range(0, static_cast<int>(n)), "GetRandom");
    }
    // The index wrapped into [0, n): -1 gives n - 1, -n gives 0, n + 2 gives 2. Throws
    // std::out_of_range on an empty array, which has no index to wrap to.
    template <IndexableArray A>
    static int GetLoopIndex(const A& array, int index) {
        return LoopIndex(Count(array), index, "GetLoopIndex");
    }
    // The element at GetLoopIndex(index).
    template <IndexableArray A>
    static std::ranges::range_reference_t<A> GetLoop(A& array, int index) {
        return At(array, LoopIndex(Count(array), index, "GetLoop"), "GetLoop");
    }
    // Stores the item at GetLoopIndex(index).
    template <IndexableArray A>
    static void SetLoop(A& array, int index, std::ranges::range_value_t<A> item) {
        At(array, LoopIndex(Count(array), index, "SetLoop"), "SetLoop") = std::move(item);
    }
    // Exchanges two elements; an index outside [0, n) throws before anything is written.
    template <IndexableArray A>
    static void Swap(A& array, int index0, int index1) {
        auto&& first = At(array, index0, "Swap");
        auto&& second = At(array, index1, "Swap");
        using std::swap;
        swap(first, second);
    }
    // Shuffles in place (every order equally likely) with bytes from Engine::CryptoRandom; arrays
    // of fewer than 2 elements are left alone and draw nothing. For each m = n..2 one index k below
    // m is drawn and elements k and m - 1 are exchanged. While m <= 255, k comes from single bytes:
    // a byte b is redrawn while b >= m * floor(255 / m), then k = b mod m. Above 255 a byte cannot
    // serve, so k comes from 4-byte little-endian words w in the same way: redrawn while
    // w >= m * floor((2^32 - 1) / m), then k = w mod m. Longer than 2^32 - 1 throws std::length_error.
    template <IndexableArray A>
    static void Shuffle(A& array) {
        const auto n = static_cast<std::uint64_t>(std::ranges::size(array));
        if (n < 2) {
            return;
        }
        if (n > 0xFFFFFFFFull) {
            throw std::length_error("ExtensionsArray::Shuffle: more than 2^32 - 1 elements");
        }
        const auto first = std::ranges::begin(array);
        for (auto m = static_cast<std::uint32_t>(n); m >= 2; --m) {
            const std::uint32_t k = CryptoIndexBelow(m);
            std::ranges::iter_swap(first + k, first + (m - 1));
        }
    }

private:
    template <IndexableArray A>
    static std::int64_t Count(const A& array) {
        return static_cast<std::int64_t>(std::ranges::size(array));
    }

    template <IndexableArray A>
    static std::ranges::range_reference_t<A> At(A& array, std::int64_t index, const char* member) {
        const std::int64_t n = Count(array);
        if (index < 0 || index >= n) {
            ThrowOutOfRange(member, index, n);
        }
        return std::ranges::begin(array)[static_cast<std::ranges::range_difference_t<A>>(index)];
    }

    static void RequireElements(std::int64_t count, const char* member) {
        if (count == 0) {
            ThrowOutOfRange(member, 0, 0);
        }
    }

    // index mod n for any sign: computed as ((index mod n) + n) mod n so that the most negative
    // int needs no absolute value.
    static int LoopIndex(std::int64_t count, int index, const char* member) {
        RequireElements(count, member);
        return static_cast<int>(((index % count) + count) % count);
    }

    [[noreturn]] static void ThrowOutOfRange(const char* member, std::int64_t index, std::int64_t count);
    // Uniform in [0, m) by the byte or word rejection described at Shuffle; m >= 2.
    static std::uint32_t CryptoIndexBelow(std::uint32_t m);
};

} // namespace VxFramework
