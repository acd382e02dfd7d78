#pragma once
// A bot's walking and turning front over the navigation agent on its own object. Turning uses the
// bot's configured rotation speed, not the agent's. Without an agent it logs once at creation, walks
// nowhere and never arrives.
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "framework/core/ScriptBase.h"

namespace Engine {
class NavMeshAgent;
}

namespace Game {

class Bot;

class BotMovement final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(BotMovement, "Game.BotMovement", VxFramework::ScriptBase)
public:
    // Headings closer than this (degrees) count as faced.
    static constexpr float FacingToleranceDegrees = 0.1f;
    // Flat directions this short or shorter turn toward world forward.
    static constexpr float MinFlatLength = 1e-5f;

    // The agent found at creation; null when the object has none.
    Engine::NavMeshAgent* Agent() const { return _navAgent.Get(); }

    // Turns about the vertical axis toward the heading of the flat part of direction (world forward
    // when that part is too short) by at most RotationSpeed x the frame's game-time delta, never
    // overshooting; true when the bot was already within FacingToleranceDegrees before this turn.
    bool RotateTo(const Engine::Vector3& direction);
    // Clears the agent's stopped flag and sets its destination (snapped onto the mesh by the agent).
    void MoveTo(const Engine::Vector3& position);
    // Sets the agent's stopped flag; the destination is kept.
    void Stop();
    // True only when no path is pending, the remaining distance is within the stopping distance, the
    // path is complete and the agent is not stopped; false without an agent or when asking fails.
    bool IsReachedDestination() const;

protected:
    // Finds the bot and the agent on its own object.
    void OnCreated() override;

private:
    float RotationSpeed() const;

    Engine::Handle<Bot> _bot;
    Engine::Handle<Engine::NavMeshAgent> _navAgent;
};

} // namespace Game
