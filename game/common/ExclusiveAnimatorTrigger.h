#pragma once
// One trigger at a time on an animator, as the game's animation fronts drive them: a trigger asked
// for twice in a row is set once (a state repeating its request does not restart the animation), and
// asking for another resets the previous one first, so a trigger still pending never fires late.
// A request made while no animator is bound is remembered and can be replayed once one is.
#include <cstdint>
#include <optional>

namespace Engine {
class Animator;
}

namespace Game {

class ExclusiveAnimatorTrigger {
public:
    // Nothing when id is the last trigger; otherwise resets the last one on the animator (when
    // given) and sets id, and remembers id either way.
    void Set(Engine::Animator* animator, std::int32_t id);
    // Sets the remembered trigger on a newly bound or rebound animator; nothing without one.
    void Replay(Engine::Animator* animator) const;
    // The last trigger asked for, if any. Optional rather than a sentinel: any 32-bit value is a
    // possible name hash.
    std::optional<std::int32_t> Last() const { return _last; }

private:
    std::optional<std::int32_t> _last;
};

} // namespace Game
