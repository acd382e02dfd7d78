#pragma once
// Random sampling inside world boxes.
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace VxFramework {

class ExtensionsBounds {
public:
    // A point with each coordinate an engine random float in [centre - extents, centre + extents]
    // (ends included), drawn in the order x, y, z.
    static Engine::Vector3 GetRandomPointInside(const Engine::Bounds& box);
};

} // namespace VxFramework
