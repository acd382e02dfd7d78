#pragma once
// Triangle lists of the built-in shapes, in the sizes PrimitiveMesh documents, with outward normals,
// and of content meshes (flat normals per triangle).
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/PrimitiveMesh.h"

namespace Engine {

class Mesh;

struct LitVertex {
    Vector3 Position{0.0f};
    Vector3 Normal{0.0f, 1.0f, 0.0f};
};

class PrimitiveGeometry {
public:
    // The triangles of a built-in shape; empty for Custom.
    static std::vector<LitVertex> Build(PrimitiveMesh mesh);
    // The triangles of a content mesh with a flat normal per triangle.
    static std::vector<LitVertex> Build(const Mesh& mesh);
};

} // namespace Engine
