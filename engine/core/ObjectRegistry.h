#pragma once
// Identity of engine objects. Every object (scene object, component, asset) takes a slot in one
// process-wide table; its id is the slot index with the slot's generation, so an id is never given
// out twice. A slot goes Alive -> Destroyed (callbacks have run, the object reads as absent, its
// memory is still held) -> Free (memory released at the frame's safe point). Main thread only.
#include <cstdint>
#include <vector>

namespace Engine {

class Object;

// 0 means none.
using ObjectId = std::uint64_t;

class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    // The object reads as destroyed from now on; its memory stays valid until Release.
    static void MarkDestroyed(ObjectId id);
    // The memory is gone; the id is dead for ever.
    static void Release(ObjectId id);

    // Registered and not destroyed.
    static bool IsAlive(ObjectId id);
    // Registered and its memory still held (alive or destroyed this frame).
    static bool IsAllocated(ObjectId id);
    // The object if alive, else null.
    static Object* Find(ObjectId id);
    // The object if its memory is still held, else null.
    static Object* FindAllocated(ObjectId id);
    static std::size_t LiveCount();

private:
    enum class SlotState : std::uint8_t { Free, Alive, Destroyed };
    struct Slot {
        Object* Pointer = nullptr;
        std::uint32_t Generation = 0;
        SlotState State = SlotState::Free;
    };
    static const Slot* Lookup(ObjectId id);
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeList();
};

} // namespace Engine
