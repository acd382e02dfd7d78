#pragma once
// The built-in shapes renderers draw, in their local space, centred on the origin: Box a unit cube;
// Sphere of diameter 1; Capsule and Cylinder of height 2 and diameter 1 along Y; Plane 10 x 10 in the
// XZ plane. Custom draws a content Mesh.
#include "engine/core/Enum.h"
#include "engine/math/Bounds.h"

namespace Engine {

enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Plane, Custom };

// The local box of a built-in shape; an empty box at the origin for Custom (the mesh knows its own).
Bounds PrimitiveLocalBounds(PrimitiveMesh mesh);

} // namespace Engine

ENGINE_ENUM(Engine::PrimitiveMesh, "PrimitiveMesh", "Engine.PrimitiveMesh",
            {{"Box", 0}, {"Sphere", 1}, {"Capsule", 2}, {"Cylinder", 3}, {"Plane", 4}, {"Custom", 5}})
