#pragma once
// The teacher's view cone, a component on the teacher's object. Seeing is being inside the cone;
// there is no line-of-sight test.
namespace Engine {
class Transform;
}

namespace Game {

class IBossFieldOfView {
public:
    virtual ~IBossFieldOfView() = default;
    // True when the target's position lies inside the cone now.
    virtual bool IsTargetInRange(const Engine::Transform& target) const = 0;
};

} // namespace Game
