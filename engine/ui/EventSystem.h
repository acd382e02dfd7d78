#pragma once
// Routes pointer input to the UI of one world. The front end (or a test) queues pointer events;
// they are applied at the FrontEnd phase of the next frame, in the order queued. Each event is
// hit-tested against the raycast-target graphics in draw order (UiDrawOrder: the last drawn is
// hit first), through each canvas's event camera, skipping graphics clipped by a RectMask or under a
// CanvasGroup that does not block raycasts, and sent to handlers (PointerHandlers.h):
// - enter and exit follow the object under the pointer (a touch leaves when lifted; a mouse keeps
//   hovering);
// - down goes to the nearest down handler above the hit (the press target: that object, or the
//   nearest click handler when there is no down handler); the nearest drag handler above the hit
//   becomes the drag target and gets initialize-potential-drag;
// - a drag begins once the pointer has moved the drag threshold away from the press (unless a
//   handler turned the threshold off); if the drag target is not the press target (a scroll area
//   above a button), the press target gets pointer-up at once and the press can no longer click;
// - moves of one pointer are coalesced: at most one drag event per pointer per frame between its
//   presses and releases, carrying the summed delta;
// - up goes to the press target, then a click when the release is over the object that took the
//   press (its click handler is that object), then end-drag to the drag target;
// - every pointer id keeps its own press, drag and hover state, so several fingers work at once.
// The drag threshold is a physical length, converted with the screen's density; with the density
// unknown (0) Screen::DpiOrFallback's 160 dpi applies, so the default is 10 pixels there.
// A Down for a pointer already down releases it first; an Up for a pointer not down only moves it.
// Made for a world on first use (a canvas asks for it when enabled) and dropped with the world; it
// also refreshes the canvases' layouts after each frame's late tweens. Main thread only.
#include <cstddef>
#include <map>
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace Engine {

class World;

class EventSystem {
public:
    // 1/16 inch: 10 pixels at 160 dpi.
    static constexpr float DefaultDragThresholdInches = 1.0f / 16.0f;
    // Presses on the same object closer than this (unscaled seconds) count up ClickCount.
    static constexpr double MultiClickInterval = 0.3;

    // The system of this world, made on first use.
    static EventSystem& Of(World& world);
    // The system of this world if one was made, else null.
    static EventSystem* Find(const World& world);
    // Of(World::Current()).
    static EventSystem& Current();

    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Queues a pointer event at a screen position (pixels from the bottom-left). Ids from 0 are
    // touches (they stop hovering when lifted); negative ids are mice (they keep hovering).
    void QueuePointer(int pointerId, PointerPhase phase, const Vector2& screenPosition,
                      PointerButton button = PointerButton::Left);
    // Queues a wheel scroll at a screen position.
    void QueueScroll(int pointerId, const Vector2& screenPosition, const Vector2& scrollDelta);
    // Events waiting for the next FrontEnd phase.
    std::size_t GetQueuedCount() const { return _queue.size(); }
    // Applies the queued events now (the FrontEnd phase calls it); events queued by handlers wait
    // for the next call.
    void ProcessQueued();

    // Every raycast-target graphic under the screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition) const;
    // The pointer's state, or null for a pointer not seen (or a touch since lifted).
    const PointerEventData* GetPointerEventData(int pointerId) const;
    // True while the pointer is over a UI element.
    bool IsPointerOverUi(int pointerId) const;

    // The drag threshold in inches (default 1/16); negative values count as 0.
    float GetDragThresholdInches() const { return _dragThresholdInches; }
    void SetDragThresholdInches(float inches);
    // The threshold in pixels at the screen's density (or the fallback density).
    float GetDragThresholdPixels() const;

private:
    enum class EventKind { Down, Move, Up, Scroll };
    struct QueuedEvent {
        int PointerId;
        EventKind Kind;
        Vector2 Position;
        PointerButton Button;
        Vector2 ScrollDelta;
    };
    struct Pointer {
        PointerEventData Data;
        bool Pressed = false;
    };
    struct LastPress {
        Handle<SceneObject> Object;
        double Time = 0.0;
        int Count = 0;
    };

    explicit EventSystem(World& world);

    Pointer& GetPointer(int pointerId, const Vector2& position);
    RaycastResult TopHit(const Vector2& position) const;
    void ProcessDown(int pointerId, const Vector2& position, PointerButton button);
    void ProcessMove(int pointerId, const Vector2& position);
    void ProcessUp(int pointerId, const Vector2& position);
    void ProcessScroll(int pointerId, const Vector2& position, const Vector2& scrollDelta);
    void ProcessDrag(PointerEventData& data);
    // Sends exits and enters for the pointer moving onto target (null: off every element).
    void UpdateHover(PointerEventData& data, SceneObject* target);

    World& _world;
    std::vector<QueuedEvent> _queue;
    std::map<int, Pointer> _pointers;
    std::map<int, LastPress> _lastPresses;
    float _dragThresholdInches = DefaultDragThresholdInches;
};

} // namespace Engine
