/*
 * Turns the stored box or triangle list into geometry for a bake, _shape alone deciding which of
 * the two AppendTo hands over, and shows the fields to a visitor.
 */
#include "engine/nav/NavMeshSource.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshGeometry.h"

namespace Engine {

// Stores both lists unchecked and leaves _shape as it is; the indices are only judged when
// AppendTo passes them to AddTriangles.
void NavMeshSource::SetTriangles(std::vector<glm::vec3> vertices, std::vector<std::int32_t> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
}

void NavMeshSource::AppendTo(NavMeshGeometry& geometry) const {
    const glm::mat4 localToWorld = GetTransform().LocalToWorldMatrix();
    // A box ignores any stored triangle list, so both can be held at once.
    if (_shape == NavMeshSourceShape::Box) {
        geometry.AddBox(localToWorld, _center, _size, _walkable);
        return;
    }
    if (!geometry.AddTriangles(localToWorld, _vertices, _indices, _walkable)) {
        Log::Error("NavMeshSource on '" + GetSceneObject().GetName() +
                   "': the triangle indices must come in threes and name existing vertices; not baked");
    }
}

void NavMeshSource::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_shape", _shape);
    VisitField(visitor, "_center", _center);
    VisitField(visitor, "_size", _size);
    VisitField(visitor, "_vertices", _vertices);
    VisitField(visitor, "_indices", _indices);
    VisitField(visitor, "_walkable", _walkable);
}

} // namespace Engine
