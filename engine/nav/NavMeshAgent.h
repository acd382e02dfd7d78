#pragma once
// Walks its object over the world's navigation meshes. Updated once per frame in the navigation
// phase (after the frame callbacks and the tweens) with the scaled frame time.
//
// Placement: an active agent attaches to the mesh within NavMesh::AttachRange (on the ground plane,
// at any height over the level) of its transform; when none is there it stays detached and attaches
// as soon as a covering mesh is added or its transform is moved onto one. Deactivating the agent or
// its object detaches it and forgets its path; re-activation attaches at the transform. The agent
// writes its transform only when it moves or turns itself (or on Warp), with its position on the
// mesh surface: the transform is the agent's feet.
//
// Outside moves: a transform set from outside (a cutscene placement, a tween) is taken as a warp
// to that spot at the start of the next update; the agent does not move or turn that frame, so the
// outside placement stands, and walks on from there afterwards (replanning to its destination). A
// move off every mesh detaches it. Moving the parent counts as an outside move too, so an agent
// under a moving parent does not walk: keep agents at the root or under still parents.
//
// Paths: SetDestination snaps the target onto the mesh (within DestinationSnapRange on the ground
// plane, at any height over the level) and asks for a path, computed at the next update: until
// then IsPathPending is true, GetRemainingDistance is infinity and GetPathStatus is Partial (no
// complete path to the new destination is known); afterwards they describe that destination only.
// Without a destination the agent is where it wants to be: not pending, remaining 0, Complete.
//
// Steering: toward the next corner of the path at up to the speed, changing velocity by at most the
// acceleration per second, braking so that it comes to rest at the stopping distance from the
// path's end; turning toward its motion at the angular speed when updating rotation. A stopped agent
// keeps its path (and its remaining distance) but brakes to rest. A velocity written by SetVelocity
// is the next update's motion as written (along the mesh, sliding along walls), then steering goes
// on from it; written every frame it steers the agent by hand.
//
// Errors: an agent that is not on a mesh fails SetDestination and Warp (false, with one error logged
// until it is on a mesh again), reads remaining distance infinity, status Invalid and never pending.
// Agents do not avoid each other.
#include <limits>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshPath.h"

namespace Engine {

namespace NavInternal {
class NavigationService;
struct NavMeshAgentState;
} // namespace NavInternal

class NavMeshAgent final : public Component {
    ENGINE_OBJECT_TYPE(NavMeshAgent, "Engine.NavMeshAgent", Component)
public:
    // Horizontal range within which a destination is snapped onto the mesh.
    static constexpr float DestinationSnapRange = 5.0f;
    // The remaining distance of an agent whose path is pending or that is not on a mesh.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    NavMeshAgent();
    ~NavMeshAgent() override;

    // Sets a new destination (snapped onto the mesh) and asks for a path to it. False when the agent
    // is not on a mesh (logged once) or no mesh point lies within range of the target (logged once
    // until a destination succeeds); the agent then has no destination and reads status Invalid.
    bool SetDestination(const glm::vec3& target);
    // The snapped destination; the agent's position when it has none.
    glm::vec3 GetDestination() const;
    // Forgets the destination and the path (the agent brakes to rest).
    void ResetPath();
    // True while a destination is set and its path is computed (complete or partial).
    bool HasPath() const;
    // Moves the agent and its transform to the mesh point nearest position (within
    // NavMesh::AttachRange), at rest; a destination is kept and replanned. False, changing nothing,
    // when no mesh is there or the agent is inactive (logged once).
    bool Warp(const glm::vec3& position);
    // True while attached to a mesh.
    bool IsOnNavMesh() const;

    // True from SetDestination until the path is computed at the next update.
    bool IsPathPending() const;
    // Path status of the current destination (see the class comment for pending and detached).
    NavMeshPathStatus GetPathStatus() const;
    // Distance along the path to its end; infinity while pending or detached, 0 without destination.
    float GetRemainingDistance() const;

    // Scene units per second, >= 0.
    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed);
    // Degrees per second, >= 0.
    float GetAngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond);
    // Scene units per second squared, >= 0; 0 leaves the velocity as it is.
    float GetAcceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration);
    // Scene units, >= 0: the agent comes to rest this far before the path's end.
    float GetStoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance);
    // Whether the agent turns its transform toward its motion.
    bool GetUpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool updateRotation) { _updateRotation = updateRotation; }
    // A stopped agent keeps its path but does not follow it.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool stopped) { _isStopped = stopped; }

    // Motion of the last update in scene units per second (what the agent actually moved).
    glm::vec3 GetVelocity() const { return _velocity; }
    // The next update's motion (its vertical part is ignored; the mesh decides the height).
    void SetVelocity(const glm::vec3& velocity);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class NavInternal::NavigationService;

    // Attaches at the mesh point nearest position when one is in range; false otherwise.
    bool TryAttach(const glm::vec3& position);
    void Detach();
    void Step(float deltaTime);
    bool FollowOutsideMove(const glm::vec3& position);
    void ComputePath();
    void Move(float deltaTime);
    void Turn(const glm::vec3& motion, float deltaTime);
    // Measures the path ahead; the number of corners left in the state's scratch buffers.
    int UpdateRemainingDistance();
    // The path's corners ahead (scratch buffers of the state); their count.
    int FindCorners();
    void ReportNotOnMesh(const char* operation);
    void ClampSettings();

    std::unique_ptr<NavInternal::NavMeshAgentState> _state;
    float _speed = 3.5f;
    float _angularSpeed = 120.0f;
    float _acceleration = 8.0f;
    float _stoppingDistance = 0.0f;
    bool _updateRotation = true;
    bool _isStopped = false;
    glm::vec3 _velocity{0.0f};
};

} // namespace Engine
