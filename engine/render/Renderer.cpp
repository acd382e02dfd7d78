/*
 * Gives a renderer's world box by placing the eight corners of its local box and boxing the
 * results, so under rotation it can be larger than the shape.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"

namespace Engine {

Bounds Renderer::GetBounds() const {
    return LocalToWorld(GetLocalBounds());
}

Bounds Renderer::LocalToWorld(const Bounds& local) const {
    const glm::mat4 matrix = GetTransform().LocalToWorldMatrix();
    const Vector3 min = local.Min();
    const Vector3 max = local.Max();
    Bounds world;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of corner picks max or min on one axis: corner 5 is binary 101, so max x, min
        // y, max z.
        const Vector3 point((corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                            (corner & 4) != 0 ? max.z : min.z);
        const Vector3 placed = Vector3(matrix * glm::vec4(point, 1.0f));
        if (corner == 0) {
            world.SetMinMax(placed, placed);
        } else {
            world.Encapsulate(placed);
        }
    }
    return world;
}

} // namespace Engine
