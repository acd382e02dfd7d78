/*
 * Converts between screen points and points on a UI rectangle, and gathers the bounds of a tree of
 * rectangles. The screen queries form a chain: the containment test asks for the local point,
 * which asks for the world point, and that one intersects a ray with the rectangle's plane. A miss
 * at the bottom of the chain comes back as false through each level. The bounds query stands apart
 * and walks the child transforms recursively. No state is kept between calls.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Grows the box by the corners of this rectangle, then recurses into its children. A transform
// without a rectangle adds nothing itself, but its children are still visited.
void EncapsulateCorners(const Transform& relativeTo, const Transform& transform,
                        std::optional<Bounds>& bounds) {
    // An inactive object ends the walk here, so its whole subtree is left out.
    if (!transform.GetSceneObject().IsActiveInHierarchy()) {
        return;
    }
    if (const RectTransform* rect = RectTransform::Of(transform)) {
        for (const Vector3& corner : rect->GetWorldCorners()) {
            const Vector3 local = relativeTo.InverseTransformPoint(corner);
            if (bounds) {
                bounds->Encapsulate(local);
            } else {
                // The first corner starts a zero-sized box. Starting from a default box instead
                // would pull the origin into the result.
                bounds = Bounds(local, Vector3(0.0f));
            }
        }
    }
    for (const Transform* child : transform.GetChildren()) {
        EncapsulateCorners(relativeTo, *child, bounds);
    }
}

} // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    // Has to come before the position and forward axis are read, since the plane is built from
    // them.
    rect.ForceUpdate();
    const Transform& transform = rect.GetTransform();
    const Vector3 planePoint = transform.GetPosition();
    const Vector3 normal = transform.Forward();
    Vector3 origin(screenPoint, 0.0f);
    Vector3 direction(0.0f, 0.0f, 1.0f);
    if (camera != nullptr) {
        const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint, 0.0f));
        origin = ray.Origin;
        direction = ray.Direction;
    }
    const float facing = glm::dot(direction, normal);
    // The ray runs almost parallel to the plane, and the division below would blow up.
    if (std::abs(facing) < 1e-6f) {
        return false;
    }
    // Distance along the ray to the plane. With no camera, point (100, 50) and a plane at z = 5
    // facing +Z, facing is 1 and distance is 5, giving (100, 50, 5).
    const float distance = glm::dot(planePoint - origin, normal) / facing;
    // An overlay has no eye: the plane counts on either side of the screen.
    if (camera != nullptr && distance < 0.0f) {
        return false;
    }
    worldPoint = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    const Vector3 local = rect.GetTransform().InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    // The order matters: local is set only when the conversion succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (camera == nullptr) {
        return {worldPoint.x, worldPoint.y};
    }
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform& relativeTo,
                                                                  const Transform& child) {
    std::optional<Bounds> bounds;
    EncapsulateCorners(relativeTo, child, bounds);
    // No active rectangle was found, so there is no box to return but the default one.
    return bounds.value_or(Bounds());
}

} // namespace Engine
