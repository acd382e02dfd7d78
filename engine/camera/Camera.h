#pragma once
// A view into the world: perspective or orthographic projection, clip planes, and the part of the
// screen it draws into. The camera sits at its transform's world position and looks along its
// Forward() (left-handed, Y up, +Z forward); the transform's scale is ignored.
//
// Spaces: camera space is left-handed with +Z along the view; viewport points are normalized to
// the camera's viewport, (0, 0) bottom-left and (1, 1) top-right; screen points are pixels from the
// bottom-left of the screen (Engine::Screen). In every point form z is the distance along the
// camera's forward axis (camera-space z), negative behind the camera. A perspective camera cannot
// place a point of its own plane (z = 0) on the screen: x and y come out non-finite there.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/camera/Ray.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace Engine {

class Camera final : public Component {
    ENGINE_OBJECT_TYPE(Camera, "Engine.Camera", Component)
public:
    // The tag that makes a camera eligible for Main().
    static constexpr std::string_view MainCameraTag = "MainCamera";
    // Limits SetFieldOfView clamps to, in degrees.
    static constexpr float MinFieldOfView = 0.01f;
    static constexpr float MaxFieldOfView = 179.0f;

    // The first enabled (active and enabled) camera tagged MainCameraTag, in enabling order; null
    // when there is none.
    static Camera* Main();
    // Every enabled camera, in the order they became enabled.
    static std::vector<Camera*> AllCameras();

    // True for an orthographic projection, false for perspective (the default).
    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Vertical field of view of the perspective projection, in degrees (default 60).
    float GetFieldOfView() const { return _fieldOfView; }
    // Clamped to [MinFieldOfView, MaxFieldOfView]; a NaN keeps the current value.
    void SetFieldOfView(float degrees);
    // Half the vertical extent of the orthographic view, in scene units (default 5).
    float GetOrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    // Width over height: the value set, else from the pixel rect (1 while the pixel rect is empty).
    float GetAspect() const;
    // Fixes the aspect until ResetAspect; must be positive.
    void SetAspect(float aspect);
    // The aspect follows the pixel rect again.
    void ResetAspect() { _aspectOverride = 0.0f; }

    // Distances along forward of the near and far clip planes (default 0.3 and 1000). A perspective
    // camera needs 0 < near < far, an orthographic one near < far; the projection is degenerate
    // otherwise.
    float GetNearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float GetFarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }

    // The part of the screen drawn into, normalized: (0, 0, 1, 1) is the whole screen (default).
    const Rect& GetViewportRect() const { return _viewportRect; }
    void SetViewportRect(const Rect& rect) { _viewportRect = rect; }
    // The viewport rect clipped to [0, 1] and scaled to the screen, in pixels from the bottom-left.
    Rect GetPixelRect() const;

    // Drawing order among cameras: lower draws first (default 0).
    float GetDepth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // Bit i set draws objects of layer i (default: every layer).
    std::uint32_t GetCullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    // True when the culling mask includes the layer (0 to 31); false for any other layer.
    bool RendersLayer(int layer) const;
    // The colour the view is cleared to (default opaque black).
    const Color& GetBackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }

    // World point to screen pixels (z: distance along forward).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // World point to viewport coordinates (z: distance along forward).
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // Viewport point with z = distance along forward to a world point.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // Screen point with z = distance along forward to a world point.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // Screen pixels to viewport coordinates; z passes through.
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    // Viewport coordinates to screen pixels; z passes through.
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // The ray from the near plane through the viewport point (its z is ignored): from the eye
    // outward for perspective, along forward for orthographic.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    // ViewportPointToRay of the screen point (its z is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Camera space to clip space: x and y in [-1, 1] across the view, z from -1 at the near plane
    // to 1 at the far plane, w the distance along forward (1 for orthographic).
    glm::mat4 GetProjectionMatrix() const;
    // World space to camera space (the inverse of the camera's position and rotation).
    glm::mat4 GetViewMatrix() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    // Camera-space point to viewport coordinates.
    Vector3 CameraToViewport(const Vector3& point) const;
    // Half the view's height at distance 1 (perspective).
    float TanHalfFieldOfView() const;

    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    // 0 while the aspect follows the pixel rect.
    float _aspectOverride = 0.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    Rect _viewportRect{0.0f, 0.0f, 1.0f, 1.0f};
    float _depth = 0.0f;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    Color _backgroundColor = Color::Black;
};

} // namespace Engine
