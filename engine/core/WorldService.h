#pragma once
// The one instance of a world-bound engine service (physics, navigation, audio, ...): made for the
// running world on first use, dropped when a new world starts. The old world is gone by then, so a
// service's destructor must not touch it. Asking on a world other than the one it serves is a
// programming error.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/ProcessStatic.h"

namespace Engine {

class World;

template <class Service>
class WorldService {
public:
    WorldService() = delete;

    // The world's service, built by make(world) (a std::unique_ptr<Service>) on first use; name
    // says which service in the error.
    template <class Make>
    static Service& Of(World& world, Make&& make, const char* name) {
        Slot& slot = ProcessStatic<Slot>::Get();
        if (slot.Instance == nullptr) {
            slot.Owner = &world;
            slot.Instance = make(world);
        } else if (slot.Owner != &world) {
            throw std::logic_error(std::string(name) + " asked for a world that is not the running one");
        }
        return *slot.Instance;
    }
    // The world's service if it was made; null otherwise.
    static Service* Find(const World& world) {
        const Slot& slot = ProcessStatic<Slot>::Get();
        return slot.Owner == &world ? slot.Instance.get() : nullptr;
    }

private:
    struct Slot {
        const World* Owner = nullptr;
        std::unique_ptr<Service> Instance;
    };
};

} // namespace Engine
