/*
 * Keeps triangle data and its cached box in step, whether the data comes from code or from
 * content. Both ways in run the same check and then rebuild the box; they differ on bad data,
 * where SetData throws and Read reports an error and empties the mesh.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>
#include <string>

#include "engine/content/ContentContext.h"
#include "engine/content/FieldVisitor.h"

namespace Engine {

std::string Mesh::Validate(const std::vector<Vector3>& vertices, const std::vector<std::int32_t>& indices) {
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

void Mesh::SetData(std::vector<Vector3> vertices, std::vector<std::int32_t> indices) {
    // Checked before either member is touched, so a throw leaves the old mesh and its box intact.
    const std::string problem = Validate(vertices, indices);
    if (!problem.empty()) {
        throw std::invalid_argument("Mesh::SetData: " + problem);
    }
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    UpdateBounds();
}

void Mesh::UpdateBounds() {
    _bounds = Bounds();
    if (_vertices.empty()) {
        return;
    }
    // Seeding with a real vertex keeps the origin out: a lone vertex at (5, 5, 5) gives a box
    // there, not one stretched from (0, 0, 0).
    _bounds.SetMinMax(_vertices.front(), _vertices.front());
    for (const Vector3& vertex : _vertices) {
        _bounds.Encapsulate(vertex);
    }
}

void Mesh::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "_vertices", _vertices);
    VisitField(visitor, "_indices", _indices);
}

bool Mesh::Read(const nlohmann::json& document, ContentContext& context) {
    Asset::Read(document, context);
    const std::string problem = Validate(_vertices, _indices);
    if (!problem.empty()) {
        context.Error("fields._indices", problem + "; the mesh is left empty");
        _vertices.clear();
        _indices.clear();
    }
    UpdateBounds();
    return true;
}

} // namespace Engine
