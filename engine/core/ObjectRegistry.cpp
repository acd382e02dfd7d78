#include "engine/core/ObjectRegistry.h"

#include <cassert>

namespace Engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    static std::vector<Slot> slots(1); // slot 0 is never used, so id 0 stays "none"
    return slots;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeList() {
    static std::vector<std::uint32_t> freeList;
    return freeList;
}

static std::size_t s_liveCount = 0;

ObjectId ObjectRegistry::Register(Object* object) {
    auto& slots = Slots();
    auto& freeList = FreeList();
    std::uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    Slot& slot = slots[index];
    ++slot.Generation; // generations start at 1 and only grow, so ids are never reused
    slot.Pointer = object;
    slot.State = SlotState::Alive;
    ++s_liveCount;
    return (static_cast<ObjectId>(slot.Generation) << 32) | index;
}

const ObjectRegistry::Slot* ObjectRegistry::Lookup(ObjectId id) {
    const auto& slots = Slots();
    const std::uint32_t index = static_cast<std::uint32_t>(id & 0xffffffffu);
    const std::uint32_t generation = static_cast<std::uint32_t>(id >> 32);
    if (index == 0 || index >= slots.size()) {
        return nullptr;
    }
    const Slot& slot = slots[index];
    return slot.Generation == generation ? &slot : nullptr;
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
    FreeList().push_back(static_cast<std::uint32_t>(id & 0xffffffffu));
}

bool ObjectRegistry::IsAlive(ObjectId id) {
    const Slot* slot = Lookup(id);
    return slot != nullptr && slot->State == SlotState::Alive;
}

bool ObjectRegistry::IsAllocated(ObjectId id) {
    const Slot* slot = Lookup(id);
    return slot != nullptr && slot->State != SlotState::Free;
}

Object* ObjectRegistry::Find(ObjectId id) {
    const Slot* slot = Lookup(id);
    return slot != nullptr && slot->State == SlotState::Alive ? slot->Pointer : nullptr;
}

Object* ObjectRegistry::FindAllocated(ObjectId id) {
    const Slot* slot = Lookup(id);
    return slot != nullptr && slot->State != SlotState::Free ? slot->Pointer : nullptr;
}

std::size_t ObjectRegistry::LiveCount() { return s_liveCount; }

} // namespace Engine
