#pragma once
// What a tween handle holds: the slot of the record and the serial it had when made. Serials come from
// one process-wide counter and are never reused, so a handle never reaches a later tween in the same
// slot, nor one of another world.
#include <cstdint>

namespace Engine::TweenInternal {

struct TweenRef {
    std::uint32_t Index = 0;
    // 0 for an empty handle.
    std::uint64_t Serial = 0;

    bool operator==(const TweenRef&) const = default;
};

} // namespace Engine::TweenInternal
