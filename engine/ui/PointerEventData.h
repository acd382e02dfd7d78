#pragma once
// What a pointer handler receives: one pointer's state as the event system tracks it. Positions are
// screen pixels from the bottom-left. The same object follows the pointer from press to release, so
// handlers see the press and drag targets the system chose; a handler may switch the drag threshold
// off in its initialize-potential-drag callback (UseDragThreshold) or mark the event used.
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"

namespace Engine {

class Camera;
class Canvas;
class Graphic;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };
enum class PointerPhase { Down = 0, Move = 1, Up = 2 };

// The topmost UI element under a screen point.
struct RaycastResult {
    Handle<SceneObject> Object;
    Handle<Engine::Graphic> Graphic;
    Handle<Engine::Canvas> Canvas;
    // The camera the hit was found through; none for an overlay.
    Handle<Engine::Camera> Camera;
    Vector2 ScreenPosition{0.0f};
    Vector3 WorldPosition{0.0f};
    // Along the camera's view to the hit (0 for an overlay).
    float Distance = 0.0f;

    // True when something was hit.
    bool IsValid() const { return Object != nullptr; }
};

struct PointerEventData {
    // The id given to the event system: touches count from 0; negative ids are mice.
    int PointerId = 0;
    PointerButton Button = PointerButton::Left;
    Vector2 Position{0.0f};
    // Movement since the pointer's previous event, in pixels (several moves of a frame summed).
    Vector2 Delta{0.0f};
    // Where the current press began.
    Vector2 PressPosition{0.0f};
    // Wheel movement of a scroll event (zero otherwise).
    Vector2 ScrollDelta{0.0f};
    // Presses in quick succession on the same object: 1, 2, ...
    int ClickCount = 0;
    // Unscaled time of the last press, in seconds.
    double ClickTime = 0.0;
    bool Dragging = false;
    // A release over the pressed object clicks it while true; a drag taken elsewhere clears it.
    bool EligibleForClick = false;
    // Dragging waits for the pointer to pass the drag threshold (default true on each press).
    bool UseDragThreshold = true;
    // Set by Use(); handlers may read it to skip work already done.
    bool Used = false;

    // The object the pointer is over (the innermost of Hovered).
    Handle<SceneObject> PointerEnter;
    // The object that took the press (its pointer-down handler, or click handler without one).
    Handle<SceneObject> PointerPress;
    // The object actually hit at the press.
    Handle<SceneObject> RawPointerPress;
    // The object receiving this press's drag events.
    Handle<SceneObject> PointerDrag;
    // Every object the pointer is inside, innermost first.
    std::vector<Handle<SceneObject>> Hovered;
    RaycastResult CurrentRaycast;
    RaycastResult PressRaycast;
    // Cameras the enter and press hits were found through; none for overlays.
    Handle<Camera> EnterEventCamera;
    Handle<Camera> PressEventCamera;

    void Use() { Used = true; }
    // True when the last event moved the pointer.
    bool IsPointerMoving() const { return Delta.x != 0.0f || Delta.y != 0.0f; }
};

} // namespace Engine

ENGINE_ENUM(Engine::PointerButton, "PointerButton", "Engine.PointerButton",
            {{"Left", 0}, {"Right", 1}, {"Middle", 2}})
ENGINE_ENUM(Engine::PointerPhase, "PointerPhase", "Engine.PointerPhase",
            {{"Down", 0}, {"Move", 1}, {"Up", 2}})
