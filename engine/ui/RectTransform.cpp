/*
 * Keeps a UI rectangle and its Transform in agreement. Sizes are computed on demand by climbing
 * the parent rectangles, while the position is stored twice, as the anchored position and as the
 * Transform's local position. Sync reconciles the two: it compares the Transform with the position
 * recorded last time, then either adopts an outside move or re-applies the anchored position. Code
 * here that writes the Transform must therefore also update that record. A rectangle driven by its
 * canvas skips this and takes its values from the canvas.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

Vector2 Xy(const Vector3& v) {
    return {v.x, v.y};
}

int AxisIndex(RectAxis axis) {
    return axis == RectAxis::Vertical ? 1 : 0;
}

} // namespace

RectTransform& RectTransform::Require(SceneObject& object) {
    if (RectTransform* rect = object.GetComponent<RectTransform>()) {
        return *rect;
    }
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const Transform& transform) {
    return transform.GetSceneObject().GetComponent<RectTransform>();
}

RectTransform* RectTransform::GetParentRectTransform() const {
    const Transform* parent = GetTransform().GetParent();
    return parent != nullptr ? Of(*parent) : nullptr;
}

bool RectTransform::IsDriven() const {
    const Canvas* canvas = _canvas.Get();
    return canvas != nullptr && canvas->DrivesRect();
}

void RectTransform::RefreshDriven() const {
    if (IsDriven()) {
        _canvas->DriveRect(*this);
    }
}

Vector2 RectTransform::GetAnchorMin() const {
    RefreshDriven();
    return _anchorMin;
}

Vector2 RectTransform::GetAnchorMax() const {
    RefreshDriven();
    return _anchorMax;
}

Vector2 RectTransform::GetPivot() const {
    RefreshDriven();
    return _pivot;
}

Vector2 RectTransform::GetSizeDelta() const {
    RefreshDriven();
    return _sizeDelta;
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    // The first Sync adopts any outside move while the old anchors still apply; the second moves
    // the Transform so that the anchored position holds under the new ones. Without the first, a
    // pending move would be measured from the new reference point.
    Sync();
    _anchorMin = anchor;
    Sync();
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    Sync();
    _anchorMax = anchor;
    Sync();
}

void RectTransform::SetPivot(const Vector2& pivot) {
    Sync();
    _pivot = pivot;
    Sync();
}

Vector2 RectTransform::GetAnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    // Brings _reference up to date, since the local position below is built from it.
    Sync();
    Transform& transform = GetTransform();
    Vector3 local = transform.GetLocalPosition();
    local.x = _reference.x + position.x;
    local.y = _reference.y + position.y;
    transform.SetLocalPosition(local);
    _anchoredPosition = position;
    // Recorded so that the next Sync does not take this write for an outside move.
    _syncedLocalPosition = local;
}

Vector3 RectTransform::GetAnchoredPosition3D() const {
    const Vector2 position = GetAnchoredPosition();
    return {position.x, position.y, GetTransform().GetLocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& position) {
    Transform& transform = GetTransform();
    Sync();
    Vector3 local = transform.GetLocalPosition();
    local.z = position.z;
    transform.SetLocalPosition(local);
    // Sync compares all three components, so an unrecorded z change would look like an outside
    // move.
    _syncedLocalPosition = local;
    SetAnchoredPosition({position.x, position.y});
}

Vector2 RectTransform::GetOffsetMin() const {
    // Read first because it syncs, which also lets a driving canvas write the size delta and pivot
    // used below.
    const Vector2 position = GetAnchoredPosition();
    return position - _sizeDelta * _pivot;
}

void RectTransform::SetOffsetMin(const Vector2& offset) {
    const Vector2 change = offset - GetOffsetMin();
    _sizeDelta -= change;
    // The pivot moves by the share of the change that keeps the upper-right corner still. With
    // size 100, pivot 0.5 and position 0, raising the offset from -50 to -30 gives size 80 and
    // position 10, and the far corner stays at 50.
    SetAnchoredPosition(_anchoredPosition + change * (Vector2(1.0f) - _pivot));
}

Vector2 RectTransform::GetOffsetMax() const {
    const Vector2 position = GetAnchoredPosition();
    return position + _sizeDelta * (Vector2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
    const Vector2 change = offset - GetOffsetMax();
    _sizeDelta += change;
    // Mirror case: with size 100, pivot 0.5 and position 0, an offset going from 50 to 70 gives
    // size 120 and position 10, so the lower-left corner stays at -50.
    SetAnchoredPosition(_anchoredPosition + change * _pivot);
}

Rect RectTransform::GetRect() const {
    const Vector2 size = ComputeSize();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect rect = GetRect();
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    return {Vector3(min.x, min.y, 0.0f), Vector3(min.x, max.y, 0.0f), Vector3(max.x, max.y, 0.0f),
            Vector3(max.x, min.y, 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // The corners pass through the whole Transform hierarchy, so the ancestors must be laid out
    // too, not just this rectangle.
    ForceUpdate();
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Transform& transform = GetTransform();
    for (Vector3& corner : corners) {
        corner = transform.TransformPoint(corner);
    }
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = AxisIndex(axis);
    const Vector2 parentSize = ParentRect().Size();
    // Removes the part the anchors already supply: for a width of 300 under a 400 wide parent with
    // anchors 0 and 1, the delta is -100.
    _sizeDelta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int axis = edge == RectEdge::Top || edge == RectEdge::Bottom ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 anchorMin = _anchorMin;
    Vector2 anchorMax = _anchorMax;
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    Sync();
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _sizeDelta[axis] = size;
    Sync();
    // Copied after the Sync, so the other axis keeps its current anchored position.
    Vector2 position = _anchoredPosition;
    // Turns the inset of the near edge into a pivot position; offsets from the right or top edge
    // run negative. Inset 10, size 50 and pivot 0.5 give 35 from the left edge and -35 from the
    // right.
    position[axis] = fromEnd ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    SetAnchoredPosition(position);
}

void RectTransform::ForceUpdate() const {
    std::vector<const RectTransform*> chain;
    for (const Transform* transform = &GetTransform(); transform != nullptr;
         transform = transform->GetParent()) {
        // Ancestors without a rectangle are skipped, but the climb goes on past them.
        if (const RectTransform* rect = Of(*transform)) {
            chain.push_back(rect);
        }
    }
    // The chain was gathered from this object upwards, so walking it backwards settles parents
    // before their children.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->Sync();
    }
}

void RectTransform::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    if (!visitor.IsLoading()) {
        // What is written must match the Transform the copy is made from.
        Sync();
    }
    VisitField(visitor, "_anchorMin", _anchorMin);
    VisitField(visitor, "_anchorMax", _anchorMax);
    VisitField(visitor, "_pivot", _pivot);
    VisitField(visitor, "_sizeDelta", _sizeDelta);
    VisitField(visitor, "_anchoredPosition", _anchoredPosition);
    if (visitor.IsLoading()) {
        // Makes the next Sync a first one again. The local position noted here lets it tell
        // whether the object was placed elsewhere after loading, in which case that placement
        // beats the loaded anchored position.
        _synced = false;
        _authoredPending = true;
        _loadedLocalPosition = GetTransform().GetLocalPosition();
    }
}

void RectTransform::OnCreated() {
    if (_canvas == nullptr) {
        _canvas = GetSceneObject().GetComponent<Canvas>();
    }
    Sync();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = GetParentRectTransform();
    return parent != nullptr ? parent->GetRect() : Rect{};
}

// Recursive through ParentRect, so a parent's resize shows at once without any notification. Under
// a 400 wide parent, anchors 0.25 and 0.75 with a delta of 20 give a width of 220.
Vector2 RectTransform::ComputeSize() const {
    RefreshDriven();
    const Vector2 parentSize = ParentRect().Size();
    return parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // Samples the anchors' rectangle at the pivot. For a 400 wide parent with its pivot in the
    // middle (left edge at -200), anchors 0.5 and 1 with pivot 0.5 give 0.75, which is x = 100.
    const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parent.Min() + anchor * parent.Size();
}

void RectTransform::Sync() const {
    if (IsDriven()) {
        _canvas->DriveRect(*this);
        return;
    }
    Transform& transform = GetTransform();
    const Vector2 reference = AnchorReference();
    Vector3 local = transform.GetLocalPosition();
    bool movedOutside = false;
    if (!_synced) {
        // On the first pass the stored anchored position wins only if it was loaded and the
        // Transform has not moved since. A rectangle added at run time has nothing loaded, so it
        // takes its anchored position from where the object already is.
        movedOutside = !(_authoredPending && local == _loadedLocalPosition);
        _synced = true;
        _authoredPending = false;
    } else {
        movedOutside = local != _syncedLocalPosition;
    }
    if (movedOutside) {
        // The Transform wins: local x 130 with the reference at 100 becomes an anchored x of 30.
        _anchoredPosition = Xy(local) - reference;
    } else {
        // The layout wins: if the reference then goes from 100 to 150, an anchored x of 30 moves
        // the object to 180. The local z is left alone.
        local.x = reference.x + _anchoredPosition.x;
        local.y = reference.y + _anchoredPosition.y;
        // Avoids writing the Transform when nothing changed, as Sync runs on many reads.
        if (local != transform.GetLocalPosition()) {
            transform.SetLocalPosition(local);
        }
    }
    _reference = reference;
    _syncedLocalPosition = local;
}

void RectTransform::ApplyDriven(const Vector2& sizeDelta, const Vector3& position, const glm::quat& rotation,
                                float worldScale) const {
    _anchorMin = Vector2(0.0f);
    _anchorMax = Vector2(0.0f);
    _pivot = Vector2(0.5f);
    _sizeDelta = sizeDelta;
    Transform& transform = GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    const Transform* parent = transform.GetParent();
    const Vector3 parentScale = parent != nullptr ? parent->GetLossyScale() : Vector3(1.0f);
    // The local scale is divided by the parent's so that the result in the world is worldScale:
    // under a parent scaled by 2, a world scale of 1 needs 0.5. An axis on which the parent's
    // scale is zero uses worldScale undivided.
    transform.SetLocalScale(Vector3(parentScale.x != 0.0f ? worldScale / parentScale.x : worldScale,
                                    parentScale.y != 0.0f ? worldScale / parentScale.y : worldScale,
                                    parentScale.z != 0.0f ? worldScale / parentScale.z : worldScale));
    // With both anchors at zero this is the parent's lower-left corner.
    _reference = AnchorReference();
    // Read back because the position was set in world space. Recording it keeps a later Sync, once
    // the canvas no longer drives the rectangle, from seeing this placement as an outside move.
    _syncedLocalPosition = transform.GetLocalPosition();
    _anchoredPosition = Xy(_syncedLocalPosition) - _reference;
    _synced = true;
    _authoredPending = false;
}

} // namespace Engine
