#pragma once
// Helpers on growable lists (std::vector): the array helpers on the list's count, a shuffle from a
// fresh general-purpose generator, pop, resize, element-wise clone and null-tolerant emptiness and
// bounds tests. Stateless; main thread only.
//
// As with ExtensionsArray, the members that read an element throw std::out_of_range on an empty
// list or an index outside [0, n).
#include <concepts>
#include <cstddef>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/random/RandomStream.h"
#include "framework/extensions/ExtensionsArray.h"

namespace VxFramework {

// An element copied by its own Clone(): a value with T Clone() const, or a pointer-like element
// whose pointee's Clone() gives a T.
template <class T>
concept Cloneable = requires(const T& element) {
    { element.Clone() } -> std::convertible_to<T>;
}
|| requires(const T& element) {
    { element->Clone() } -> std::convertible_to<T>;
};

// A reference-like element with a null state: raw pointers, smart pointers, Engine::Handle.
template <class T>
concept NullableReference = std::is_pointer_v<T> ||
    (std::is_constructible_v<T, std::nullptr_t>&& requires(const T& element) { static_cast<bool>(element); });

class ExtensionsList {
public:
    // Element 0.
    template <class T>
    static decltype(auto) First(std::vector<T>& list) {
        return ExtensionsArray::First(list);
    }
    // Element n - 1.
    template <class T>
    static decltype(auto) Last(std::vector<T>& list) {
        return ExtensionsArray::Last(list);
    }
    // The element at the index limited to [0, n - 1].
    template <class T>
    static decltype(auto) GetClamp(std::vector<T>& list, int index) {
        return ExtensionsArray::GetClamp(list, index);
    }
    // The element at an index drawn from the engine's random integers in [0, n).
    template <class T>
    static decltype(auto) GetRandom(std::vector<T>& list) {
        return ExtensionsArray::GetRandom(list);
    }
    // The index wrapped into [0, n); throws std::out_of_range on an empty list.
    template <class T>
    static int GetLoopIndex(const std::vector<T>& list, int index) {
        return ExtensionsArray::GetLoopIndex(list, index);
    }
    // The element at GetLoopIndex(index).
    template <class T>
    static decltype(auto) GetLoop(std::vector<T>& list, int index) {
        return ExtensionsArray::GetLoop(list, index);
    }
    // Replaces the element at GetLoopIndex(index).
    template <class T>
    static void SetLoop(std::vector<T>& list, int index, std::type_identity_t<T> item) {
        ExtensionsArray::SetLoop(list, index, std::move(item));
    }
    // Exchanges two elements; an index outside [0, n) throws before anything is written.
    template <class T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        ExtensionsArray::Swap(list, indexA, indexB);
    }
    // Shuffles in place with a new Engine::RandomStream (seeded from Random::NextSeed, so
    // reproducible in deterministic mode): for m = n..2, k uniform in [0, m), then elements k and
    // m - 1 are exchanged. Lists of fewer than 2 elements are left alone (the generator is still
    // made, so they take a seed all the same).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Engine::RandomStream generator;
        if (list.size() < 2) {
            return;
        }
        for (auto m = static_cast<int>(list.size()); m >= 2; --m) {
            const int k = generator.Next(m);
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(m - 1)]);
        }
    }
    // Removes and returns the last element; null when the list is empty.
    template <NullableReference T>
    static T Pop(std::vector<T>& list) {
        if (list.empty()) {
            return T(nullptr);
        }
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }
    // Shrinks to newSize by dropping the tail, or grows to it by appending copies of value (the
    // capacity raised to newSize first). A negative newSize throws std::out_of_range with the list
    // unchanged.
    template <class T>
    static void Resize(std::vector<T>& list, int newSize, const std::type_identity_t<T>& value) {
        if (newSize < 0) {
            throw std::out_of_range("ExtensionsList::Resize: newSize is negative");
        }
        const auto size = static_cast<std::size_t>(newSize);
        if (size < list.size()) {
            list.erase(list.begin() + newSize, list.end());
        } else if (size > list.size()) {
            if (list.capacity() < size) {
                list.reserve(size);
            }
            list.insert(list.end(), size - list.size(), value);
        }
    }
    // A new list of each element's own Clone(), in order; a null pointer-like element stays null.
    template <Cloneable T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        std::vector<T> copies;
        copies.reserve(list.size());
        for (const T& element : list) {
            if constexpr (requires { element.Clone(); }) {
                copies.push_back(element.Clone());
            } else {
                copies.push_back(element ? T(element->Clone()) : T(nullptr));
            }
        }
        return copies;
    }
    // True when the collection is null or holds nothing.
    template <std::ranges::sized_range C>
    static bool IsNullOrEmpty(const C* collection) {
        return collection == nullptr || std::ranges::empty(*collection);
    }
    // True when the collection holds nothing.
    template <std::ranges::sized_range C>
    static bool IsNullOrEmpty(const C& collection) {
        return std::ranges::empty(collection);
    }
    // True when the collection is null or the index is outside [0, n).
    template <std::ranges::sized_range C>
    static bool IsOutOfBounds(const C* collection, int index) {
        return collection == nullptr || IsOutOfBounds(*collection, index);
    }
    // True when the index is outside [0, n).
    template <std::ranges::sized_range C>
    static bool IsOutOfBounds(const C& collection, int index) {
        return index < 0 || static_cast<std::size_t>(index) >= std::ranges::size(collection);
    }
};

} // namespace VxFramework
