#pragma once
// Draws one mesh (a built-in primitive or a content Mesh) with one material.
// Content fields: "_mesh" (PrimitiveMesh), "_customMesh" (a Mesh asset, for Custom), "_material".
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer final : public Renderer {
    ENGINE_OBJECT_TYPE(MeshRenderer, "Engine.MeshRenderer", Renderer)
public:
    // The shape drawn (default Box).
    PrimitiveMesh GetMesh() const { return _mesh; }
    void SetMesh(PrimitiveMesh mesh) { _mesh = mesh; }
    // The mesh drawn when GetMesh() is Custom; null draws nothing.
    Mesh* GetCustomMesh() const { return _customMesh.Get(); }
    // Also sets the kind to Custom (or back to Box for null).
    void SetCustomMesh(Mesh* mesh);
    // The material drawn (default plain white).
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& material) { _material = material; }

    // The primitive's box, or the custom mesh's (empty at the origin without one).
    Bounds GetLocalBounds() const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    PrimitiveMesh _mesh = PrimitiveMesh::Box;
    Handle<Mesh> _customMesh;
    Material _material;
};

} // namespace Engine
