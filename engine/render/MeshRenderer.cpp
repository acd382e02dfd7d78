/*
 * Picks the local box by the kind of shape and keeps that kind in step when a custom mesh is set.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/FieldVisitor.h"

namespace Engine {

void MeshRenderer::SetCustomMesh(Mesh* mesh) {
    _customMesh = mesh;
    _mesh = mesh != nullptr ? PrimitiveMesh::Custom : PrimitiveMesh::Box;
}

Bounds MeshRenderer::GetLocalBounds() const {
    if (_mesh == PrimitiveMesh::Custom) {
        // SetMesh can choose Custom with no mesh set, so null is a normal case here.
        const Mesh* mesh = _customMesh.Get();
        return mesh != nullptr ? mesh->GetLocalBounds() : Bounds();
    }
    return PrimitiveLocalBounds(_mesh);
}

void MeshRenderer::VisitFields(FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    VisitField(visitor, "_mesh", _mesh);
    VisitField(visitor, "_customMesh", _customMesh);
    VisitField(visitor, "_material", _material);
}

} // namespace Engine
