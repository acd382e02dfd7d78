#pragma once
// What a navigation mesh is baked for: the agent's size and reach, and the voxel size the level's
// geometry is sampled at. Smaller cells follow the geometry more closely and cost time and memory at
// bake time (the mesh itself stays small). Content: the record {"agentRadius": 0.5, ...}.
#include <string>

namespace Engine {

class FieldVisitor;

struct NavMeshBuildSettings {
    // Scene units; the mesh keeps this far from walls and obstacles.
    float AgentRadius = 0.5f;
    // Scene units; the mesh leaves out places with less headroom.
    float AgentHeight = 2.0f;
    // Scene units; the highest step an agent walks up or down.
    float AgentMaxClimb = 0.4f;
    // Degrees from horizontal, in [0, 90); steeper surfaces are not walkable.
    float AgentMaxSlope = 45.0f;
    // Horizontal voxel size in scene units; about a third of the radius follows walls well.
    float CellSize = 0.15f;
    // Vertical voxel size in scene units.
    float CellHeight = 0.1f;

    // Empty when every value is in range, else the first fault ("agentRadius must be >= 0").
    std::string Validate() const;
    void VisitFields(FieldVisitor& visitor);

    bool operator==(const NavMeshBuildSettings& other) const = default;
};

} // namespace Engine
