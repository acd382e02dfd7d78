#pragma once
// The teacher's walking front over the navigation agent on its own object: walking, placing,
// stopping, arrival and turning on the spot. The agent's speed, angular speed and stopping distance
// are its own settings. Without an agent it logs once at creation, walks nowhere and never arrives.
#include "engine/core/Handle.h"
#include "framework/core/ScriptBase.h"
#include "game/boss/IBossMovement.h"

namespace Engine {
class NavMeshAgent;
}

namespace Game {

class BossMovement final : public VxFramework::ScriptBase, public IBossMovement {
    ENGINE_OBJECT_TYPE(BossMovement, "Game.BossMovement", VxFramework::ScriptBase)
public:
    // The agent found at creation; null when the object has none.
    Engine::NavMeshAgent* Agent() const { return _agent.Get(); }

    // Clears the agent's stopped flag and sets its destination.
    void MoveTo(const Engine::Vector3& position) override;
    // Sets the stopped flag and warps the agent to the position.
    void SetPosition(const Engine::Vector3& position) override;
    // Sets the agent's stopped flag.
    void Stop() override;
    // False while the path is pending; else remaining <= stopping distance, path complete, not
    // stopped.
    bool IsReachedDestination() const override;
    // The agent's remaining distance (infinity without an agent).
    float DistanceToDestination() const override;
    // Turns towards the flat direction by at most the agent's angular speed times the frame's delta;
    // true when already within 0.1 degrees before the turn. A direction without a flat part counts as
    // faced and turns nothing.
    bool RotateTo(const Engine::Vector3& direction) override;

protected:
    // Finds the agent on its own object.
    void OnCreated() override;

private:
    Engine::Handle<Engine::NavMeshAgent> _agent;
};

} // namespace Game
