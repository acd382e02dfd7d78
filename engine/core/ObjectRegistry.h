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

namespace Detail {
enum class SlotState : std::uint8_t { Free, Alive, Destroyed };
struct ObjectSlot {
    Object* Pointer = nullptr;
    std::uint32_t Generation = 0;
    SlotState State = SlotState::Free;
};
// Slot 0 is never used, so id 0 stays "none".
inline std::vector<ObjectSlot> s_objectSlots = std::vector<ObjectSlot>(1);
} // namespace Detail

class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    // The object reads as destroyed from now on; its memory stays valid until Release.
    static void MarkDestroyed(ObjectId id);
    // The memory is gone; the id is dead for ever.
    static void Release(ObjectId id);

    // Registered and not destroyed.
    static bool IsAlive(ObjectId id) {
        const Slot* slot = Lookup(id);
        return slot != nullptr && slot->State == SlotState::Alive;
    }
    // Registered and its memory still held (alive or destroyed this frame).
    static bool IsAllocated(ObjectId id) {
        const Slot* slot = Lookup(id);
        return slot != nullptr && slot->State != SlotState::Free;
    }
    // The object if alive, else null.
    static Object* Find(ObjectId id);
    // The object if its memory is still held, else null.
    static Object* FindAllocated(ObjectId id);
    static std::size_t LiveCount();
    // Grows whenever an object's memory is released; lets callers skip liveness tests when nothing
    // was freed since they last looked.
    static std::uint64_t FreeEpoch() { return s_freeEpoch; }

private:
    using SlotState = Detail::SlotState;
    using Slot = Detail::ObjectSlot;
    // Inline: handles and delegates test liveness on every use.
    static const Slot* Lookup(ObjectId id) {
        const std::uint32_t index = static_cast<std::uint32_t>(id & 0xffffffffu);
        const std::uint32_t generation = static_cast<std::uint32_t>(id >> 32);
        const auto& slots = Detail::s_objectSlots;
        if (index == 0 || index >= slots.size()) {
            return nullptr;
        }
        const Slot& slot = slots[index];
        return slot.Generation == generation ? &slot : nullptr;
    }

    static inline std::vector<std::uint32_t> s_freeList;
    static inline std::size_t s_liveCount = 0;
    static inline std::uint64_t s_freeEpoch = 0;
};

} // namespace Engine
