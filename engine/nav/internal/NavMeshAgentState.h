#pragma once
// The run-time navigation state of one NavMeshAgent, kept out of its public header.
#include <vector>

#include <glm/vec3.hpp>
#include <recastnavigation/DetourPathCorridor.h>

#include "engine/nav/NavMeshPath.h"
#include "engine/nav/internal/NavMeshInstance.h"

namespace Engine::NavInternal {

struct NavMeshAgentState {
    NavMeshAgentState() { Corridor.init(MaxPathPolygons); }

    // Null while detached.
    NavMeshInstance* Mesh = nullptr;
    // The polygons from the agent's position to its path's end (one polygon without a path).
    dtPathCorridor Corridor;
    glm::vec3 Position{0.0f};
    // The transform position the agent last wrote or saw; any other value was set from outside.
    glm::vec3 TrackedPosition{0.0f};
    bool Registered = false;

    bool HasDestination = false;
    bool PathPending = false;
    bool HasPath = false;
    MeshPoint Destination;
    NavMeshPathStatus Status = NavMeshPathStatus::Complete;
    float RemainingDistance = 0.0f;
    bool VelocityWritten = false;

    bool NotOnMeshReported = false;
    bool DestinationReported = false;

    std::vector<float> CornerPositions;
    std::vector<unsigned char> CornerFlags;
    std::vector<dtPolyRef> CornerPolygons;
    // What the corners above were found from: they depend only on the mesh and the corridor (its
    // position, target and polygons), so a frame that changed none of these reuses them.
    const NavMeshInstance* CornersMesh = nullptr;
    glm::vec3 CornersPosition{0.0f};
    glm::vec3 CornersTarget{0.0f};
    std::vector<dtPolyRef> CornersPath;
    int CornerCount = -1;
};

} // namespace Engine::NavInternal
