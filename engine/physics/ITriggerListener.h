#pragma once
// Implemented by components that hear overlaps between triggers and other colliders on their object,
// or on the body on their object. Timing and guarantees as ICollisionListener's; other is the
// collider on the other side of the pair.
namespace Engine {

class Collider;

class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    // The first step the pair overlaps (also when one side was enabled while already inside).
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    // Every later step while it keeps overlapping.
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    // The first step it no longer overlaps, or at once when a side is disabled or destroyed.
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

} // namespace Engine
