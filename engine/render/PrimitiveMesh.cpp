/*
 * Maps a built-in shape to its local box, given as centre and full size, so a height of 2 spans -1
 * to 1 along Y.
 */
#include "engine/render/PrimitiveMesh.h"

namespace Engine {

Bounds PrimitiveLocalBounds(PrimitiveMesh mesh) {
    switch (mesh) {
    case PrimitiveMesh::Box:
    case PrimitiveMesh::Sphere:
        return Bounds(Vector3(0.0f), Vector3(1.0f));
    case PrimitiveMesh::Capsule:
    case PrimitiveMesh::Cylinder:
        return Bounds(Vector3(0.0f), Vector3(1.0f, 2.0f, 1.0f));
    case PrimitiveMesh::Plane:
        return Bounds(Vector3(0.0f), Vector3(10.0f, 0.0f, 10.0f));
    case PrimitiveMesh::Custom:
        break;
    }
    return Bounds();
}

} // namespace Engine
