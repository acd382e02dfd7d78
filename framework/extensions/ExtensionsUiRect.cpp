/*
 * Edits UI rectangles by reading a value from the RectTransform or its Transform, changing part of
 * it and writing it back. Sizes go through the current anchors, moves through the anchored
 * position, and the single-axis moves pass zero for the other axis to the two-axis one. The two
 * ratio methods share one world-width measurement and are reciprocals of each other. No state is
 * kept between calls.
 */
#include "framework/extensions/ExtensionsUiRect.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace VxFramework {

using Engine::RectAxis;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Signed difference along world x alone, so it equals the drawn width only while the rectangle's
// horizontal edge runs along world x; a turned rectangle measures shorter.
float WorldWidth(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return corners[2].x - corners[0].x;
}

} // namespace

void ExtensionsUiRect::SetWidth(RectTransform& rect, float width) {
    rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, width);
}

void ExtensionsUiRect::SetHeight(RectTransform& rect, float height) {
    rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, height);
}

void ExtensionsUiRect::SetAnchoredPositionX(RectTransform& rect, float x) {
    Vector2 position = rect.GetAnchoredPosition();
    position.x = x;
    rect.SetAnchoredPosition(position);
}

void ExtensionsUiRect::SetAnchoredPositionY(RectTransform& rect, float y) {
    Vector2 position = rect.GetAnchoredPosition();
    position.y = y;
    rect.SetAnchoredPosition(position);
}

void ExtensionsUiRect::TranslateX(RectTransform& rect, float x) {
    TranslateXY(rect, x, 0.0f);
}

void ExtensionsUiRect::TranslateY(RectTransform& rect, float y) {
    TranslateXY(rect, 0.0f, y);
}

void ExtensionsUiRect::TranslateXY(RectTransform& rect, float x, float y) {
    rect.SetAnchoredPosition(rect.GetAnchoredPosition() + Vector2(x, y));
}

void ExtensionsUiRect::Fill(RectTransform& rect) {
    Engine::Transform& transform = rect.GetTransform();
    transform.SetLocalPosition(Vector3(0.0f));
    rect.SetAnchorMin(Vector2(0.0f));
    rect.SetAnchorMax(Vector2(1.0f));
    rect.SetOffsetMin(Vector2(0.0f));
    rect.SetOffsetMax(Vector2(0.0f));
    rect.SetPivot(Vector2(0.5f));
    // glm::quat takes w first, so this is the identity. It is the world rotation, so a rotated
    // parent does not tilt the rectangle, whereas the scale set next is local and still combines
    // with the parent's.
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(Vector3(1.0f));
}

float ExtensionsUiRect::GetPixelPerUnit(const RectTransform& rect) {
    // A rectangle 200 wide that spans 2 world units gives 100, and GetUnitPerPixel gives 0.01. The
    // world width must not be zero here.
    return rect.GetRect().Width / WorldWidth(rect);
}

float ExtensionsUiRect::GetUnitPerPixel(const RectTransform& rect) {
    return WorldWidth(rect) / rect.GetRect().Width;
}

Vector3 ExtensionsUiRect::ToWorldPosition(const RectTransform& rect, const Engine::Camera* camera) {
    const Vector3 world = rect.GetTransform().GetPosition();
    Vector2 local(0.0f);
    // Only x and y enter the mapping; the world z survives solely in the fallback return.
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, Vector2(world.x, world.y),
                                                                          camera, local)) {
        return world;
    }
    return rect.GetTransform().TransformPoint(Vector3(local, 0.0f));
}

} // namespace VxFramework
