#pragma once
// A generic pool: parked items on a stack, configured with create, on-get, on-release and on-destroy
// actions. Get pops the most recently parked item (or creates one) and runs on-get; Release runs
// on-release and parks the item while fewer than the maximum are parked, else runs on-destroy.
// Clear runs on-destroy for every parked item and empties the stack. With the collection check on,
// releasing an item that is already parked is an error (std::logic_error) instead of parking it twice.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Engine {

template <class T>
class ObjectPool {
public:
    struct Settings {
        std::function<T()> Create;
        std::function<void(T&)> OnGet;
        std::function<void(T&)> OnRelease;
        std::function<void(T&)> OnDestroy;
        bool CollectionCheck = true;
        std::size_t DefaultCapacity = 10;
        std::size_t MaximumSize = 10000;
    };

    explicit ObjectPool(Settings settings) : _settings(std::move(settings)) {
        if (!_settings.Create) {
            throw std::invalid_argument("an object pool needs a create action");
        }
        _parked.reserve(_settings.DefaultCapacity);
    }
    ~ObjectPool() { Clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get() {
        T item = TakeParkedOrCreate();
        if (_settings.OnGet) {
            _settings.OnGet(item);
        }
        ++_countActive;
        return item;
    }

    // Parked items first, newest first; creates when none is parked. No on-get.
    T TakeParkedOrCreate() {
        if (!_parked.empty()) {
            T item = std::move(_parked.back());
            _parked.pop_back();
            return item;
        }
        ++_countAll;
        return _settings.Create();
    }

    void Release(T item) {
        if (_settings.CollectionCheck) {
            for (const T& parked : _parked) {
                if (parked == item) {
                    throw std::logic_error("an item was released to its pool twice");
                }
            }
        }
        if (_settings.OnRelease) {
            _settings.OnRelease(item);
        }
        if (_countActive > 0) {
            --_countActive;
        }
        if (_parked.size() < _settings.MaximumSize) {
            _parked.push_back(std::move(item));
        } else if (_settings.OnDestroy) {
            _settings.OnDestroy(item);
        }
    }

    void Clear() {
        if (_settings.OnDestroy) {
            for (T& item : _parked) {
                _settings.OnDestroy(item);
            }
        }
        _parked.clear();
    }

    std::size_t CountInactive() const { return _parked.size(); }
    std::size_t CountActive() const { return _countActive; }
    std::size_t CountAll() const { return _countAll; }

private:
    Settings _settings;
    std::vector<T> _parked;
    std::size_t _countActive = 0;
    std::size_t _countAll = 0;
};

} // namespace Engine
