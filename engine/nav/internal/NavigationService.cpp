/*
 * Keeps the meshes and agents of one world matched up and steps the agents once per navigation
 * phase. Adding or removing a surface changes the mesh list first and then walks the agents, so
 * their attach attempts see the new list. Agents are held as plain pointers the service does not
 * own, so each must be removed before it is destroyed; meshes are owned here and handed out as raw
 * pointers.
 */
#include "engine/nav/internal/NavigationService.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/internal/NavMeshAgentState.h"

namespace Engine::NavInternal {
NavigationService& NavigationService::Of(World& world) {
    // The constructor is private, so the factory lambda calls new itself; std::make_unique could
    // not reach it.
    return WorldService<NavigationService>::Of(
        world, [](World& owner) { return std::unique_ptr<NavigationService>(new NavigationService(owner)); },
        "navigation");
}

NavigationService* NavigationService::Find(const World& world) {
    return WorldService<NavigationService>::Find(world);
}

NavigationService::NavigationService(World& world) : _world(&world) {
    // The hook captures this, so the service must stay at one address; its copy operations are
    // deleted.
    world.AddPhaseHook(FramePhase::FrameNavigation, [this] { Update(); });
}

NavigationService::~NavigationService() = default;

bool NavigationService::AddSurface(const NavMeshSurface& surface, const NavMeshData& data) {
    // The old mesh goes first, so when Create fails the surface is left with no mesh rather than
    // its previous one.
    RemoveSurface(surface);
    std::unique_ptr<NavMeshInstance> mesh =
        NavMeshInstance::Create(data.GetMeshData(), surface.GetSceneObject().GetName());
    if (mesh == nullptr) {
        return false;
    }
    _surfaces.push_back({surface.GetId(), std::move(mesh)});
    // Agents already on a mesh stay where they are, even if the new mesh is nearer.
    for (NavMeshAgent* agent : _agents) {
        if (!agent->IsOnNavMesh()) {
            agent->TryAttach(agent->GetTransform().GetPosition());
        }
    }
    return true;
}

void NavigationService::RemoveSurface(const NavMeshSurface& surface) {
    auto found = std::find_if(_surfaces.begin(), _surfaces.end(),
                              [&](const Surface& entry) { return entry.Id == surface.GetId(); });
    if (found == _surfaces.end()) {
        return;
    }
    // Taking the mesh out of the list before erasing its entry keeps it alive until the function
    // returns: the loop can still compare against it and agents can detach from it, while
    // FindPlacement no longer offers it.
    std::unique_ptr<NavMeshInstance> removed = std::move(found->Mesh);
    _surfaces.erase(found);
    for (NavMeshAgent* agent : _agents) {
        if (agent->_state->Mesh == removed.get()) {
            agent->Detach();
            agent->TryAttach(agent->GetTransform().GetPosition());
        }
    }
}

bool NavigationService::HasSurface(const NavMeshSurface& surface) const {
    return std::any_of(_surfaces.begin(), _surfaces.end(),
                       [&](const Surface& entry) { return entry.Id == surface.GetId(); });
}

void NavigationService::AddAgent(NavMeshAgent& agent) {
    if (std::find(_agents.begin(), _agents.end(), &agent) == _agents.end()) {
        _agents.push_back(&agent);
    }
}

void NavigationService::RemoveAgent(NavMeshAgent& agent) {
    std::erase(_agents, &agent);
}

std::optional<Placement> NavigationService::FindPlacement(const glm::vec3& point,
                                                          float horizontalRange) const {
    std::optional<Placement> best;
    float bestDistance = 0.0f;
    for (const Surface& surface : _surfaces) {
        const std::optional<MeshPoint> found = surface.Mesh->FindNearest(point, horizontalRange);
        if (!found) {
            continue;
        }
        const float distance = glm::distance(found->Position, point);
        // The strict comparison keeps the earlier surface on a tie: distances 2, 1.5 and 1.5 pick
        // the second.
        if (!best || distance < bestDistance) {
            best = Placement{surface.Mesh.get(), *found};
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<NavMeshInstance*> NavigationService::Meshes() const {
    std::vector<NavMeshInstance*> meshes;
    for (const Surface& surface : _surfaces) {
        meshes.push_back(surface.Mesh.get());
    }
    return meshes;
}

void NavigationService::Update() {
    const float deltaTime = _world->GetTime().DeltaTime;
    // Agents only move themselves here, so the list does not change while it is walked.
    for (NavMeshAgent* agent : _agents) {
        agent->Step(deltaTime);
    }
}

} // namespace Engine::NavInternal
