/*
 * Turns the bot directly through its transform and leaves walking to the navigation agent looked
 * up once at creation. The walking calls set the agent's destination and stopped flag, and the
 * arrival test reads its state back, so after Stop the bot does not count as arrived until MoveTo
 * clears the flag.
 */
#include "game/bot/BotMovement.h"

#include <exception>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/time/Time.h"
#include "game/bot/Bot.h"
#include "game/bot/BotConfig.h"

namespace Game {

bool BotMovement::RotateTo(const Engine::Vector3& direction) {
    // Dropping the height keeps the bot upright: (3, 4, 0) turns it toward (3, 0, 0).
    Engine::Vector3 flat(direction.x, 0.0f, direction.z);
    if (glm::length(flat) <= MinFlatLength) {
        flat = Engine::Vec::Forward;
    }
    Engine::Transform& transform = GetTransform();
    const Engine::Quaternion current = transform.GetRotation();
    const Engine::Quaternion wanted = Engine::Quat::LookRotation(Engine::Vec::Normalized(flat));
    // Measured before the turn, so the call that completes a turn still returns false and the next
    // one returns true.
    const bool isFacing = Engine::Quat::Angle(wanted, current) <= FacingToleranceDegrees;
    // At 100 degrees per second, a frame of 0.02 seconds turns the bot by at most 2 degrees.
    transform.SetRotation(
        Engine::Quat::RotateTowards(current, wanted, RotationSpeed() * Engine::Time::DeltaTime()));
    return isFacing;
}

void BotMovement::MoveTo(const Engine::Vector3& position) {
    Engine::NavMeshAgent* agent = _navAgent.Get();
    if (agent == nullptr) {
        return;
    }
    // An earlier Stop leaves the flag set, and a new destination alone is not relied on to clear
    // it.
    agent->SetStopped(false);
    agent->SetDestination(position);
}

void BotMovement::Stop() {
    if (Engine::NavMeshAgent* agent = _navAgent.Get()) {
        agent->SetStopped(true);
    }
}

bool BotMovement::IsReachedDestination() const {
    const Engine::NavMeshAgent* agent = _navAgent.Get();
    if (agent == nullptr) {
        return false;
    }
    try {
        // The distance is read only once no path is pending; a path that gets only part of the way
        // never counts as arrival.
        return !agent->IsPathPending() && agent->GetRemainingDistance() <= agent->GetStoppingDistance() &&
               agent->GetPathStatus() == Engine::NavMeshPathStatus::Complete && !agent->IsStopped();
    } catch (const std::exception&) {
        // The agent may fail when it is not on a mesh: for a bot that simply means "not there".
        return false;
    }
}

void BotMovement::OnCreated() {
    ScriptBase::OnCreated();
    Engine::SceneObject& self = GetSceneObject();
    _bot = self.GetComponent<Bot>();
    _navAgent = self.GetComponent<Engine::NavMeshAgent>();
    if (!_navAgent) {
        Engine::Log::Error("BotMovement on '" + self.GetName() + "' has no navigation agent");
    }
}

float BotMovement::RotationSpeed() const {
    const Bot* bot = _bot.Get();
    // Without a bot, a fresh BotConfig supplies the code default of 100 degrees per second.
    return bot != nullptr ? bot->Config().RotationSpeed() : BotConfig().RotationSpeed();
}

} // namespace Game
