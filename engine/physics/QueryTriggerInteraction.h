#pragma once
// Whether a physics query (ray, sweep, overlap) reports trigger colliders.
#include "engine/core/Enum.h"

namespace Engine {

enum class QueryTriggerInteraction {
    // Follow PhysicsWorld::GetQueriesHitTriggers (true unless changed).
    UseGlobal = 0,
    // Leave triggers out.
    Ignore = 1,
    // Report triggers like solid colliders.
    Collide = 2,
};

} // namespace Engine

ENGINE_ENUM(Engine::QueryTriggerInteraction, "QueryTriggerInteraction", "Engine.QueryTriggerInteraction",
            {{"UseGlobal", 0}, {"Ignore", 1}, {"Collide", 2}})
