/*
 * Turns requests to walk, stop, place and rotate into calls on one navigation agent, found in
 * OnCreated and fetched from its handle at each use. MoveTo clears the agent's stopped flag, while
 * Stop and SetPosition set it. The arrival test reads the same flag, so after either of those it
 * stays false until the next MoveTo.
 */
#include "game/boss/BossMovement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quat.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/time/Time.h"

namespace Game {

namespace {

// Below this the teacher faces the wanted direction.
constexpr float FacingToleranceDegrees = 0.1f;
// A flat direction shorter than this has no heading to turn to.
constexpr float MinFlatLengthSquared = 1e-12f;

} // namespace

void BossMovement::MoveTo(const Engine::Vector3& position) {
    if (Engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetStopped(false);
        agent->SetDestination(position);
    }
}

void BossMovement::SetPosition(const Engine::Vector3& position) {
    if (Engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetStopped(true);
        agent->Warp(position);
    }
}

void BossMovement::Stop() {
    if (Engine::NavMeshAgent* agent = _agent.Get()) {
        agent->SetStopped(true);
    }
}

bool BossMovement::IsReachedDestination() const {
    const Engine::NavMeshAgent* agent = _agent.Get();
    if (agent == nullptr || agent->IsPathPending()) {
        return false;
    }
    // All three conditions matter: with 0.3 remaining and a stopping distance of 0.5 the agent is
    // near enough, but a path that is not complete or a stopped agent still gives false.
    return agent->GetRemainingDistance() <= agent->GetStoppingDistance() &&
           agent->GetPathStatus() == Engine::NavMeshPathStatus::Complete && !agent->IsStopped();
}

float BossMovement::DistanceToDestination() const {
    const Engine::NavMeshAgent* agent = _agent.Get();
    return agent != nullptr ? agent->GetRemainingDistance() : Engine::NavMeshAgent::Infinity;
}

bool BossMovement::RotateTo(const Engine::Vector3& direction) {
    const Engine::Vector3 flat(direction.x, 0.0f, direction.z);
    // The limit is on the squared length, so it stands for a length of 1e-6. Leaving here also
    // keeps such a vector away from Normalized.
    if (flat.x * flat.x + flat.z * flat.z < MinFlatLengthSquared) {
        return true;
    }
    Engine::Transform& transform = GetTransform();
    const Engine::Quaternion current = transform.GetRotation();
    const Engine::Quaternion wanted = Engine::Quat::LookRotation(Engine::Vec::Normalized(flat));
    // Measured before the turn. At 120 degrees per second and a 0.02 s frame the step is 2.4
    // degrees, so starting 2 degrees off this call still returns false and the next one true.
    const bool isFacing = Engine::Quat::Angle(wanted, current) < FacingToleranceDegrees;
    const Engine::NavMeshAgent* agent = _agent.Get();
    // Without an agent the step is zero and the rotation stays as it is.
    const float angularSpeed = agent != nullptr ? agent->GetAngularSpeed() : 0.0f;
    transform.SetRotation(
        Engine::Quat::RotateTowards(current, wanted, angularSpeed * Engine::Time::DeltaTime()));
    return isFacing;
}

void BossMovement::OnCreated() {
    _agent = GetSceneObject().GetComponent<Engine::NavMeshAgent>();
    if (!_agent) {
        Engine::Log::Error("BossMovement on '" + GetSceneObject().GetName() + "' has no navigation agent");
    }
}

} // namespace Game
