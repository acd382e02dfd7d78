#pragma once
// Static geometry as triangles: vertices in the object's local space (scaled with it) and three
// indices per triangle. A triangle faces the side from which its corners run clockwise (the engine's
// left-handed convention; its normal is (b - a) x (c - a)): rays and sweeps hit front faces only, so
// a ray leaving a closed mesh from inside passes out. Only the surface collides: a small collider
// wholly inside a closed mesh touches nothing, and a mesh trigger reports colliders that cross its
// surface. Meant for level geometry without a body: under a Rigidbody the mesh takes no part in the
// simulation or the queries (a warning is logged once).
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

class MeshCollider final : public Collider {
    ENGINE_OBJECT_TYPE(MeshCollider, "Engine.MeshCollider", Collider)
public:
    // In the object's local space, before scaling.
    const std::vector<Vector3>& GetVertices() const { return _vertices; }
    // Three per triangle, each an index into the vertices.
    const std::vector<std::int32_t>& GetIndices() const { return _indices; }
    // Replaces the triangles; throws std::invalid_argument (keeping the old ones) when the index
    // count is not a multiple of 3 or an index is outside the vertices.
    void SetMesh(std::vector<Vector3> vertices, std::vector<std::int32_t> indices);

    // Content: "_vertices" and "_indices"; inconsistent data is a content error and empties the mesh.
    void VisitFields(FieldVisitor& visitor) override;

private:
    void DescribeShape(PhysicsInternal::ColliderShape& shape) const override;

    std::vector<Vector3> _vertices;
    std::vector<std::int32_t> _indices;
};

} // namespace Engine
