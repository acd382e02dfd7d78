/*
 * Translates one designer-made step into a tween on an item and adds it to the item's sequence.
 * Apply handles pauses itself and otherwise asks GetTween, which picks a move, path or scale by
 * _kind. Moves and paths come in two forms: a Return journey ends at the destination in world
 * space, while the others spring out to the item's own local position. Targets are read when the
 * flight is built, so a destination that moves later does not bend a flight under way.
 */
#include "framework/collect/VxCollectStep.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/content/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "framework/collect/VxCollectDestination.h"
#include "framework/collect/VxCollectItem.h"

namespace VxFramework {

namespace {

constexpr int s_pathResolution = 10;

// World units per UI unit of the item's rectangle, 1 without a usable rectangle.
float UnitPerPixel(VxCollectItem& item) {
    Engine::RectTransform* rect = item.GetUiRect();
    if (rect == nullptr) {
        return 1.0f;
    }
    // A rectangle 200 units wide whose corners 0 and 3 lie 2 world units apart gives 0.01, so an
    // offset of 100 becomes 1. A width of zero would divide by zero and falls back to 1.
    const float width = rect->GetRect().Width;
    if (width <= 0.0f) {
        return 1.0f;
    }
    const auto corners = rect->GetWorldCorners();
    return glm::distance(corners[0], corners[3]) / width;
}

} // namespace

void VxCollectStep::Apply(VxCollectItem& item) {
    const Engine::Sequence& sequence = item.GetSequence();
    // A pause is appended at the end of the sequence whatever _addType says, and takes no ease or
    // loop settings.
    if (_kind == Kind::Interval) {
        sequence.AppendInterval(_duration);
        return;
    }
    const Engine::Tween tween = GetTween(item);
    // GetTween returns an empty tween when a Return step has no destination. The step is then left
    // out and the rest of the flight is still built.
    if (!tween.IsActive()) {
        return;
    }
    tween.SetEase(_ease).SetUpdate(_updateType, _isIndependentUpdate).SetLoops(_loopTime, _loopType);
    switch (_addType) {
    case AddType::Append:
        sequence.Append(tween);
        break;
    case AddType::Join:
        sequence.Join(tween);
        break;
    case AddType::Insert:
        sequence.Insert(_insertTime, tween);
        break;
    }
}

Engine::Tween VxCollectStep::GetTween(VxCollectItem& item) const {
    switch (_kind) {
    case Kind::ActionMove:
    case Kind::ActionMoveStraight:
        return GetMoveTween(item);
    case Kind::ActionMovePath:
        return GetPathTween(item);
    case Kind::ActionScale:
        return Engine::TransformTweens::Scale(item.GetTransform(), _value, _duration);
    case Kind::Interval:
        break;
    }
    return {};
}

Engine::Tween VxCollectStep::GetMoveTween(VxCollectItem& item) const {
    Engine::Transform& transform = item.GetTransform();
    if (_journey == Journey::Return) {
        VxCollectDestination* destination = item.GetDestination();
        if (destination == nullptr) {
            return {};
        }
        return Engine::TransformTweens::Move(transform, destination->GetPosition(), _duration);
    }
    // SpawnItem has already placed the item, so its present local position is the end of the move,
    // and the start is worked out backwards from it. An item at (0, 40, 0) with _startAtCenter
    // moves from (0, 0, 0) to (0, 40, 0).
    const glm::vec3 end = transform.GetLocalPosition();
    const glm::vec3 start = _startAtCenter ? glm::vec3(0.0f) : end + _startOffset * UnitPerPixel(item);
    return Engine::TransformTweens::LocalMove(transform, end, _duration).SetFrom(start);
}

Engine::Tween VxCollectStep::GetPathTween(VxCollectItem& item) const {
    // The curve below reads _points[0] and _points[1], so any other number of points has to be
    // turned away here.
    if (_pathType == Engine::PathType::CubicBezier && _points.size() != 2) {
        Engine::Log::Warning(
            "VxCollectStep: a cubic Bezier path needs exactly two control points; moving straight");
        return GetMoveTween(item);
    }
    Engine::Transform& transform = item.GetTransform();
    const bool toDestination = _journey == Journey::Return;
    glm::vec3 start;
    glm::vec3 end;
    if (toDestination) {
        VxCollectDestination* destination = item.GetDestination();
        if (destination == nullptr) {
            return {};
        }
        // Both ends are in world space here and in local space in the other branch; the choice
        // between Path and LocalPath at the end must match.
        start = transform.GetPosition();
        end = destination->GetPosition();
    } else {
        end = transform.GetLocalPosition();
        start = _startAtCenter ? glm::vec3(0.0f) : end + _startOffset * UnitPerPixel(item);
    }
    // Points are fractions of the way from start to end, taken per axis: from (0, 0, 0) to (100,
    // 200, 0), the point (0.5, 1, 0) becomes (50, 200, 0). On an axis where start and end are
    // equal, a point has no effect.
    const auto map = [&](const glm::vec3& point) { return start + (end - start) * point; };
    Engine::PathOptions options;
    options.Type = _pathType;
    options.Resolution = s_pathResolution;
    std::vector<glm::vec3> waypoints;
    if (_pathType == Engine::PathType::CubicBezier) {
        options.Mode = Engine::PathMode::SideScroller2D;
        // The curve's list holds the end first and then its two control points. The start is not
        // in it and only serves to map them.
        waypoints = {end, map(_points[0]), map(_points[1])};
    } else {
        options.Mode = Engine::PathMode::Full3D;
        // Other path types list the start as a waypoint of its own. Without any points the path is
        // the straight line from start to end.
        waypoints.push_back(start);
        for (const glm::vec3& point : _points) {
            waypoints.push_back(map(point));
        }
        waypoints.push_back(end);
    }
    return toDestination
               ? Engine::TransformTweens::Path(transform, std::move(waypoints), _duration, options)
               : Engine::TransformTweens::LocalPath(transform, std::move(waypoints), _duration, options);
}

void VxCollectStep::VisitFields(Engine::FieldVisitor& visitor) {
    // The kind is visited first because it decides which of the fields below are visited at all.
    Engine::VisitField(visitor, "_kind", _kind);
    if (_kind == Kind::Interval) {
        // A pause defaults to no time, unlike an action's second.
        if (visitor.IsLoading()) {
            _duration = 0.0f;
        }
        Engine::VisitField(visitor, "_duration", _duration);
        // A negative duration from content is raised to zero.
        _duration = std::max(_duration, 0.0f);
        return;
    }
    Engine::VisitField(visitor, "_addType", _addType);
    Engine::VisitField(visitor, "_insertTime", _insertTime);
    Engine::VisitField(visitor, "_duration", _duration);
    _duration = std::max(_duration, 0.0f);
    Engine::VisitField(visitor, "_ease", _ease);
    Engine::VisitField(visitor, "_updateType", _updateType);
    Engine::VisitField(visitor, "_isIndependentUpdate", _isIndependentUpdate);
    Engine::VisitField(visitor, "_loopTime", _loopTime);
    Engine::VisitField(visitor, "_loopType", _loopType);
    // A scale step has no journey or start, so its fields end with the target value.
    if (_kind == Kind::ActionScale) {
        Engine::VisitField(visitor, "_value", _value);
        return;
    }
    Engine::VisitField(visitor, "_journey", _journey);
    Engine::VisitField(visitor, "_startAtCenter", _startAtCenter);
    Engine::VisitField(visitor, "_startOffset", _startOffset);
    if (_kind == Kind::ActionMovePath) {
        Engine::VisitField(visitor, "_pathType", _pathType);
        Engine::VisitField(visitor, "_points", _points);
    }
}

} // namespace VxFramework
