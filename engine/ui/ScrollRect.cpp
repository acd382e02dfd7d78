/*
 * Scrolls a content rectangle inside a viewport by changing the content's anchored position. Drag,
 * wheel and the late frame step first measure both boxes in the viewport's local space with
 * UpdateBounds, use CalculateOffset to learn how far a move would overshoot, and write through
 * SetContentAnchoredPosition. While a drag runs, OnLateFrame derives a velocity from the content's
 * movement; once it ends, the same method uses that velocity to glide or to spring back. It
 * finishes by comparing the frame with the previous one and reporting a change.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {

// Below this the content counts as resting on an edge.
constexpr float EdgeTolerance = 0.001f;
// How strongly an elastic drag resists pulling past an edge.
constexpr float Stiffness = 0.55f;

// The distance the content follows when the pointer pulls it overStretch past an edge: nearly all of
// it at first, never more than the viewport's size.
float ResistedStretch(float overStretch, float viewSize) {
    // A viewport without extent allows no stretch, and the formula below would divide by zero.
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // With a viewport of 100, a pull of 40 gives 18 and a pull of 100 gives about 35. The sign is
    // put back afterwards, since the curve works on the absolute value.
    const float resisted = (1.0f - 1.0f / (std::abs(overStretch) * Stiffness / viewSize + 1.0f)) * viewSize;
    return overStretch < 0.0f ? -resisted : resisted;
}

} // namespace

Vector2 ScrollRect::GetNormalizedPosition() const {
    return {GetNormalized(0), GetNormalized(1)};
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

float ScrollRect::GetHorizontalNormalizedPosition() const {
    return GetNormalized(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalized(0, position);
}

float ScrollRect::GetVerticalNormalizedPosition() const {
    return GetNormalized(1);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalized(1, position);
}

// Clearing the velocity stops a running glide. Content that is past an edge still springs back
// until the drag itself begins, because OnLateFrame also acts on the offset.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.Button != PointerButton::Left) {
        return;
    }
    _velocity = Vector2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* content = _content.Get();
    if (eventData.Button != PointerButton::Left || content == nullptr) {
        return;
    }
    UpdateBounds();
    // The conversion leaves its output alone when it fails, so the start point then stays at the
    // view's local origin.
    _pointerStartLocalCursor = Vector2(0.0f);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        ViewRect(), eventData.Position, eventData.PressEventCamera.Get(), _pointerStartLocalCursor);
    // OnDrag works from this pair of start values and not from the previous event, so rounding and
    // elastic resistance do not build up over a drag.
    _contentStartPosition = content->GetAnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* content = _content.Get();
    if (!_dragging || eventData.Button != PointerButton::Left || content == nullptr) {
        return;
    }
    Vector2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.Position,
                                                                  eventData.PressEventCamera.Get(), cursor)) {
        // The pointer has no point on the viewport's plane, so the content stays where it is.
        return;
    }
    UpdateBounds();
    Vector2 position = _contentStartPosition + (cursor - _pointerStartLocalCursor);
    // CalculateOffset expects a shift from the measured position, hence the subtraction. Adding
    // its result puts the content back on the edge, which is already the final answer for clamped
    // movement.
    const Vector2 offset = CalculateOffset(position - content->GetAnchoredPosition());
    position += offset;
    if (_movementType == ScrollMovementType::Elastic) {
        const Vector3 viewSize = _viewBounds.Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // Lets the content past the edge again by the reduced distance. Pulled 40 past the
                // left edge of a viewport of 100, it has offset -40, returns to the edge and then
                // moves out by 18.
                position[axis] -= ResistedStretch(offset[axis], viewSize[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept, so OnLateFrame can carry the movement on after release.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.Button != PointerButton::Left) {
        return;
    }
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    UpdateBounds();
    // The wheel's "up" shows what lies above: the content moves down.
    Vector2 delta(eventData.ScrollDelta.x, -eventData.ScrollDelta.y);
    // With one scrolling axis, the stronger wheel component drives it whatever its direction. For
    // a vertical view, a delta of (3, -1) becomes (0, 3).
    if (_vertical && !_horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    Vector2 position = content->GetAnchoredPosition() + delta * _scrollSensitivity;
    // Only clamped movement is held at the edge here. An elastic view may overshoot, and
    // OnLateFrame brings it back.
    if (_movementType == ScrollMovementType::Clamped) {
        position += CalculateOffset(position - content->GetAnchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

// Only the settings are visited; velocity, drag state and the previous-frame values are left out.
void ScrollRect::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_content", _content);
    VisitField(visitor, "_viewport", _viewport);
    VisitField(visitor, "_horizontal", _horizontal);
    VisitField(visitor, "_vertical", _vertical);
    VisitField(visitor, "_movementType", _movementType);
    VisitField(visitor, "_elasticity", _elasticity);
    VisitField(visitor, "_inertia", _inertia);
    VisitField(visitor, "_decelerationRate", _decelerationRate);
    VisitField(visitor, "_scrollSensitivity", _scrollSensitivity);
    VisitField(visitor, "_onValueChanged", _onValueChanged);
}

void ScrollRect::OnCreated() {
    RectTransform::Require(GetSceneObject());
}

// A drag still marked as running would keep OnLateFrame from gliding or springing back after
// reactivation.
void ScrollRect::OnDeactivate() {
    _dragging = false;
    _velocity = Vector2(0.0f);
}

void ScrollRect::OnLateFrame() {
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    UpdateBounds();
    const float deltaTime = GetWorld().GetTime().UnscaledDeltaTime;
    // A zero shift asks how far the content is out of range where it stands now.
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    // The velocity estimate below divides by the frame time, so a frame of zero length skips all
    // movement.
    if (deltaTime > 0.0f) {
        const bool moving = offset != Vector2(0.0f) || _velocity != Vector2(0.0f);
        if (!_dragging && moving) {
            const Vector2 current = content->GetAnchoredPosition();
            Vector2 position = current;
            for (int axis = 0; axis < 2; ++axis) {
                if (_movementType == ScrollMovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = _velocity[axis];
                    // The target is the edge itself, current plus offset. The speed is passed in,
                    // updated by the call and stored for the next frame.
                    position[axis] = Mathf::SmoothDamp(current[axis], current[axis] + offset[axis], speed,
                                                       _elasticity, deltaTime);
                    // Speeds below one unit per second are cut to zero so that the movement comes
                    // to an end.
                    _velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
                } else if (_inertia) {
                    // The deceleration rate is the share of speed left after one second, which
                    // makes the slowdown independent of the frame rate. With a rate of 0.25 and a
                    // frame of 0.5 seconds, a speed of 200 drops to 100 and the content moves 50.
                    float speed = _velocity[axis] * std::pow(_decelerationRate, deltaTime);
                    speed = std::abs(speed) < 1.0f ? 0.0f : speed;
                    _velocity[axis] = speed;
                    position[axis] += speed * deltaTime;
                } else {
                    _velocity[axis] = 0.0f;
                }
            }
            if (_movementType == ScrollMovementType::Clamped) {
                // Keeps a glide from carrying clamped content past its edge within this frame.
                position += CalculateOffset(position - current);
            }
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia && _hasPrevious) {
            // Depends on _previousPosition still holding last frame's value, so this block must
            // stay ahead of the update further down.
            const Vector2 released = (content->GetAnchoredPosition() - _previousPosition) / deltaTime;
            // Blending smooths out uneven pointer movement. At 0.02 seconds a fifth of the
            // difference is taken, so 0 moves to 100 when the measured speed is 500; from 0.1
            // seconds on, the measured speed replaces the old one.
            const float blend = Mathf::Clamp01(deltaTime * 10.0f);
            _velocity += (released - _velocity) * blend;
        }
    }
    const Vector2 position = content->GetAnchoredPosition();
    // The boxes are compared as well as the position, so resizing the viewport or the content also
    // counts as a change. The first pass only records the values and reports nothing.
    if (!_hasPrevious || position != _previousPosition || !(_viewBounds == _previousViewBounds) ||
        !(_contentBounds == _previousContentBounds)) {
        const bool report = _hasPrevious;
        _hasPrevious = true;
        _previousPosition = position;
        _previousViewBounds = _viewBounds;
        _previousContentBounds = _contentBounds;
        if (report) {
            // Invoked after the values are stored, so if a listener moves the content, the next
            // late frame sees that as a new change.
            _onValueChanged.Invoke(GetNormalizedPosition());
        }
    }
}

// Without a viewport assigned, the object's own rectangle serves as the view.
const RectTransform& ScrollRect::ViewRect() const {
    if (const RectTransform* viewport = _viewport.Get()) {
        return *viewport;
    }
    return RectTransform::Require(GetSceneObject());
}

// Refreshes the two stored boxes that CalculateOffset and the normalized getters read. They do not
// follow the content by themselves, so code that moves it has to measure again before relying on
// them.
void ScrollRect::UpdateBounds() const {
    const RectTransform& view = ViewRect();
    const Rect viewRect = view.GetRect();
    _viewBounds = Bounds(Vector3(viewRect.Center(), 0.0f), Vector3(viewRect.Size(), 0.0f));
    const RectTransform* content = _content.Get();
    if (content == nullptr) {
        _contentBounds = Bounds();
        return;
    }
    const Transform& viewTransform = view.GetTransform();
    const auto corners = content->GetWorldCorners();
    // All corners go into the viewport's local space, so content that is rotated or scaled against
    // it is measured by its enclosing box there.
    Bounds bounds(viewTransform.InverseTransformPoint(corners[0]), Vector3(0.0f));
    for (std::size_t i = 1; i < corners.size(); ++i) {
        bounds.Encapsulate(viewTransform.InverseTransformPoint(corners[i]));
    }
    // Content smaller than the viewport is treated as viewport-sized, placed by its pivot.
    Vector3 size = bounds.Size();
    Vector3 center = bounds.Center;
    const Vector2 pivot = content->GetPivot();
    const Vector3 viewSize = _viewBounds.Size();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewSize[axis] - size[axis];
        if (excess > 0.0f) {
            // The pivot's side stays in place while the box grows. With a view of 0 to 100,
            // content from 40 to 100 and pivot 1, the excess is 40, the centre moves from 70 to 50
            // and the box becomes 0 to 100.
            center[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = viewSize[axis];
        }
    }
    _contentBounds = Bounds(center, size);
}

// Returns the correction to add so that content shifted by delta from its measured place leaves no
// gap at an edge; zero means the move is allowed. It reads the stored boxes, so UpdateBounds must
// have run first.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset(0.0f);
    if (_movementType == ScrollMovementType::Unrestricted) {
        return offset;
    }
    const Vector3 viewMin = _viewBounds.Min();
    const Vector3 viewMax = _viewBounds.Max();
    const Vector3 contentMin = _contentBounds.Min();
    const Vector3 contentMax = _contentBounds.Max();
    if (_horizontal) {
        // With a view of 0 to 100 and content of 0 to 300, a shift of 20 opens a gap on the left
        // and gives -20, while a shift of -220 ends the content at 80 and gives 20.
        const float toLeftEdge = viewMin.x - (contentMin.x + delta.x);
        const float toRightEdge = viewMax.x - (contentMax.x + delta.x);
        if (toLeftEdge < -EdgeTolerance) {
            offset.x = toLeftEdge;
        } else if (toRightEdge > EdgeTolerance) {
            offset.x = toRightEdge;
        }
    }
    if (_vertical) {
        const float toTopEdge = viewMax.y - (contentMax.y + delta.y);
        const float toBottomEdge = viewMin.y - (contentMin.y + delta.y);
        // The top edge wins when the content is in reach of both: lists read from the top.
        if (toTopEdge > EdgeTolerance) {
            offset.y = toTopEdge;
        } else if (toBottomEdge < -EdgeTolerance) {
            offset.y = toBottomEdge;
        }
    }
    return offset;
}

// Callers must have checked that content is set, as it is used here without a test. An axis that
// is switched off keeps its current value, whatever position was asked for.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    const Vector2 current = content->GetAnchoredPosition();
    if (!_horizontal) {
        position.x = current.x;
    }
    if (!_vertical) {
        position.y = current.y;
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
        // The content has moved, so the stored boxes would otherwise describe its old place.
        UpdateBounds();
    }
}

// Zero means the left or bottom edges meet, one the right or top edges. With a view of 0 to 100
// and content from -50 to 250, the result is 50 / 200 = 0.25.
float ScrollRect::GetNormalized(int axis) const {
    UpdateBounds();
    const float contentSize = _contentBounds.Size()[axis];
    const float viewSize = _viewBounds.Size()[axis];
    const float viewMin = _viewBounds.Min()[axis];
    const float contentMin = _contentBounds.Min()[axis];
    // Nothing is hidden, so the division would be by about zero; the answer is one of the two
    // ends.
    if (contentSize <= viewSize + EdgeTolerance) {
        return viewMin > contentMin ? 1.0f : 0.0f;
    }
    return (viewMin - contentMin) / (contentSize - viewSize);
}

// The inverse of GetNormalized. The value is not clamped, so a number outside 0 to 1 places the
// content past an edge.
void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* content = _content.Get();
    if (content == nullptr || !Scrolls(axis)) {
        return;
    }
    UpdateBounds();
    const float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    // For a value of 0.25 with 200 units hidden and the view starting at 0, the content's lower
    // edge belongs at -50. The position then shifts by the distance from the measured edge to that
    // one.
    const float wantedMin = _viewBounds.Min()[axis] - value * hidden;
    Vector2 position = content->GetAnchoredPosition();
    const float target = position[axis] + wantedMin - _contentBounds.Min()[axis];
    // A difference this small leaves the position alone, and with it the velocity, so writing back
    // the value just read does not stop a glide.
    if (std::abs(position[axis] - target) > 0.01f) {
        position[axis] = target;
        content->SetAnchoredPosition(position);
        _velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

} // namespace Engine
