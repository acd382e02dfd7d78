#pragma once
// The static geometry a navigation mesh is baked from, in world space: triangles that are walkable
// (floors, ramps, platforms: their upward faces become the mesh where the slope allows) or not
// (walls, props: they only block), plus the solid volumes of boxes. Triangles face the side from
// which their corners run clockwise (the engine's left-handed convention), so a floor's corners run
// clockwise seen from above; a walkable triangle seen from below is not walked on.
//
// Triangles alone only describe surfaces, so the inside of a closed mesh taller than an agent would
// read as an enclosed walkable pocket. Boxes therefore also add their footprint as a solid volume:
// everything inside it is blocked, except the top of a walkable box.
#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class SceneObject;

class NavMeshGeometry {
public:
    struct Triangle {
        std::int32_t A = 0;
        std::int32_t B = 0;
        std::int32_t C = 0;
        bool Walkable = true;
    };
    // A solid prism: a convex footprint on the ground plane (x, z) between two heights.
    struct SolidVolume {
        std::vector<glm::vec2> Footprint;
        float MinY = 0.0f;
        // For a walkable box the lowest corner of its top face, so the top itself stays walkable.
        float MaxY = 0.0f;
        bool KeepsTop = false;
    };

    // A box of the given full size around center, in the local space that localToWorld maps to the
    // world (rotation and scale included).
    void AddBox(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size, bool walkable);
    // Triangles as index triples into vertices, both in local space. False, adding nothing, when the
    // index count is not a multiple of three or an index is out of range.
    bool AddTriangles(const glm::mat4& localToWorld, std::span<const glm::vec3> vertices,
                      std::span<const std::int32_t> indices, bool walkable);

    // The geometry of every enabled NavMeshSource in the roots' subtrees, skipping objects that are
    // inactive themselves (and their children); the roots' own ancestors may be inactive.
    static NavMeshGeometry Gather(const std::vector<SceneObject*>& roots);

    // World-space corners the triangles index.
    const std::vector<glm::vec3>& GetVertices() const { return _vertices; }
    // In the order they were added.
    const std::vector<Triangle>& GetTriangles() const { return _triangles; }
    // One per box with an area on the ground plane.
    const std::vector<SolidVolume>& GetSolidVolumes() const { return _volumes; }
    // True without triangles (nothing to bake).
    bool IsEmpty() const { return _triangles.empty(); }

private:
    std::vector<glm::vec3> _vertices;
    std::vector<Triangle> _triangles;
    std::vector<SolidVolume> _volumes;
};

} // namespace Engine
