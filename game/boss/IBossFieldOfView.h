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
    // Degrees the cone is turned about the vertical axis from the teacher's forward (180 looks
    // behind it).
    virtual float AngleOffset() const = 0;
    virtual void SetAngleOffset(float degrees) = 0;
};

} // namespace Game
