#pragma once
// The teacher's walking front over its navigation agent, a component on the teacher's object.
#include "engine/math/Vector.h"

namespace Game {

class IBossMovement {
public:
    virtual ~IBossMovement() = default;
    // Walks to the position (clears the stopped flag).
    virtual void MoveTo(const Engine::Vector3& position) = 0;
    // Places the teacher on the position at once, without walking, and stops it.
    virtual void SetPosition(const Engine::Vector3& position) = 0;
    // Stops walking; the destination is kept.
    virtual void Stop() = 0;
    // True once a computed, complete path has been walked to within the stopping distance while not
    // stopped; false while a path is being computed.
    virtual bool IsReachedDestination() const = 0;
    // What is left of the path, in scene units.
    virtual float DistanceToDestination() const = 0;
    // Turns this frame towards the flat direction; true when it already faced it (within 0.1 degrees)
    // before this frame's turn. Called every frame until it returns true.
    virtual bool RotateTo(const Engine::Vector3& direction) = 0;
};

} // namespace Game
