#pragma once
// Draws a character's body with one of several materials: the skins a game switches between. The shape
// is a built-in primitive or a content Mesh, as for MeshRenderer.
// Content fields: "_mesh" (default Capsule), "_customMesh", "_materials" (list), "_materialIndex".
#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class SkinRenderer final : public Renderer {
    ENGINE_OBJECT_TYPE(SkinRenderer, "Engine.SkinRenderer", Renderer)
public:
    // The shape drawn (default Capsule).
    PrimitiveMesh GetMesh() const { return _mesh; }
    void SetMesh(PrimitiveMesh mesh) { _mesh = mesh; }
    // The mesh drawn when GetMesh() is Custom; null draws nothing.
    Mesh* GetCustomMesh() const { return _customMesh.Get(); }
    // Also sets the kind to Custom (or back to Capsule for null).
    void SetCustomMesh(Mesh* mesh);

    // The skins, in content order.
    const std::vector<Material>& GetMaterials() const { return _materials; }
    // Replaces the list; the index goes back to 0.
    void SetMaterials(std::vector<Material> materials);
    // Index of the material drawn, in [0, material count) (0 while the list is empty).
    std::size_t GetMaterialIndex() const { return _materialIndex; }
    // Switches the skin; an index outside the list throws std::out_of_range.
    void SetMaterialIndex(std::size_t index);
    // The material drawn: the current entry, or a plain white one while the list is empty.
    const Material& GetMaterial() const;

    // The primitive's box, or the custom mesh's (empty at the origin without one).
    Bounds GetLocalBounds() const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    PrimitiveMesh _mesh = PrimitiveMesh::Capsule;
    Handle<Mesh> _customMesh;
    std::vector<Material> _materials;
    std::size_t _materialIndex = 0;
};

} // namespace Engine
