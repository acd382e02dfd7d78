/*
 * Converts points between world, viewport and screen space, builds the view and projection
 * matrices, and keeps the process-wide list of enabled cameras that Main searches. Conversions
 * meet in viewport space: a world point is moved into camera space, divided by the view's half
 * extents there, then scaled by the pixel rect, and the way back undoes these steps in reverse.
 * Pixel rect and derived aspect are computed from Screen on each call, so a new resolution counts
 * at once.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Screen.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

namespace Engine {
namespace {

// Enabled cameras in enabling order. A camera always deactivates before it is destroyed, so no
// entry outlives its camera.
std::vector<Camera*>& EnabledCameras() {
    // Built on first use, so the list exists whatever the order in which static objects are
    // initialised.
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

Camera* Camera::Main() {
    // Tags are compared on each call and nothing is cached, so a retagged camera counts from the
    // next call on.
    for (Camera* camera : EnabledCameras()) {
        if (camera->GetSceneObject().CompareTag(MainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    // Returned as a copy: the caller may enable or disable cameras while walking it.
    return EnabledCameras();
}

void Camera::OnActivate() {
    EnabledCameras().push_back(this);
}

void Camera::OnDeactivate() {
    // Erasing keeps the order of the others; a camera enabled again goes to the back and may lose
    // its place as Main.
    std::erase(EnabledCameras(), this);
}

void Camera::SetFieldOfView(float degrees) {
    // std::clamp would let a NaN through, because its comparisons are all false, and the NaN would
    // then spread into each projection.
    if (std::isnan(degrees)) {
        return;
    }
    _fieldOfView = std::clamp(degrees, MinFieldOfView, MaxFieldOfView);
}

float Camera::GetAspect() const {
    // Zero can mark "not set" because SetAspect refuses it.
    if (_aspectOverride > 0.0f) {
        return _aspectOverride;
    }
    const Rect pixels = GetPixelRect();
    // An empty rect would divide by zero. A full 1280x720 screen gives 1.78; its left half,
    // 640x720, gives 0.89.
    return pixels.Width > 0.0f && pixels.Height > 0.0f ? pixels.Width / pixels.Height : 1.0f;
}

void Camera::SetAspect(float aspect) {
    // The negated comparison also rejects NaN, which a plain aspect <= 0 would let pass.
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) {
        throw std::invalid_argument("Camera::SetAspect: the aspect must be positive and finite");
    }
    _aspectOverride = aspect;
}

Rect Camera::GetPixelRect() const {
    // The edges are clamped, not the size, so a rect that hangs over the screen keeps just its
    // visible part: X -0.25 with width 0.5 becomes 0 to 0.25, or pixels 0 to 320 of 1280.
    const float xMin = Mathf::Clamp01(_viewportRect.X);
    const float yMin = Mathf::Clamp01(_viewportRect.Y);
    // A negative width or height collapses to an empty rect at the minimum edge instead of an
    // inverted one.
    const float xMax = std::max(xMin, Mathf::Clamp01(_viewportRect.X + _viewportRect.Width));
    const float yMax = std::max(yMin, Mathf::Clamp01(_viewportRect.Y + _viewportRect.Height));
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    return Rect::MinMaxRect(xMin * width, yMin * height, xMax * width, yMax * height);
}

bool Camera::RendersLayer(int layer) const {
    // The range test must come first: shifting a 32-bit value by a negative count or by 32 and
    // more is undefined.
    return layer >= 0 && layer < 32 && (_cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

float Camera::TanHalfFieldOfView() const {
    return std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
}

Vector3 Camera::CameraToViewport(const Vector3& point) const {
    // The perspective view widens with depth, the orthographic one does not. At 60 degrees and z
    // 10 the half height is 5.77, so y 2.89 maps to 0.75. Behind a perspective camera the extents
    // turn negative and mirror x and y, so such a point can still land within 0 to 1; callers have
    // to check z.
    const float halfHeight = _orthographic ? _orthographicSize : point.z * TanHalfFieldOfView();
    const float halfWidth = halfHeight * GetAspect();
    return {0.5f + 0.5f * point.x / halfWidth, 0.5f + 0.5f * point.y / halfHeight, point.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& transform = GetTransform();
    // The position is subtracted before the rotation is undone; the other order would rotate about
    // the world origin.
    const Vector3 point = glm::inverse(transform.GetRotation()) * (world - transform.GetPosition());
    return CameraToViewport(point);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float halfHeight = _orthographic ? _orthographicSize : viewport.z * TanHalfFieldOfView();
    const float halfWidth = halfHeight * GetAspect();
    // Inverse of CameraToViewport: 0 to 1 is stretched to -1 to 1, then scaled by the half
    // extents, so 0.75 becomes 0.5 * 5.77 = 2.89 in the example there.
    const Vector3 point{(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight,
                        viewport.z};
    const Transform& transform = GetTransform();
    return transform.GetPosition() + transform.GetRotation() * point;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect pixels = GetPixelRect();
    // Relative to the pixel rect, not the screen: with the viewport on the right half of a 1280
    // wide screen, x 960 gives (960 - 640) / 640 = 0.5.
    return {(screen.x - pixels.X) / pixels.Width, (screen.y - pixels.Y) / pixels.Height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect pixels = GetPixelRect();
    return {pixels.X + viewport.x * pixels.Width, pixels.Y + viewport.y * pixels.Height, viewport.z};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Transform& transform = GetTransform();
    // The caller's z is replaced by the near plane distance, which puts the origin on that plane.
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, _nearClipPlane});
    if (_orthographic) {
        return Ray(origin, transform.Forward());
    }
    // Through the eye and the point at distance 1, so that a near plane at 0 still has a direction.
    const float halfHeight = TanHalfFieldOfView();
    const Vector3 direction{(viewport.x * 2.0f - 1.0f) * halfHeight * GetAspect(),
                            (viewport.y * 2.0f - 1.0f) * halfHeight, 1.0f};
    // A direction takes the rotation alone, without the position; its length does not matter
    // because Ray normalises it.
    return Ray(origin, transform.GetRotation() * direction);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

glm::mat4 Camera::GetProjectionMatrix() const {
    const float aspect = GetAspect();
    if (_orthographic) {
        const float halfWidth = _orthographicSize * aspect;
        // The size is half the height: size 5 at aspect 1.6 shows 16 by 10 units.
        return glm::orthoLH_NO(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize, _nearClipPlane,
                               _farClipPlane);
    }
    // Takes the full vertical angle in radians, whereas TanHalfFieldOfView works on half of it.
    return glm::perspectiveLH_NO(_fieldOfView * Mathf::Deg2Rad, aspect, _nearClipPlane, _farClipPlane);
}

glm::mat4 Camera::GetViewMatrix() const {
    const Transform& transform = GetTransform();
    // The right-hand factor applies first, so this translates and then rotates, in step with
    // WorldToViewportPoint.
    return glm::mat4_cast(glm::inverse(transform.GetRotation())) *
           glm::translate(glm::mat4(1.0f), -transform.GetPosition());
}

void Camera::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_orthographic", _orthographic);
    VisitField(visitor, "_fieldOfView", _fieldOfView);
    VisitField(visitor, "_orthographicSize", _orthographicSize);
    VisitField(visitor, "_nearClipPlane", _nearClipPlane);
    VisitField(visitor, "_farClipPlane", _farClipPlane);
    glm::vec4 viewport{_viewportRect.X, _viewportRect.Y, _viewportRect.Width, _viewportRect.Height};
    VisitField(visitor, "_viewportRect", viewport);
    VisitField(visitor, "_depth", _depth);
    // The mask travels as a signed integer with the same bits: the default of all layers is
    // visited as -1 and casts back to 0xFFFFFFFF.
    auto cullingMask = static_cast<std::int32_t>(_cullingMask);
    VisitField(visitor, "_cullingMask", cullingMask);
    glm::vec4 background{_backgroundColor.R, _backgroundColor.G, _backgroundColor.B, _backgroundColor.A};
    VisitField(visitor, "_backgroundColor", background);
    // The locals stand in for members of other types and are copied back just when loading. The
    // visitor wrote the field of view past its setter, so it is clamped here: 200 in content
    // becomes 179.
    if (visitor.IsLoading()) {
        SetFieldOfView(_fieldOfView);
        _viewportRect = Rect{viewport.x, viewport.y, viewport.z, viewport.w};
        _cullingMask = static_cast<std::uint32_t>(cullingMask);
        _backgroundColor = Color(background.r, background.g, background.b, background.a);
    }
}

} // namespace Engine
