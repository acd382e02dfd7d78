#pragma once
// Queries over the navigation meshes of the current world (those of active NavMeshSurfaces).
// Points are snapped to a mesh as agents snap theirs: a start within AttachRange horizontally of a
// mesh, at any height over the level; a destination within NavMeshAgent::DestinationSnapRange. With
// several meshes, the one nearest the start answers. Without a world or a mesh every query reports
// nothing found.
#include <optional>

#include <glm/vec3.hpp>

#include "engine/nav/NavMeshPath.h"

namespace Engine {

// A point found on a mesh.
struct NavMeshHit {
    glm::vec3 Position{0.0f};
    // Straight-line distance from the queried point.
    float Distance = 0.0f;
};

// Where a straight walk over the mesh stops.
struct NavMeshRaycastHit {
    // True when a mesh edge (a wall, an obstacle, the mesh's border) stops the walk before the target.
    bool Blocked = false;
    // Where the walk stops, on the mesh: the edge hit, or the target's point when not blocked.
    glm::vec3 Position{0.0f};
    // The edge's normal on the ground plane, pointing back toward the start; zero when not blocked.
    glm::vec3 Normal{0.0f};
    // Ground distance walked from the start's point on the mesh.
    float Distance = 0.0f;
};

class NavMesh {
public:
    // Horizontal range within which a position counts as on a mesh (agents, query starts).
    static constexpr float AttachRange = 1.0f;

    // The mesh point nearest to point, if one lies within maxDistance of it (a floor right under the
    // point wins over a closer polygon beside it when the point is within a step of that floor).
    static std::optional<NavMeshHit> SamplePosition(const glm::vec3& point, float maxDistance);
    // Walks straight from from toward to over the mesh (heights follow the mesh). None when from
    // is not on a mesh.
    static std::optional<NavMeshRaycastHit> Raycast(const glm::vec3& from, const glm::vec3& to);
    // The shortest path from from to to, with the status an agent would report for it.
    static NavMeshPath CalculatePath(const glm::vec3& from, const glm::vec3& to);
    // Meshes in the current world's navigation.
    static int MeshCount();
};

} // namespace Engine
