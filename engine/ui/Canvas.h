#pragma once
// The root of a UI: the graphics below it are drawn and hit-tested together. A root canvas (one
// without an enabled canvas above it) in a screen-space mode drives its own RectTransform: the
// rectangle covers the screen (overlay) or the camera's pixel rect at PlaneDistance in front of the
// camera, in canvas units of pixels / scale factor, so its children lay out against the screen size.
// In world space the rectangle is the designer's and the canvas is placed like any object.
// Overlay world units are screen pixels (bottom-left origin). A camera-mode canvas without a camera
// behaves as an overlay. A nested canvas takes the root's mode, camera and scale; with override
// sorting it sorts by its own order.
//
// Draw order (and so hit-test order, topmost last drawn): canvases seen through cameras by camera
// depth, then overlays; among those by sorting order, then scene order; inside a canvas in hierarchy
// pre-order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace Engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Component {
    ENGINE_OBJECT_TYPE(Canvas, "Engine.Canvas", Component)
public:
    static constexpr float DefaultPlaneDistance = 100.0f;
    static constexpr float DefaultReferencePixelsPerUnit = 100.0f;

    // Brings every rectangle under the current world's active canvases up to date (the UI system
    // runs it after each frame's late tweens).
    static void ForceUpdateCanvases();
    // The current world's active canvases (nested ones included), in activation order.
    static std::vector<const Canvas*> ActiveCanvasList();

    // The mode in force: a nested canvas answers its root's.
    RenderMode GetRenderMode() const;
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    // The camera of ScreenSpaceCamera and WorldSpace canvases (the root's for a nested one); may be null.
    Camera* GetWorldCamera() const;
    void SetWorldCamera(Camera* camera);
    // Distance in front of the camera of a ScreenSpaceCamera canvas, in scene units (default 100).
    float GetPlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    // Order among canvases of the same kind: higher draws later, on top (default 0).
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // A nested canvas that sorts on its own among the root canvases (default false).
    bool GetOverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }
    // Sprite pixels per canvas unit at scale 1 (default 100; the root's for a nested canvas).
    float GetReferencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float pixelsPerUnit) { _referencePixelsPerUnit = pixelsPerUnit; }
    // Screen pixels per canvas unit: the root's CanvasScaler when one is enabled, else the value set
    // (default 1). Never 0: a value that is not positive and finite reads as 1.
    float GetScaleFactor() const;
    // The factor used without a CanvasScaler.
    void SetScaleFactor(float scaleFactor) { _scaleFactor = scaleFactor; }

    // True when no enabled canvas sits above this one.
    bool IsRootCanvas() const;
    // The nearest enabled canvas above this one, or null.
    Canvas* GetParentCanvas() const;
    // The outermost enabled canvas of this one's chain (this one when it is a root).
    Canvas& GetRootCanvas();
    const Canvas& GetRootCanvas() const;
    // A root canvas, or a nested one with override sorting: it orders its own draw list.
    bool IsSortingCanvas() const;
    // The camera pointer events are converted through: null for an overlay (and a camera-mode canvas
    // without an enabled camera), the enabled world camera or else Camera::Main() in world space.
    Camera* GetEventCamera() const;
    // The pixels a screen-space root covers: the screen, or the camera's pixel rect.
    Vector2 GetPixelSize() const;
    // The canvas's rectangle (every canvas has one).
    RectTransform& GetRectTransform() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class RectTransform;

    // True for an enabled root canvas in a screen-space mode.
    bool DrivesRect() const;
    // Writes the screen-space placement into rect (this canvas's own).
    void DriveRect(const RectTransform& rect) const;
    // The camera a screen-space root is placed in front of, or null for overlay behaviour.
    Camera* ScreenCamera() const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> _worldCamera;
    float _planeDistance = DefaultPlaneDistance;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _referencePixelsPerUnit = DefaultReferencePixelsPerUnit;
    float _scaleFactor = 1.0f;
};

} // namespace Engine

ENGINE_ENUM(Engine::RenderMode, "RenderMode", "Engine.RenderMode",
            {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}})
