#pragma once
// Marks a scene object's static geometry for navigation baking: a box (center and size in the
// object's local space) or a triangle list (local vertices, index triples wound as NavMeshGeometry
// describes). Walkable sources are floors, ramps and platforms; the others are walls and props
// that only block. It does nothing at run time; the bake gathers it (NavMeshGeometry::Gather).
// Content: {"type": "Engine.NavMeshSource", "fields": {"_shape": "Box", "_size": [1, 2, 1],
// "_walkable": false}}.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"

namespace Engine {

class NavMeshGeometry;

enum class NavMeshSourceShape { Box = 0, Triangles = 1 };

class NavMeshSource final : public Component {
    ENGINE_OBJECT_TYPE(NavMeshSource, "Engine.NavMeshSource", Component)
public:
    NavMeshSourceShape GetShape() const { return _shape; }
    void SetShape(NavMeshSourceShape shape) { _shape = shape; }
    // Box centre in local space.
    const glm::vec3& GetCenter() const { return _center; }
    void SetCenter(const glm::vec3& center) { _center = center; }
    // Box full size in local space (the sign of each axis is ignored).
    const glm::vec3& GetSize() const { return _size; }
    void SetSize(const glm::vec3& size) { _size = size; }
    // Triangle-list vertices in local space.
    const std::vector<glm::vec3>& GetVertices() const { return _vertices; }
    // Triangle-list index triples into the vertices.
    const std::vector<std::int32_t>& GetIndices() const { return _indices; }
    void SetTriangles(std::vector<glm::vec3> vertices, std::vector<std::int32_t> indices);
    // True for surfaces agents walk on, false for obstacles.
    bool IsWalkable() const { return _walkable; }
    void SetWalkable(bool walkable) { _walkable = walkable; }

    // Adds the geometry in world space at the object's current placement. A triangle list with bad
    // indices adds nothing and logs an error naming the object.
    void AppendTo(NavMeshGeometry& geometry) const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    NavMeshSourceShape _shape = NavMeshSourceShape::Box;
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
    std::vector<glm::vec3> _vertices;
    std::vector<std::int32_t> _indices;
    bool _walkable = true;
};

} // namespace Engine

ENGINE_ENUM(Engine::NavMeshSourceShape, "NavMeshSourceShape", "Engine.NavMeshSourceShape",
            {{"Box", 0}, {"Triangles", 1}})
