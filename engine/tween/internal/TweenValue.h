#pragma once
// The value side of a tweener: reads its start from the target, writes eased values into it. Each kind
// of tween (transform move, rotation, path, getter-setter value) implements it; the runtime drives
// time, loops and callbacks and never knows the value's type.
#include <variant>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"

namespace Engine::TweenInternal {

using TweenFromValue = std::variant<float, glm::vec2, glm::vec3, glm::vec4, glm::quat, Color>;

class ITweenValue {
public:
    virtual ~ITweenValue() = default;
    // Called once, at the tween's first render: take the start (the target's current value unless a
    // start was set) and resolve a relative end.
    virtual void Start() = 0;
    // Writes the value at eased progress (exactly the end at 1); incrementLoop is the number of whole
    // changes an Incremental loop adds (0 otherwise).
    virtual void Apply(float eased, int incrementLoop) = 0;
    // An explicit start; false when the value is not of the tween's type.
    virtual bool SetFrom(const TweenFromValue& value, bool relative) = 0;

    // The end is an offset from the start.
    void SetRelative(bool relative) { _relative = relative; }
    // Written values are rounded to whole numbers.
    void SetSnapping(bool snapping) { _snapping = snapping; }

protected:
    bool _relative = false;
    bool _snapping = false;
};

} // namespace Engine::TweenInternal
