#pragma once
// A path over the navigation mesh: how far it gets and its corners, start and end included.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Enum.h"

namespace Engine {

enum class NavMeshPathStatus {
    // The path reaches the (snapped) destination.
    Complete = 0,
    // The destination cannot be reached; the path ends at the reachable point nearest to it.
    Partial = 1,
    // No path: the start or the destination is not on a mesh.
    Invalid = 2
};

struct NavMeshPath {
    NavMeshPathStatus Status = NavMeshPathStatus::Invalid;
    // Empty when invalid; otherwise from the start's point on the mesh to the path's end.
    std::vector<glm::vec3> Corners;

    // Sum of the segment lengths between the corners.
    float Length() const;
};

} // namespace Engine

ENGINE_ENUM(Engine::NavMeshPathStatus, "NavMeshPathStatus", "Engine.NavMeshPathStatus",
            {{"Complete", 0}, {"Partial", 1}, {"Invalid", 2}})
