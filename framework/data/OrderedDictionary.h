#pragma once
// A dictionary that enumerates its entries in insertion order, so that a save file read and written
// again gives the same bytes. Keys are unique; lookups are hashed. Removing an entry keeps the others
// in their order.
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace VxFramework {

template <class K, class V>
class OrderedDictionary {
public:
    using Entry = std::pair<const K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedDictionary() = default;
    OrderedDictionary(const OrderedDictionary&) = default;
    OrderedDictionary(OrderedDictionary&&) = default;
    // Entries have a const key, so a copy is built aside and moved in.
    OrderedDictionary& operator=(const OrderedDictionary& other) {
        if (this != &other) {
            OrderedDictionary copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    OrderedDictionary& operator=(OrderedDictionary&&) = default;

    // Number of entries.
    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    // Makes room for count entries without reallocating.
    void Reserve(std::size_t count) {
        _entries.reserve(count);
        _index.reserve(count);
    }
    void Clear() {
        _entries.clear();
        _index.clear();
    }

    bool Contains(const K& key) const { return _index.contains(key); }
    // The value of the key, or null when the key is missing.
    V* Find(const K& key) {
        const auto found = _index.find(key);
        return found != _index.end() ? &_entries[found->second].second : nullptr;
    }
    const V* Find(const K& key) const { return const_cast<OrderedDictionary*>(this)->Find(key); }
    // The value of the key; throws std::out_of_range when the key is missing.
    V& At(const K& key) {
        if (V* value = Find(key)) {
            return *value;
        }
        throw std::out_of_range("OrderedDictionary::At: missing key");
    }
    const V& At(const K& key) const { return const_cast<OrderedDictionary*>(this)->At(key); }

    // Appends the entry; false (and nothing changed) when the key is already there.
    bool TryAdd(K key, V value) {
        const auto [indexed, added] = _index.try_emplace(key, _entries.size());
        if (!added) {
            return false;
        }
        try {
            _entries.emplace_back(std::move(key), std::move(value));
        } catch (...) {
            _index.erase(indexed);
            throw;
        }
        return true;
    }
    // Appends the entry; throws std::invalid_argument when the key is already there.
    void Add(K key, V value) {
        if (!TryAdd(std::move(key), std::move(value))) {
            throw std::invalid_argument("OrderedDictionary::Add: duplicate key");
        }
    }
    // Removes the key's entry; false when the key is missing.
    bool Remove(const K& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) {
            return false;
        }
        const std::size_t position = found->second;
        _index.erase(found);
        // Entries have a const key, so they are moved into a new list rather than shifted.
        std::vector<Entry> kept;
        kept.reserve(_entries.size() - 1);
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (i != position) {
                kept.emplace_back(std::move(_entries[i]));
            }
        }
        _entries = std::move(kept);
        for (auto& [indexedKey, indexedPosition] : _index) {
            if (indexedPosition > position) {
                --indexedPosition;
            }
        }
        return true;
    }

    // Entries in insertion order; the value is mutable, the key is not.
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<K, std::size_t> _index;
};

} // namespace VxFramework
