#pragma once
// Navigation tests: a fresh world and a level baked in-process before any frame runs: a 20 x 20
// floor (top at y = 0) crossed by a wall from x = -6 to 6 at z = 0 (0.5 thick, 2 high), so a walk
// from z = -5 to z = 5 has to go round one of its ends.
#include <cmath>
#include <memory>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBaker.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshSurface.h"
#include "tests/support/WorldFixture.h"

namespace NavTests {

inline constexpr float s_wallHalfLength = 6.0f;
inline constexpr float s_wallHalfThickness = 0.25f;

inline Engine::NavMeshGeometry FloorWithWall() {
    Engine::NavMeshGeometry geometry;
    const glm::mat4 identity(1.0f);
    geometry.AddBox(identity, glm::vec3(0.0f, -0.25f, 0.0f), glm::vec3(20.0f, 0.5f, 20.0f), true);
    geometry.AddBox(identity, glm::vec3(0.0f, 1.0f, 0.0f),
                    glm::vec3(2.0f * s_wallHalfLength, 2.0f, 2.0f * s_wallHalfThickness), false);
    return geometry;
}

// True when a ground point lies closer than margin to the wall's footprint (or inside it).
inline bool InsideWall(const glm::vec3& point, float margin) {
    const glm::vec2 outside =
        glm::max(glm::abs(glm::vec2(point.x, point.z)) - glm::vec2(s_wallHalfLength, s_wallHalfThickness),
                 glm::vec2(0.0f));
    return glm::length(outside) < margin;
}

class NavFixture : public WorldFixture {
protected:
    NavFixture() { _data = Engine::NavMeshBaker::Bake(FloorWithWall(), _settings, "FloorWithWall"); }

    // An object holding a surface with the baked level; active unless asked.
    Engine::NavMeshSurface& AddSurface(bool active = true) {
        Engine::SceneObject& object = GetWorld().CreateObject("Level");
        object.SetActive(active);
        Engine::NavMeshSurface& surface = object.AddComponent<Engine::NavMeshSurface>();
        surface.SetNavMeshData(_data.get());
        return surface;
    }

    Engine::NavMeshAgent& AddAgent(const glm::vec3& position, const std::string& name = "Agent") {
        Engine::SceneObject& object = GetWorld().CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Engine::NavMeshAgent>();
    }

    // Steps frames until the agent has no pending path and has come within its stopping distance of
    // a complete path's end, or the frame budget runs out; the frames taken.
    int WalkUntilArrived(Engine::NavMeshAgent& agent, int maxFrames = 1200) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Step();
            if (!agent.IsPathPending() && agent.GetPathStatus() == Engine::NavMeshPathStatus::Complete &&
                agent.GetRemainingDistance() <= agent.GetStoppingDistance() + 1e-3f &&
                glm::length(agent.GetVelocity()) < 1e-3f) {
                return frame;
            }
        }
        return -1;
    }

    static glm::vec3 Position(const Engine::NavMeshAgent& agent) {
        return agent.GetTransform().GetPosition();
    }

    Engine::NavMeshBuildSettings _settings;
    std::shared_ptr<Engine::NavMeshData> _data;
};

} // namespace NavTests
