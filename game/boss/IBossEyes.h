#pragma once
// The teacher's eyes, a component on the teacher's object: they follow a target or rest.
namespace Engine {
class Transform;
}

namespace Game {

class IBossEyes {
public:
    virtual ~IBossEyes() = default;
    // The transform the eyes follow from now on; null lets them return to rest.
    virtual void SetTarget(Engine::Transform* target) = 0;
};

} // namespace Game
