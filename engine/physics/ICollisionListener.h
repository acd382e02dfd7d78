#pragma once
// Implemented by components that hear solid contacts of the colliders on their object, or of every
// collider of the body on their object. Called at the fixed step's contact phase (a pair that stops
// touching because a side was disabled or destroyed hears its exit at once). A disabled or inactive
// component hears nothing; an escaping exception is logged and delivery goes on.
namespace Engine {

struct Collision;

class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    // The first step the pair touches.
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    // Every later step while it keeps touching.
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    // The first step it no longer touches (no contacts in the record).
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

} // namespace Engine
