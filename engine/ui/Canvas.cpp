/*
 * Tracks the active canvases and works out the camera, scale and placement of screen-space UI.
 * Activation adds a canvas to a shared list and deactivation removes it; the layout pass walks
 * that list from the root canvases down. Questions about mode, world camera or scale first climb
 * to the outermost enabled canvas and read its fields, so a nested canvas's own values lie idle.
 * Placement combines pixel size, scale factor and camera geometry and writes the result into the
 * canvas's rectangle.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// NaN fails the comparison, so zero, negatives, infinity and NaN are all refused.
bool IsUsable(float value) {
    return value > 0.0f && std::isfinite(value);
}

// Pre-order over the active subtree, parents before children, so each rectangle reads an up-to-date
// parent.
void VisitActive(const Transform& transform, const std::function<void(const Transform&)>& visit) {
    // An inactive object cuts off its whole subtree, not just itself.
    if (!transform.GetSceneObject().IsActiveInHierarchy()) {
        return;
    }
    visit(transform);
    for (const Transform* child : transform.GetChildren()) {
        VisitActive(*child, visit);
    }
}

// The running world's active canvases, in activation order: the per-frame layout pass walks these
// instead of searching every object of the world.
std::vector<Handle<Canvas>>& ActiveCanvases() {
    // The initializer runs once, so the reset is registered a single time; the reset empties the
    // vector but keeps it in place.
    static std::vector<Handle<Canvas>> s_active = [] {
        ProcessStatics::AddReset([] { ActiveCanvases().clear(); });
        return std::vector<Handle<Canvas>>();
    }();
    return s_active;
}

} // namespace

void Canvas::ForceUpdateCanvases() {
    // A copy: syncing a rectangle may run code that activates or deactivates canvases.
    const std::vector<Handle<Canvas>> active = ActiveCanvases();
    for (const Handle<Canvas>& handle : active) {
        const Canvas* canvas = handle.Get();
        // Checked again on each turn because an earlier sync may have destroyed or disabled this
        // canvas. Nested canvases are skipped since the walk from their root passes through them.
        if (canvas == nullptr || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) {
            continue;
        }
        VisitActive(canvas->GetTransform(), [](const Transform& transform) {
            if (const RectTransform* rect = RectTransform::Of(transform)) {
                rect->Sync();
            }
        });
    }
}

std::vector<const Canvas*> Canvas::ActiveCanvasList() {
    std::vector<const Canvas*> canvases;
    for (const Handle<Canvas>& handle : ActiveCanvases()) {
        if (const Canvas* canvas = handle.Get()) {
            canvases.push_back(canvas);
        }
    }
    return canvases;
}

RenderMode Canvas::GetRenderMode() const {
    return GetRootCanvas()._renderMode;
}

Camera* Canvas::GetWorldCamera() const {
    return GetRootCanvas()._worldCamera.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    // Stored on this canvas alone; while it is nested, GetWorldCamera keeps answering with the
    // root's camera.
    _worldCamera = camera;
}

float Canvas::GetReferencePixelsPerUnit() const {
    const float value = GetRootCanvas()._referencePixelsPerUnit;
    return IsUsable(value) ? value : DefaultReferencePixelsPerUnit;
}

float Canvas::GetScaleFactor() const {
    const Canvas& root = GetRootCanvas();
    float factor = root._scaleFactor;
    // A world-space root ignores any CanvasScaler and uses its own stored factor.
    if (root._renderMode != RenderMode::WorldSpace) {
        const CanvasScaler* scaler = root.GetSceneObject().GetComponent<CanvasScaler>();
        if (scaler != nullptr && scaler->IsActiveAndEnabled()) {
            // The pixel size must not depend on the scale factor, or this call would recurse;
            // GetPixelSize reads only the camera or the screen.
            factor = scaler->ComputeScaleFactor(root.GetPixelSize());
        }
    }
    return IsUsable(factor) ? factor : 1.0f;
}

Canvas* Canvas::GetParentCanvas() const {
    // The search starts at the parent, so a second canvas on the same object is not counted as
    // being above. Disabled canvases are passed over and the climb goes on.
    for (const Transform* t = GetTransform().GetParent(); t != nullptr; t = t->GetParent()) {
        for (Canvas* canvas : t->GetSceneObject().GetComponents<Canvas>()) {
            if (canvas->IsActiveAndEnabled()) {
                return canvas;
            }
        }
    }
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    return GetParentCanvas() == nullptr;
}

Canvas& Canvas::GetRootCanvas() {
    Canvas* root = this;
    // Each step moves strictly up the hierarchy, so the loop ends at a canvas with no enabled
    // canvas above it.
    while (Canvas* parent = root->GetParentCanvas()) {
        root = parent;
    }
    return *root;
}

const Canvas& Canvas::GetRootCanvas() const {
    // Casting const away is sound here because the other overload only reads.
    return const_cast<Canvas*>(this)->GetRootCanvas();
}

bool Canvas::IsSortingCanvas() const {
    return _overrideSorting || IsRootCanvas();
}

Camera* Canvas::GetEventCamera() const {
    const Canvas& root = GetRootCanvas();
    switch (root._renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root.ScreenCamera();
    case RenderMode::WorldSpace:
        if (Camera* camera = root._worldCamera.Get(); camera != nullptr && camera->IsActiveAndEnabled()) {
            return camera;
        }
        // Only world space falls back to the main camera; a camera-mode root without an enabled
        // camera yields null, as an overlay does.
        return Camera::Main();
    }
    return nullptr;
}

Vector2 Canvas::GetPixelSize() const {
    if (const Camera* camera = GetRootCanvas().ScreenCamera()) {
        return camera->GetPixelRect().Size();
    }
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

RectTransform& Canvas::GetRectTransform() const {
    return RectTransform::Require(GetSceneObject());
}

void Canvas::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_renderMode", _renderMode);
    VisitField(visitor, "_worldCamera", _worldCamera);
    VisitField(visitor, "_planeDistance", _planeDistance);
    VisitField(visitor, "_sortingOrder", _sortingOrder);
    VisitField(visitor, "_overrideSorting", _overrideSorting);
    VisitField(visitor, "_referencePixelsPerUnit", _referencePixelsPerUnit);
    VisitField(visitor, "_scaleFactor", _scaleFactor);
}

void Canvas::OnCreated() {
    RectTransform::Require(GetSceneObject())._canvas = this;
}

void Canvas::OnActivate() {
    // The UI system refreshes layouts and routes pointers once a canvas exists.
    EventSystem::Of(GetWorld());
    ActiveCanvases().emplace_back(this);
}

void Canvas::OnDeactivate() {
    std::vector<Handle<Canvas>>& active = ActiveCanvases();
    // Keeps the remaining canvases in activation order, which ActiveCanvasList promises.
    active.erase(
        std::remove_if(active.begin(), active.end(),
                       [this](const Handle<Canvas>& handle) { return handle.GetUnchecked() == this; }),
        active.end());
}

bool Canvas::DrivesRect() const {
    return IsActiveAndEnabled() && _renderMode != RenderMode::WorldSpace && IsRootCanvas();
}

Camera* Canvas::ScreenCamera() const {
    // Looks at this canvas's own mode and camera, so GetPixelSize and GetEventCamera climb to the
    // root before calling it.
    if (_renderMode != RenderMode::ScreenSpaceCamera) {
        return nullptr;
    }
    Camera* camera = _worldCamera.Get();
    return camera != nullptr && camera->IsActiveAndEnabled() ? camera : nullptr;
}

void Canvas::DriveRect(const RectTransform& rect) const {
    const float scale = GetScaleFactor();
    const Camera* camera = ScreenCamera();
    if (camera == nullptr) {
        const Vector2 size = GetPixelSize();
        // Overlay placement: a 1920 x 1080 screen at scale 2 gives a 960 x 540 rectangle centred
        // at (960, 540) and scaled by 2, which covers the screen again.
        rect.ApplyDriven(size / scale, Vector3(size * 0.5f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), scale);
        return;
    }
    const Vector2 size = camera->GetPixelRect().Size();
    const float distance = _planeDistance;
    // World height visible at the plane. An orthographic size of 5 gives 10 units at any distance;
    // a perspective view of 60 degrees at distance 100 gives 2 * 100 * tan(30 degrees), about
    // 115.5 units.
    const float viewHeight =
        camera->IsOrthographic()
            ? 2.0f * camera->GetOrthographicSize()
            : 2.0f * distance * std::tan(camera->GetFieldOfView() * 0.5f * Mathf::Deg2Rad);
    // The test avoids dividing by zero when the camera's pixel rect has no height.
    const float unitsPerPixel = size.y > 0.0f ? viewHeight / size.y : 1.0f;
    // The scale factor divides the size and multiplies the scale, so it cancels out: changing it
    // alters the layout units, not the area covered in front of the camera.
    rect.ApplyDriven(size / scale, camera->ViewportToWorldPoint({0.5f, 0.5f, distance}),
                     camera->GetTransform().GetRotation(), unitsPerPixel * scale);
}

} // namespace Engine
