#pragma once
// Layout helpers on UI rectangles: sizes with the current anchors, anchored-position edits, filling
// the parent, and the ratio of canvas units to world units. Main thread only.
#include "engine/math/Vector.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace VxFramework {

class ExtensionsUiRect {
public:
    // Horizontal size with the current anchors.
    static void SetWidth(Engine::RectTransform& rect, float width);
    // Vertical size with the current anchors.
    static void SetHeight(Engine::RectTransform& rect, float height);
    // Replaces the anchored position's x.
    static void SetAnchoredPositionX(Engine::RectTransform& rect, float x);
    // Replaces the anchored position's y.
    static void SetAnchoredPositionY(Engine::RectTransform& rect, float y);
    // Adds x to the anchored position.
    static void TranslateX(Engine::RectTransform& rect, float x);
    // Adds y to the anchored position.
    static void TranslateY(Engine::RectTransform& rect, float y);
    // Adds (x, y) to the anchored position.
    static void TranslateXY(Engine::RectTransform& rect, float x, float y);
    // Covers the parent exactly: local position 0, anchors 0..1, zero offsets, pivot at the centre,
    // world rotation identity, scale 1.
    static void Fill(Engine::RectTransform& rect);
    // Rectangle width over its world width (world x of corner 2 minus corner 0).
    static float GetPixelPerUnit(const Engine::RectTransform& rect);
    // World width over rectangle width.
    static float GetUnitPerPixel(const Engine::RectTransform& rect);
    // Reads the rectangle's world (x, y) as a screen point, maps it through the camera (null for an
    // overlay canvas) into the rectangle's plane and returns that point (local z 0) in world space;
    // the rectangle's own world position when the point misses the plane.
    static Engine::Vector3 ToWorldPosition(const Engine::RectTransform& rect, const Engine::Camera* camera);
};

} // namespace VxFramework
