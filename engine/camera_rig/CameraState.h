#pragma once
// Where a camera is and how it sees: what a virtual camera proposes and what a brain shows.
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

namespace Engine {

struct CameraState {
    Vector3 Position{0.0f};
    Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Vertical field of view, degrees.
    float FieldOfView = 60.0f;
};

} // namespace Engine
