/*
 * Takes queued pointer events through ProcessQueued, which merges moves and passes each event to
 * the Process method of its kind. These methods fetch the pointer's record, update its position
 * and delta, hit-test with TopHit, settle the hover and call handlers through the Execute
 * templates. The records in _pointers carry press, drag and hover state from one event to the
 * next. Handlers are user code that may queue events or destroy objects, so targets are held as
 * handles between events.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiDrawOrder.h"

namespace Engine {
namespace {

// One system per live world; main thread only.
std::vector<EventSystem*> s_systems;

// Handler interfaces do not carry the enabled state, so each one is cross-cast to Component to
// read it; a handler that is not a Component never counts.
template <class Handler>
bool HasEnabledHandler(const SceneObject& object) {
    for (Handler* handler : object.GetComponents<Handler>()) {
        const auto* component = dynamic_cast<const Component*>(handler);
        if (component != nullptr && component->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// The nearest object, from start up the hierarchy, with an enabled handler of that kind.
template <class Handler>
SceneObject* FindHandlerObject(SceneObject* start) {
    for (Transform* t = start != nullptr ? &start->GetTransform() : nullptr; t != nullptr;
         t = t->GetParent()) {
        if (HasEnabledHandler<Handler>(t->GetSceneObject())) {
            return &t->GetSceneObject();
        }
    }
    return nullptr;
}

// Calls the method on every enabled handler of that kind on target; a handler's exception is
// logged and the rest still run. False when target has no such handler.
template <class Handler>
bool Execute(SceneObject* target, void (Handler::*method)(PointerEventData&), PointerEventData& data,
             const char* name) {
    if (target == nullptr || !target->IsAlive()) {
        return false;
    }
    bool handled = false;
    for (Handler* handler : target->GetComponents<Handler>()) {
        const auto* component = dynamic_cast<const Component*>(handler);
        // Checked for each handler just before its call, since an earlier one in this loop may
        // have disabled or destroyed it.
        if (component == nullptr || !component->IsAlive() || !component->IsActiveAndEnabled()) {
            continue;
        }
        // Set before the call, so a handler that throws still counts as having handled the event.
        handled = true;
        try {
            (handler->*method)(data);
        } catch (const std::exception& error) {
            Log::Exception(error, std::string("UI ") + name + " on '" + target->GetName() + "'");
        } catch (...) {
            Log::UnknownException(std::string("UI ") + name + " on '" + target->GetName() + "'");
        }
    }
    return handled;
}

// Execute on the nearest handler object above start; returns that object (null when none).
template <class Handler>
SceneObject* ExecuteHierarchy(SceneObject* start, void (Handler::*method)(PointerEventData&),
                              PointerEventData& data, const char* name) {
    SceneObject* target = FindHandlerObject<Handler>(start);
    Execute<Handler>(target, method, data, name);
    return target;
}

bool IsTouch(int pointerId) {
    return pointerId >= 0;
}

// The object and its ancestors, nearest first; empty for null. UpdateHover relies on this order to
// stop at the first shared ancestor.
std::vector<SceneObject*> Chain(SceneObject* object) {
    std::vector<SceneObject*> chain;
    for (Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr;
         t = t->GetParent()) {
        chain.push_back(&t->GetSceneObject());
    }
    return chain;
}

} // namespace

EventSystem& EventSystem::Of(World& world) {
    if (EventSystem* found = Find(world)) {
        return *found;
    }
    // Only the FrontEnd hook's capture keeps the system alive after this returns, so the reference
    // handed out lasts as long as the world holds that hook. The constructor has already listed
    // the system, so the next Find succeeds.
    const std::shared_ptr<EventSystem> system(new EventSystem(world));
    world.AddPhaseHook(FramePhase::FrontEnd, [system] { system->ProcessQueued(); });
    world.AddPhaseHook(FramePhase::LateTweens, [] { Canvas::ForceUpdateCanvases(); });
    return *system;
}

EventSystem* EventSystem::Find(const World& world) {
    const auto found = std::find_if(s_systems.begin(), s_systems.end(),
                                    [&](const EventSystem* system) { return &system->_world == &world; });
    return found != s_systems.end() ? *found : nullptr;
}

EventSystem& EventSystem::Current() {
    return Of(World::Current());
}

EventSystem::EventSystem(World& world) : _world(world) {
    s_systems.push_back(this);
}

// Unlisting here keeps Find from returning a dead system, or matching a later world placed at the
// same address.
EventSystem::~EventSystem() {
    std::erase(s_systems, this);
}

void EventSystem::QueuePointer(int pointerId, PointerPhase phase, const Vector2& screenPosition,
                               PointerButton button) {
    EventKind kind = EventKind::Move;
    switch (phase) {
    case PointerPhase::Down:
        kind = EventKind::Down;
        break;
    case PointerPhase::Move:
        kind = EventKind::Move;
        break;
    case PointerPhase::Up:
        kind = EventKind::Up;
        break;
    }
    _queue.push_back({pointerId, kind, screenPosition, button, Vector2(0.0f)});
}

void EventSystem::QueueScroll(int pointerId, const Vector2& screenPosition, const Vector2& scrollDelta) {
    _queue.push_back({pointerId, EventKind::Scroll, screenPosition, PointerButton::Left, scrollDelta});
}

void EventSystem::ProcessQueued() {
    std::vector<QueuedEvent> events;
    // Events queued by handlers during this batch land in the emptied _queue, so the loop below
    // never walks a vector that is growing.
    events.swap(_queue);
    // Moves wait until the pointer's next press, release or scroll, or the end of the batch, so a
    // frame's moves reach the handlers once with their summed delta.
    std::vector<std::pair<int, Vector2>> pendingMoves;
    auto flushMove = [&](int pointerId) {
        auto found = std::find_if(pendingMoves.begin(), pendingMoves.end(),
                                  [&](const auto& move) { return move.first == pointerId; });
        if (found != pendingMoves.end()) {
            const Vector2 position = found->second;
            pendingMoves.erase(found);
            ProcessMove(pointerId, position);
        }
    };
    for (const QueuedEvent& event : events) {
        if (event.Kind == EventKind::Move) {
            auto found = std::find_if(pendingMoves.begin(), pendingMoves.end(),
                                      [&](const auto& move) { return move.first == event.PointerId; });
            if (found != pendingMoves.end()) {
                // Keeping the last position is enough, as ProcessMove measures the delta from the
                // pointer's stored position: from x 10, moves to 12, 15 and 19 arrive as one move
                // with delta 9.
                found->second = event.Position;
            } else {
                pendingMoves.emplace_back(event.PointerId, event.Position);
            }
            continue;
        }
        // Flushes this pointer alone, so its press or release comes after the moves made before
        // it. Another pointer's move stays pending, and may thus be applied after an event that
        // was queued later.
        flushMove(event.PointerId);
        switch (event.Kind) {
        case EventKind::Down:
            ProcessDown(event.PointerId, event.Position, event.Button);
            break;
        case EventKind::Up:
            ProcessUp(event.PointerId, event.Position);
            break;
        case EventKind::Scroll:
            ProcessScroll(event.PointerId, event.Position, event.ScrollDelta);
            break;
        case EventKind::Move:
            break;
        }
    }
    while (!pendingMoves.empty()) {
        flushMove(pendingMoves.front().first);
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPosition) const {
    std::vector<RaycastResult> results;
    const std::vector<UiDrawItem> items = UiDrawOrder::Collect(_world);
    // Collect lists items in draw order, so walking backwards puts the topmost hit first, which
    // TopHit depends on.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const Graphic& graphic = *it->Element;
        const Camera* camera = it->EventCamera;
        if (!graphic.GetRaycastTarget()) {
            continue;
        }
        if (camera != nullptr && !camera->GetPixelRect().Contains(screenPosition)) {
            continue;
        }
        const RectTransform& rect = graphic.GetRectTransform();
        Vector3 world;
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screenPosition, camera, world)) {
            continue;
        }
        // The rectangle is tested in its own space, so a rotated or scaled element is hit by its
        // true outline.
        const Vector3 local = rect.GetTransform().InverseTransformPoint(world);
        if (!rect.GetRect().Contains({local.x, local.y})) {
            continue;
        }
        const Transform& transform = graphic.GetTransform();
        if (!CanvasGroup::AllowsRaycasts(transform) ||
            RectMask::ClipsScreenPoint(transform, screenPosition, camera)) {
            continue;
        }
        RaycastResult result;
        result.Object = &graphic.GetSceneObject();
        result.Graphic = const_cast<Graphic*>(&graphic);
        result.Canvas = it->SortingCanvas;
        result.Camera = it->EventCamera;
        result.ScreenPosition = screenPosition;
        result.WorldPosition = world;
        if (camera != nullptr) {
            const Transform& eye = camera->GetTransform();
            // Depth along the camera's forward axis, not the straight-line distance: a point 3
            // units ahead and 4 to the side gives 3, not 5.
            result.Distance = glm::dot(world - eye.GetPosition(), eye.Forward());
        }
        results.push_back(result);
    }
    return results;
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    const auto found = _pointers.find(pointerId);
    return found != _pointers.end() ? &found->second.Data : nullptr;
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    const PointerEventData* data = GetPointerEventData(pointerId);
    return data != nullptr && data->PointerEnter != nullptr;
}

void EventSystem::SetDragThresholdInches(float inches) {
    _dragThresholdInches = std::max(inches, 0.0f);
}

float EventSystem::GetDragThresholdPixels() const {
    return _dragThresholdInches * Screen::DpiOrFallback();
}

// A pointer seen for the first time starts at the given position, so its first delta is zero
// instead of a jump from the origin.
EventSystem::Pointer& EventSystem::GetPointer(int pointerId, const Vector2& position) {
    auto [it, inserted] = _pointers.try_emplace(pointerId);
    if (inserted) {
        it->second.Data.PointerId = pointerId;
        it->second.Data.Position = position;
        it->second.Data.PressPosition = position;
    }
    return it->second;
}

RaycastResult EventSystem::TopHit(const Vector2& position) const {
    std::vector<RaycastResult> hits = RaycastAll(position);
    if (hits.empty()) {
        RaycastResult none;
        none.ScreenPosition = position;
        return none;
    }
    return hits.front();
}

void EventSystem::ProcessDown(int pointerId, const Vector2& position, PointerButton button) {
    if (const auto found = _pointers.find(pointerId); found != _pointers.end() && found->second.Pressed) {
        // Released at its last known position, so the delta is zero. For a touch this erases the
        // record, hence GetPointer comes after it and makes a new one.
        ProcessUp(pointerId, found->second.Data.Position);
    }
    Pointer& pointer = GetPointer(pointerId, position);
    PointerEventData& data = pointer.Data;
    data.Button = button;
    data.Position = position;
    data.Delta = Vector2(0.0f);
    data.Used = false;
    data.CurrentRaycast = TopHit(position);
    SceneObject* hit = data.CurrentRaycast.Object.Get();
    // Hover comes first, so enter handlers run before the down handlers; for a touch that has just
    // landed this is where enter is sent.
    UpdateHover(data, hit);

    // The press state is reset before the press handlers run: OnPointerDown or
    // OnInitializePotentialDrag may turn UseDragThreshold off, and a later reset would undo that.
    data.EligibleForClick = true;
    data.Dragging = false;
    data.UseDragThreshold = true;
    data.PressPosition = position;
    data.PressRaycast = data.CurrentRaycast;
    data.PressEventCamera = data.CurrentRaycast.Camera;
    pointer.Pressed = true;

    SceneObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, &IPointerDownHandler::OnPointerDown,
                                                                 data, "OnPointerDown");
    if (pressed == nullptr) {
        pressed = FindHandlerObject<IPointerClickHandler>(hit);
    }
    const double now = _world.GetTime().UnscaledTimeSinceStart;
    // Kept apart from _pointers, because a touch's record is erased on lift and a double tap must
    // still be recognised.
    LastPress& last = _lastPresses[pointerId];
    // Measured from the previous press, not the first: presses on one object at 1.0, 1.2 and 1.4 s
    // count 1, 2, 3, and one at 1.8 s starts again at 1.
    const bool repeated =
        pressed != nullptr && last.Object.Get() == pressed && now - last.Time < MultiClickInterval;
    last.Count = repeated ? last.Count + 1 : 1;
    data.ClickCount = last.Count;
    last.Object = pressed;
    last.Time = now;
    data.ClickTime = now;
    data.PointerPress = pressed;
    data.RawPointerPress = hit;

    // Looked up from the hit on its own, so a scroll area can hold the drag while a button inside
    // it holds the press. Without a drag handler this is null, and Execute does nothing.
    data.PointerDrag = FindHandlerObject<IDragHandler>(hit);
    Execute<IInitializePotentialDragHandler>(data.PointerDrag.Get(),
                                             &IInitializePotentialDragHandler::OnInitializePotentialDrag,
                                             data, "OnInitializePotentialDrag");
}

void EventSystem::ProcessMove(int pointerId, const Vector2& position) {
    Pointer& pointer = GetPointer(pointerId, position);
    PointerEventData& data = pointer.Data;
    // The delta must be taken before Position is overwritten.
    data.Delta = position - data.Position;
    data.Position = position;
    data.Used = false;
    data.CurrentRaycast = TopHit(position);
    UpdateHover(data, data.CurrentRaycast.Object.Get());
    if (pointer.Pressed) {
        ProcessDrag(data);
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    SceneObject* dragTarget = data.PointerDrag.Get();
    if (dragTarget == nullptr || !data.IsPointerMoving()) {
        return;
    }
    if (!data.Dragging) {
        const float threshold = GetDragThresholdPixels();
        const Vector2 travel = data.Position - data.PressPosition;
        // Squared lengths avoid a root: with a threshold of 10, travel (6, 7) gives 85 and waits,
        // while (6, 8) gives 100 and begins the drag.
        if (data.UseDragThreshold && glm::dot(travel, travel) < threshold * threshold) {
            return;
        }
        Execute<IBeginDragHandler>(dragTarget, &IBeginDragHandler::OnBeginDrag, data, "OnBeginDrag");
        data.Dragging = true;
    }
    SceneObject* pressed = data.PointerPress.Get();
    if (pressed != dragTarget) {
        // The drag belongs to another object (a scroll area): the press ends here, without a click.
        Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, data, "OnPointerUp");
        data.EligibleForClick = false;
        data.PointerPress = nullptr;
        data.RawPointerPress = nullptr;
    }
    // The handle is read again because the handlers above may have destroyed the drag target.
    Execute<IDragHandler>(data.PointerDrag.Get(), &IDragHandler::OnDrag, data, "OnDrag");
}

void EventSystem::ProcessUp(int pointerId, const Vector2& position) {
    Pointer& pointer = GetPointer(pointerId, position);
    PointerEventData& data = pointer.Data;
    data.Delta = position - data.Position;
    data.Position = position;
    data.Used = false;
    data.CurrentRaycast = TopHit(position);
    SceneObject* hit = data.CurrentRaycast.Object.Get();
    if (pointer.Pressed) {
        pointer.Pressed = false;
        SceneObject* pressed = data.PointerPress.Get();
        Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, data, "OnPointerUp");
        SceneObject* clickTarget = FindHandlerObject<IPointerClickHandler>(hit);
        // A click needs the release over the object that took the press, and a press that no drag
        // has ended: pressing button A and releasing over B clicks neither.
        if (pressed != nullptr && pressed == clickTarget && data.EligibleForClick) {
            Execute<IPointerClickHandler>(pressed, &IPointerClickHandler::OnPointerClick, data,
                                          "OnPointerClick");
        }
        // The press is cleared before end-drag, so OnEndDrag finds no press target, whereas
        // Dragging and PointerDrag are cleared only after it.
        data.EligibleForClick = false;
        data.PointerPress = nullptr;
        data.RawPointerPress = nullptr;
        if (data.Dragging) {
            Execute<IEndDragHandler>(data.PointerDrag.Get(), &IEndDragHandler::OnEndDrag, data, "OnEndDrag");
        }
        data.Dragging = false;
        data.PointerDrag = nullptr;
    }
    // A lifted finger leaves what it hovered. The exits go out before the erase, since pointer and
    // data refer into the erased entry and must not be used afterwards.
    if (IsTouch(pointerId)) {
        UpdateHover(data, nullptr);
        _pointers.erase(pointerId);
    } else {
        UpdateHover(data, hit);
    }
}

void EventSystem::ProcessScroll(int pointerId, const Vector2& position, const Vector2& scrollDelta) {
    Pointer& pointer = GetPointer(pointerId, position);
    PointerEventData& data = pointer.Data;
    data.Delta = position - data.Position;
    data.Position = position;
    data.Used = false;
    data.CurrentRaycast = TopHit(position);
    SceneObject* hit = data.CurrentRaycast.Object.Get();
    // A touch that is not pressed gets no hover from a scroll, as its record is dropped below.
    if (!IsTouch(pointerId) || pointer.Pressed) {
        UpdateHover(data, hit);
    }
    data.ScrollDelta = scrollDelta;
    ExecuteHierarchy<IScrollHandler>(hit, &IScrollHandler::OnScroll, data, "OnScroll");
    data.ScrollDelta = Vector2(0.0f);
    if (IsTouch(pointerId) && !pointer.Pressed) {
        UpdateHover(data, nullptr);
        _pointers.erase(pointerId);
    }
}

// Sends exits from the old object upwards, then enters from the new one upwards, both stopping at
// the first shared ancestor. Moving from A/B to A/C exits B and enters C, while A hears nothing.
void EventSystem::UpdateHover(PointerEventData& data, SceneObject* target) {
    SceneObject* current = data.PointerEnter.Get();
    // Two nulls do not return here: the recorded element may have been destroyed, and its
    // surviving ancestors in Hovered still need their exit.
    if (current == target && current != nullptr) {
        return;
    }
    const std::vector<SceneObject*> newChain = Chain(target);
    if (current == nullptr) {
        // Nothing alive is under the pointer's record: whatever it still holds leaves.
        const std::vector<Handle<SceneObject>> hovered = std::move(data.Hovered);
        data.Hovered.clear();
        for (const Handle<SceneObject>& object : hovered) {
            Execute<IPointerExitHandler>(object.Get(), &IPointerExitHandler::OnPointerExit, data,
                                         "OnPointerExit");
        }
    } else {
        for (SceneObject* object : Chain(current)) {
            if (std::find(newChain.begin(), newChain.end(), object) != newChain.end()) {
                break;
            }
            Execute<IPointerExitHandler>(object, &IPointerExitHandler::OnPointerExit, data, "OnPointerExit");
        }
    }
    // Set between exits and enters, so exit handlers still see the old value of PointerEnter and
    // enter handlers the new one.
    data.PointerEnter = target;
    data.EnterEventCamera = target != nullptr ? data.CurrentRaycast.Camera : Handle<Camera>();
    const std::vector<SceneObject*> oldChain = Chain(current);
    for (SceneObject* object : newChain) {
        if (std::find(oldChain.begin(), oldChain.end(), object) != oldChain.end()) {
            break;
        }
        Execute<IPointerEnterHandler>(object, &IPointerEnterHandler::OnPointerEnter, data, "OnPointerEnter");
    }
    // The whole chain is kept as handles, so if the hit element is destroyed, the next update can
    // still send exits to its ancestors.
    data.Hovered.clear();
    for (SceneObject* object : newChain) {
        data.Hovered.push_back(object);
    }
}

} // namespace Engine
