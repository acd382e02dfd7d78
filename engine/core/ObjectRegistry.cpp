/*
 * Hands out slots in the shared object table and moves them through alive, destroyed and free.
 * Released slots go on a free list that Register draws from before growing the table, and the live
 * count drops once per object, at whichever of MarkDestroyed or Release first finds it alive.
 */
#include "engine/core/ObjectRegistry.h"

namespace Engine {

ObjectId ObjectRegistry::Register(Object* object) {
    auto& slots = Detail::s_objectSlots;
    auto& freeList = s_freeList;
    std::uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    // Taken only after emplace_back, which may reallocate the table and invalidate earlier slot
    // references.
    Slot& slot = slots[index];
    ++slot.Generation; // generations start at 1 and only grow, so ids are never reused
    slot.Pointer = object;
    slot.State = SlotState::Alive;
    ++s_liveCount;
    // Slot 5 in generation 2 gives 0x0000000200000005; Lookup splits it back the same way.
    return (static_cast<ObjectId>(slot.Generation) << 32) | index;
}

void ObjectRegistry::MarkDestroyed(ObjectId id) {
    auto* slot = const_cast<Slot*>(Lookup(id));
    if (slot != nullptr && slot->State == SlotState::Alive) {
        slot->State = SlotState::Destroyed;
        --s_liveCount;
    }
}

void ObjectRegistry::Release(ObjectId id) {
    auto* slot = const_cast<Slot*>(Lookup(id));
    if (slot == nullptr || slot->State == SlotState::Free) {
        return;
    }
    if (slot->State == SlotState::Alive) {
        --s_liveCount;
    }
    slot->State = SlotState::Free;
    slot->Pointer = nullptr;
    ++s_freeEpoch;
    s_freeList.push_back(static_cast<std::uint32_t>(id & 0xffffffffu));
}

Object* ObjectRegistry::Find(ObjectId id) {
    const Slot* slot = Lookup(id);
    return slot != nullptr && slot->State == SlotState::Alive ? slot->Pointer : nullptr;
}

Object* ObjectRegistry::FindAllocated(ObjectId id) {
    const Slot* slot = Lookup(id);
    return slot != nullptr && slot->State != SlotState::Free ? slot->Pointer : nullptr;
}

std::size_t ObjectRegistry::LiveCount() {
    return s_liveCount;
}

} // namespace Engine
