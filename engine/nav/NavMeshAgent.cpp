/*
 * Moves an agent over a navigation mesh by steering along a Detour path corridor. Step drives each
 * update: it handles transforms moved from outside, computes a pending path, moves and turns, then
 * measures what is left of the path. The public calls mostly just record wishes in the shared
 * state for Step to act on. The state's mesh, corridor and position belong together, since
 * corridor polygons are references into that one mesh, and TrackedPosition holds the transform as
 * last seen, which is how outside moves are noticed.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <glm/geometric.hpp>
#include <recastnavigation/DetourNavMesh.h>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Quat.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/internal/NavMeshAgentState.h"
#include "engine/nav/internal/NavigationService.h"

namespace Engine {
namespace {

// A transform further than this from where the agent left it was moved from outside.
constexpr float s_outsideMoveTolerance = 1e-4f;
// Below this ground speed the agent has no direction to turn to.
constexpr float s_turnMinimumSpeed = 1e-3f;

// Ground vectors keep world Z in their y component; Move and Turn rely on this when they go back
// to three dimensions.
glm::vec2 Ground(const glm::vec3& v) {
    return {v.x, v.z};
}

std::string Describe(const NavMeshAgent& agent) {
    return "NavMeshAgent on '" + agent.GetSceneObject().GetName() + "'";
}

std::string Text(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.2f", static_cast<double>(value));
    return buffer;
}

std::string Text(const glm::vec3& v) {
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), "(%.2f, %.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return buffer;
}

} // namespace

// The state exists for the agent's whole life, so methods dereference it without a check, even
// while detached.
NavMeshAgent::NavMeshAgent() : _state(std::make_unique<NavInternal::NavMeshAgentState>()) {}

// Defined here, where NavMeshAgentState is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
NavMeshAgent::~NavMeshAgent() = default;

// Snaps the target and records it; the path itself is left to ComputePath in the next Step, so
// several calls in one frame cost a single path search.
bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    NavInternal::NavMeshAgentState& state = *_state;
    if (state.Mesh == nullptr) {
        ReportNotOnMesh("SetDestination");
        return false;
    }
    const std::optional<NavInternal::MeshPoint> snapped =
        state.Mesh->FindNearest(target, DestinationSnapRange);
    if (!snapped) {
        // ResetPath must come first: it sets the status to Complete and the remaining distance to
        // 0, which the next two lines replace to mark the failure.
        ResetPath();
        state.Status = NavMeshPathStatus::Invalid;
        state.RemainingDistance = Infinity;
        if (!state.DestinationReported) {
            Log::Warning(Describe(*this) + ": SetDestination " + Text(target) +
                         ": no navigation mesh within reach of the target");
            state.DestinationReported = true;
        }
        return false;
    }
    state.DestinationReported = false;
    state.HasDestination = true;
    state.PathPending = true;
    // The old path stops counting at once. RemainingDistance may stay stale, because
    // GetRemainingDistance answers infinity while the path is pending.
    state.HasPath = false;
    state.Destination = *snapped;
    return true;
}

glm::vec3 NavMeshAgent::GetDestination() const {
    return _state->HasDestination ? _state->Destination.Position : _state->Position;
}

// Leaves the velocity alone, so Move brakes from it over the next updates instead of stopping
// dead. The corridor shrinks to the polygon underfoot, which Move still needs to slide along the
// mesh.
void NavMeshAgent::ResetPath() {
    NavInternal::NavMeshAgentState& state = *_state;
    state.HasDestination = false;
    state.PathPending = false;
    state.HasPath = false;
    state.Status = NavMeshPathStatus::Complete;
    state.RemainingDistance = 0.0f;
    if (state.Mesh != nullptr) {
        state.Corridor.reset(state.Corridor.getFirstPoly(), &state.Position.x);
    }
}

bool NavMeshAgent::HasPath() const {
    return _state->Mesh != nullptr && _state->HasPath;
}

// Both failure checks come before any change, so a refused warp leaves position, path and velocity
// as they were.
bool NavMeshAgent::Warp(const glm::vec3& position) {
    NavInternal::NavMeshAgentState& state = *_state;
    if (!state.Registered) {
        ReportNotOnMesh("Warp (the agent is inactive)");
        return false;
    }
    const std::optional<NavInternal::Placement> placement =
        NavInternal::NavigationService::Of(GetWorld()).FindPlacement(position, NavMesh::AttachRange);
    if (!placement) {
        ReportNotOnMesh("Warp");
        return false;
    }
    // Going to another mesh detaches first, which also drops the destination, as its polygon
    // belongs to the old mesh. On the same mesh the destination survives and is planned again
    // below.
    if (placement->Mesh != state.Mesh) {
        Detach();
        state.Mesh = placement->Mesh;
    }
    state.NotOnMeshReported = false;
    state.Position = placement->Point.Position;
    state.Corridor.reset(placement->Point.Polygon, &state.Position.x);
    _velocity = glm::vec3(0.0f);
    state.VelocityWritten = false;
    GetTransform().SetPosition(state.Position);
    // Read back through the getter that Step compares with, so a difference between the value set
    // and the value returned is not taken for an outside move.
    state.TrackedPosition = GetTransform().GetPosition();
    if (state.HasDestination) {
        state.PathPending = true;
        state.HasPath = false;
    }
    return true;
}

bool NavMeshAgent::IsOnNavMesh() const {
    return _state->Mesh != nullptr;
}

bool NavMeshAgent::IsPathPending() const {
    return _state->Mesh != nullptr && _state->PathPending;
}

// Detached outranks pending, and pending outranks the stored status, which may still describe the
// previous destination.
NavMeshPathStatus NavMeshAgent::GetPathStatus() const {
    if (_state->Mesh == nullptr) {
        return NavMeshPathStatus::Invalid;
    }
    return _state->PathPending ? NavMeshPathStatus::Partial : _state->Status;
}

float NavMeshAgent::GetRemainingDistance() const {
    if (_state->Mesh == nullptr || _state->PathPending) {
        return Infinity;
    }
    return _state->RemainingDistance;
}

void NavMeshAgent::SetSpeed(float speed) {
    _speed = std::max(speed, 0.0f);
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    _angularSpeed = std::max(degreesPerSecond, 0.0f);
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    _acceleration = std::max(acceleration, 0.0f);
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    _stoppingDistance = std::max(distance, 0.0f);
}

// _velocity serves both as the report of the last motion and as input for the next. The flag tells
// Move to use it as written rather than as the speed to steer on from.
void NavMeshAgent::SetVelocity(const glm::vec3& velocity) {
    _velocity = velocity;
    _state->VelocityWritten = true;
}

void NavMeshAgent::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_speed", _speed);
    VisitField(visitor, "_angularSpeed", _angularSpeed);
    VisitField(visitor, "_acceleration", _acceleration);
    VisitField(visitor, "_stoppingDistance", _stoppingDistance);
    VisitField(visitor, "_updateRotation", _updateRotation);
    // Loading writes the fields directly, past the setters that keep them from going negative.
    if (visitor.IsLoading()) {
        ClampSettings();
    }
}

// A miss in TryAttach is no error here: the agent stays registered and detached, and Step tries
// again once the transform moves.
void NavMeshAgent::OnActivate() {
    NavInternal::NavMeshAgentState& state = *_state;
    state.Registered = true;
    NavInternal::NavigationService::Of(GetWorld()).AddAgent(*this);
    TryAttach(GetTransform().GetPosition());
}

void NavMeshAgent::OnDeactivate() {
    Detach();
    _state->Registered = false;
    // Find is checked for null, so deactivation also works in a world without a service.
    if (NavInternal::NavigationService* service = NavInternal::NavigationService::Find(GetWorld())) {
        service->RemoveAgent(*this);
    }
}

// TrackedPosition is updated before the search, so after a miss Step does not search again each
// frame but waits for the next move. The transform itself is not written on success.
bool NavMeshAgent::TryAttach(const glm::vec3& position) {
    NavInternal::NavMeshAgentState& state = *_state;
    state.TrackedPosition = GetTransform().GetPosition();
    const NavInternal::NavigationService* service = NavInternal::NavigationService::Find(GetWorld());
    const std::optional<NavInternal::Placement> placement =
        service != nullptr ? service->FindPlacement(position, NavMesh::AttachRange) : std::nullopt;
    if (!placement) {
        return false;
    }
    state.Mesh = placement->Mesh;
    state.Position = placement->Point.Position;
    state.Corridor.reset(placement->Point.Polygon, &state.Position.x);
    state.NotOnMeshReported = false;
    // Runs after the mesh and corridor are set, because it restarts the corridor from the
    // corridor's first polygon.
    ResetPath();
    return true;
}

// Drops path, mesh and motion but keeps Position, which GetDestination still returns. Calling it
// on a detached agent does no harm.
void NavMeshAgent::Detach() {
    NavInternal::NavMeshAgentState& state = *_state;
    ResetPath();
    state.Mesh = nullptr;
    // A mesh made later may reuse the address and the polygon references.
    state.CornerCount = -1;
    state.Corridor.reset(0, &state.Position.x);
    state.VelocityWritten = false;
    _velocity = glm::vec3(0.0f);
}

// Outside moves come first, so that a pending path starts from the new place. Steering is skipped
// in that frame and when no time passes, since Move divides by deltaTime; a pending path is
// computed even then.
void NavMeshAgent::Step(float deltaTime) {
    NavInternal::NavMeshAgentState& state = *_state;
    const glm::vec3 current = GetTransform().GetPosition();
    const bool movedOutside = glm::distance(current, state.TrackedPosition) > s_outsideMoveTolerance;
    if (state.Mesh == nullptr) {
        if (movedOutside) {
            TryAttach(current);
        }
        return;
    }
    // A false result means the agent has just been detached, and the steps below need a mesh.
    if (movedOutside && !FollowOutsideMove(current)) {
        return;
    }
    if (state.PathPending) {
        ComputePath();
    }
    if (!movedOutside && deltaTime > 0.0f) {
        Move(deltaTime);
    }
    UpdateRemainingDistance();
}

// Takes the transform as given and moves only the agent's own mesh position to match. The
// transform is not written back, even where the snapped point differs from it.
bool NavMeshAgent::FollowOutsideMove(const glm::vec3& position) {
    NavInternal::NavMeshAgentState& state = *_state;
    state.TrackedPosition = position;
    const std::optional<NavInternal::Placement> placement =
        NavInternal::NavigationService::Of(GetWorld()).FindPlacement(position, NavMesh::AttachRange);
    if (!placement) {
        Detach();
        return false;
    }
    if (placement->Mesh != state.Mesh) {
        // Polygon references belong to one mesh: a destination on the old one cannot be kept.
        ResetPath();
        state.Mesh = placement->Mesh;
    }
    state.Position = placement->Point.Position;
    state.Corridor.reset(placement->Point.Polygon, &state.Position.x);
    // The outside displacement is not the agent's own motion, so steering starts again from rest.
    _velocity = glm::vec3(0.0f);
    state.VelocityWritten = false;
    if (state.HasDestination) {
        state.PathPending = true;
        state.HasPath = false;
    }
    return true;
}

// The pending flag is cleared before the search, so a failed one is not repeated each frame. An
// invalid path keeps the destination set but leaves HasPath false, and a later warp or outside
// move on the same mesh then plans again.
void NavMeshAgent::ComputePath() {
    NavInternal::NavMeshAgentState& state = *_state;
    state.PathPending = false;
    const NavInternal::MeshPoint start{state.Corridor.getFirstPoly(), state.Position};
    const NavInternal::PolygonPath path = state.Mesh->FindPath(start, state.Destination);
    state.Status = path.Status;
    if (path.Status == NavMeshPathStatus::Invalid) {
        state.HasPath = false;
        state.RemainingDistance = Infinity;
        state.Corridor.reset(start.Polygon, &state.Position.x);
        return;
    }
    state.HasPath = true;
    // setCorridor expects the corridor's position to lie in the first polygon of the path;
    // starting the search from getFirstPoly ensures that.
    state.Corridor.setCorridor(&path.End.x, path.Polygons.data(), static_cast<int>(path.Polygons.size()));
}

// Returns the cached corners while mesh, position, target and polygon list all match those of the
// last call. The four-iterator std::equal also reports a difference when only the lengths differ.
// Detach sets the count to -1 to empty the cache.
int NavMeshAgent::FindCorners() {
    NavInternal::NavMeshAgentState& state = *_state;
    const dtPathCorridor& corridor = state.Corridor;
    const int pathCount = corridor.getPathCount();
    const glm::vec3 position(corridor.getPos()[0], corridor.getPos()[1], corridor.getPos()[2]);
    const glm::vec3 target(corridor.getTarget()[0], corridor.getTarget()[1], corridor.getTarget()[2]);
    // The straight path is the costliest part of a step; the step's end and the next step's steering
    // ask for it from the same corridor unless something moved in between.
    if (state.CornerCount >= 0 && state.CornersMesh == state.Mesh && state.CornersPosition == position &&
        state.CornersTarget == target &&
        std::equal(state.CornersPath.begin(), state.CornersPath.end(), corridor.getPath(),
                   corridor.getPath() + pathCount)) {
        return state.CornerCount;
    }
    // A straight path has at most one corner per portal plus its end.
    const std::size_t capacity = static_cast<std::size_t>(pathCount) + 2;
    state.CornerPositions.resize(capacity * 3);
    state.CornerFlags.resize(capacity);
    state.CornerPolygons.resize(capacity);
    // Detour drops leading corners that are almost at the agent's position, so the first one left
    // is worth steering to, and the count can be 0 at the path's end.
    state.CornerCount = state.Corridor.findCorners(state.CornerPositions.data(), state.CornerFlags.data(),
                                                   state.CornerPolygons.data(), static_cast<int>(capacity),
                                                   &state.Mesh->GetQuery(), &state.Mesh->GetFilter());
    state.CornersMesh = state.Mesh;
    state.CornersPosition = position;
    state.CornersTarget = target;
    state.CornersPath.assign(corridor.getPath(), corridor.getPath() + pathCount);
    return state.CornerCount;
}

// Without a path it leaves the stored distance as ResetPath or ComputePath set it. Otherwise it
// sums the legs from the agent: from the origin, corners (3,0,0) and (3,0,4) give 3 + 4 = 7. On a
// partial path this leads to the path's end, not to the destination.
int NavMeshAgent::UpdateRemainingDistance() {
    NavInternal::NavMeshAgentState& state = *_state;
    if (!state.HasPath) {
        return 0;
    }
    const int count = FindCorners();
    float remaining = 0.0f;
    glm::vec3 from = state.Position;
    for (int i = 0; i < count; ++i) {
        const float* corner = &state.CornerPositions[static_cast<std::size_t>(i) * 3];
        const glm::vec3 to(corner[0], corner[1], corner[2]);
        remaining += glm::distance(from, to);
        from = to;
    }
    state.RemainingDistance = remaining;
    return count;
}

// Works out a ground step, lets the corridor slide it along the mesh, and derives the velocity
// from where the agent really ended up. Needs a mesh and a deltaTime above zero; Step checks both.
void NavMeshAgent::Move(float deltaTime) {
    NavInternal::NavMeshAgentState& state = *_state;
    glm::vec2 step(0.0f);
    if (state.VelocityWritten) {
        // Cleared on use, so a written velocity lasts one update. It skips the speed, acceleration
        // and stopping limits below.
        state.VelocityWritten = false;
        step = Ground(_velocity) * deltaTime;
    } else {
        glm::vec2 desired(0.0f);
        float maxStep = Infinity;
        if (state.HasPath && !_isStopped) {
            const int count = UpdateRemainingDistance();
            // Negative inside the stopping distance; the desired velocity then stays zero and the
            // agent brakes.
            const float ahead = state.RemainingDistance - _stoppingDistance;
            if (count > 0 && ahead > 0.0f) {
                const float* corner = state.CornerPositions.data();
                const glm::vec2 toCorner = glm::vec2(corner[0], corner[2]) - Ground(state.Position);
                const float cornerDistance = glm::length(toCorner);
                if (cornerDistance > 0.0f) {
                    // Slow enough to come to rest at the stopping distance at this deceleration.
                    float speed = _speed;
                    if (_acceleration > 0.0f) {
                        // From v² = 2ad: with acceleration 8 and 0.25 units ahead the limit is
                        // sqrt(4) = 2, while at 1 unit it is 4 and the default speed of 3.5
                        // applies.
                        speed = std::min(speed, std::sqrt(2.0f * _acceleration * ahead));
                    }
                    desired = toCorner / cornerDistance * speed;
                }
                maxStep = ahead;
                // ahead is measured along the slope but the step on the ground plane, so on the
                // last leg the ground distance to the end is the tighter limit against
                // overshooting.
                if ((state.CornerFlags[0] & DT_STRAIGHTPATH_END) != 0) {
                    maxStep = std::min(maxStep, cornerDistance);
                }
            }
        }
        glm::vec2 velocity = Ground(_velocity);
        const glm::vec2 change = desired - velocity;
        const float changeLength = glm::length(change);
        const float maxChange = _acceleration * deltaTime;
        // With acceleration 8 and a 0.02 s frame the velocity changes by at most 0.16. Taking the
        // first branch on equality also avoids dividing by a zero changeLength.
        velocity = changeLength <= maxChange ? desired : velocity + change * (maxChange / changeLength);
        step = velocity * deltaTime;
        const float stepLength = glm::length(step);
        if (stepLength > maxStep) {
            step *= maxStep / stepLength;
        }
    }

    const glm::vec3 previous = state.Position;
    // At rest the transform is left unwritten.
    if (step == glm::vec2(0.0f)) {
        _velocity = glm::vec3(0.0f);
        return;
    }
    const glm::vec3 target = previous + glm::vec3(step.x, 0.0f, step.y);
    // The corridor follows the move: polygons already passed are trimmed, so its first polygon
    // stays the one underfoot.
    if (!state.Corridor.movePosition(&target.x, &state.Mesh->GetQuery(), &state.Mesh->GetFilter())) {
        _velocity = glm::vec3(0.0f);
        return;
    }
    const float* moved = state.Corridor.getPos();
    state.Position = glm::vec3(moved[0], moved[1], moved[2]);
    if (!state.HasPath) {
        // Without a path the corridor is just the polygon underfoot.
        state.Corridor.reset(state.Corridor.getFirstPoly(), &state.Position.x);
    }
    // The actual displacement, not the wanted one: pushing against a wall reads as slow or zero,
    // and the next steering starts from that.
    _velocity = (state.Position - previous) / deltaTime;
    GetTransform().SetPosition(state.Position);
    state.TrackedPosition = GetTransform().GetPosition();
    Turn(_velocity, deltaTime);
}

// Turns by at most the angular speed times the frame time: 120 degrees per second over 0.02 s is
// 2.4 degrees. Step tracks only the position, so this rotation does not count as an outside move.
void NavMeshAgent::Turn(const glm::vec3& motion, float deltaTime) {
    const glm::vec2 ground = Ground(motion);
    if (!_updateRotation || glm::length(ground) < s_turnMinimumSpeed) {
        return;
    }
    Transform& transform = GetTransform();
    const Quaternion wanted = Quat::LookRotation(glm::vec3(ground.x, 0.0f, ground.y));
    transform.SetRotation(Quat::RotateTowards(transform.GetRotation(), wanted, _angularSpeed * deltaTime));
}

// SetDestination and Warp share the one flag, so after either has logged, the other stays silent
// too until an attach or a successful warp clears it.
void NavMeshAgent::ReportNotOnMesh(const char* operation) {
    NavInternal::NavMeshAgentState& state = *_state;
    if (state.NotOnMeshReported) {
        return;
    }
    state.NotOnMeshReported = true;
    Log::Error(Describe(*this) + ": " + operation +
               " needs the agent on a navigation mesh; none lies within " + Text(NavMesh::AttachRange) +
               " of " + Text(GetTransform().GetPosition()));
}

// Passes each field through its own setter, so the limits are written down only once.
void NavMeshAgent::ClampSettings() {
    SetSpeed(_speed);
    SetAngularSpeed(_angularSpeed);
    SetAcceleration(_acceleration);
    SetStoppingDistance(_stoppingDistance);
}

} // namespace Engine
