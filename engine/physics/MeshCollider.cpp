/*
 * Owns a triangle mesh and lets it in only after its indices are checked, whether it comes from
 * code or from content. A bad mesh throws in SetMesh but is reported and emptied on loading.
 */
#include "engine/physics/MeshCollider.h"

#include <stdexcept>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/physics/internal/ColliderShape.h"

namespace Engine {
namespace {

// Empty when the triangles are sound, else the reason.
std::string CheckMesh(const std::vector<Vector3>& vertices, const std::vector<std::int32_t>& indices) {
    // An empty mesh passes, as 0 is a multiple of 3.
    if (indices.size() % 3 != 0) {
        return "the index count " + std::to_string(indices.size()) + " is not a multiple of 3";
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= vertices.size()) {
            return "index " + std::to_string(i) + " (" + std::to_string(indices[i]) + ") is outside the " +
                   std::to_string(vertices.size()) + " vertices";
        }
    }
    return {};
}

} // namespace

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<std::int32_t> indices) {
    // Checked before the members are touched, so a throw leaves the previous mesh in place.
    if (const std::string problem = CheckMesh(vertices, indices); !problem.empty()) {
        throw std::invalid_argument("MeshCollider::SetMesh: " + problem);
    }
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    ShapeChanged();
}

void MeshCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    VisitField(visitor, "_vertices", _vertices);
    VisitField(visitor, "_indices", _indices);
    if (!visitor.IsLoading()) {
        return;
    }
    if (const std::string problem = CheckMesh(_vertices, _indices); !problem.empty()) {
        visitor.ReportError("_indices", problem + "; the mesh is left empty");
        // Both arrays are cleared together, which keeps every stored index inside the vertices.
        _vertices.clear();
        _indices.clear();
    }
    ShapeChanged();
}

void MeshCollider::DescribeShape(PhysicsInternal::ColliderShape& shape) const {
    shape = PhysicsInternal::ColliderShape{};
    shape.Kind = PhysicsInternal::ShapeKind::Mesh;
    // The shape points at the members instead of copying them, so it must not outlive this
    // collider.
    shape.Vertices = &_vertices;
    shape.Indices = &_indices;
}

} // namespace Engine
