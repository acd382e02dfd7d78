#pragma once
// A simple triangle mesh from content: {"type": "Engine.Mesh", "fields": {"_vertices": [[x, y, z], ...],
// "_indices": [0, 1, 2, ...]}}, three indices per triangle. Bad indices are a content error and leave
// the mesh empty.
#include <cstdint>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace Engine {

class Mesh final : public Asset {
    ENGINE_OBJECT_TYPE(Mesh, "Engine.Mesh", Asset)
public:
    Mesh() = default;

    // Vertex positions in the mesh's space.
    const std::vector<Vector3>& GetVertices() const { return _vertices; }
    // Three per triangle, each a vertex index.
    const std::vector<std::int32_t>& GetIndices() const { return _indices; }
    // Replaces the data; throws std::invalid_argument (keeping the old data) when the index count is
    // not a multiple of 3 or an index is outside the vertices.
    void SetData(std::vector<Vector3> vertices, std::vector<std::int32_t> indices);
    // The box around every vertex, in the mesh's space; empty at the origin without vertices.
    Bounds GetLocalBounds() const { return _bounds; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    bool Read(const nlohmann::json& document, ContentContext& context) override;

private:
    // Empty when the data is sound, else the reason.
    static std::string Validate(const std::vector<Vector3>& vertices,
                                const std::vector<std::int32_t>& indices);
    void UpdateBounds();

    std::vector<Vector3> _vertices;
    std::vector<std::int32_t> _indices;
    Bounds _bounds;
};

} // namespace Engine
