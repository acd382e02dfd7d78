/*
 * Keeps a character's shape and its list of skins, and answers which material and which box are
 * current. The setters and the content loader both leave the index valid, so GetMaterial can use
 * it without checking again.
 */
#include "engine/render/SkinRenderer.h"

#include <stdexcept>
#include <string>

#include "engine/content/FieldVisitor.h"

namespace Engine {
namespace {

const Material s_defaultMaterial{};

} // namespace

void SkinRenderer::SetCustomMesh(Mesh* mesh) {
    _customMesh = mesh;
    _mesh = mesh != nullptr ? PrimitiveMesh::Custom : PrimitiveMesh::Capsule;
}

void SkinRenderer::SetMaterials(std::vector<Material> materials) {
    _materials = std::move(materials);
    // The old index could lie past the end of a shorter new list.
    _materialIndex = 0;
}

void SkinRenderer::SetMaterialIndex(std::size_t index) {
    if (index >= _materials.size()) {
        throw std::out_of_range("SkinRenderer::SetMaterialIndex: index " + std::to_string(index) +
                                " outside the " + std::to_string(_materials.size()) + " materials");
    }
    _materialIndex = index;
}

const Material& SkinRenderer::GetMaterial() const {
    return _materials.empty() ? s_defaultMaterial : _materials[_materialIndex];
}

Bounds SkinRenderer::GetLocalBounds() const {
    if (_mesh == PrimitiveMesh::Custom) {
        const Mesh* mesh = _customMesh.Get();
        // The kind can be Custom with no mesh set, through SetMesh or content.
        return mesh != nullptr ? mesh->GetLocalBounds() : Bounds();
    }
    return PrimitiveLocalBounds(_mesh);
}

void SkinRenderer::VisitFields(FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    VisitField(visitor, "_mesh", _mesh);
    VisitField(visitor, "_customMesh", _customMesh);
    VisitField(visitor, "_materials", _materials);
    // A signed copy keeps a negative number from content recognisable below, instead of wrapping
    // to a huge index.
    auto index = static_cast<std::int32_t>(_materialIndex);
    VisitField(visitor, "_materialIndex", index);
    if (visitor.IsLoading()) {
        // With two materials 0 and 1 pass and 2 is reported; an empty list accepts just 0.
        const bool inRange = index >= 0 && (static_cast<std::size_t>(index) < _materials.size() ||
                                            (index == 0 && _materials.empty()));
        if (!inRange) {
            visitor.ReportError("_materialIndex",
                                "outside the " + std::to_string(_materials.size()) + " materials; using 0");
            index = 0;
        }
        _materialIndex = static_cast<std::size_t>(index);
    }
}

} // namespace Engine
