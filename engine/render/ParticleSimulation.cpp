/*
 * Holds a list of handles to systems and steps each living one from a hook on the world's
 * FrameAnimation phase. Systems enter through Add and leave through Remove; handles that are no
 * longer alive are swept out after each update.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {
ParticleSimulation& ParticleSimulation::Of(World& world) {
    return WorldService<ParticleSimulation>::Of(
        world,
        [](World& owner) { return std::unique_ptr<ParticleSimulation>(new ParticleSimulation(owner)); },
        "particle simulation");
}

ParticleSimulation::ParticleSimulation(World& world) : _world(&world) {
    // The hook captures this, so the simulation must stay at one address for as long as the hook
    // can run.
    world.AddPhaseHook(FramePhase::FrameAnimation, [this] { Update(); });
}

void ParticleSimulation::Add(ParticleSystem& system) {
    const Handle<ParticleSystem> handle(system);
    // A second entry would advance the system twice per frame.
    if (std::find(_systems.begin(), _systems.end(), handle) == _systems.end()) {
        _systems.push_back(handle);
    }
}

void ParticleSimulation::Remove(ParticleSystem& system) {
    const ObjectId id = system.GetId();
    std::erase_if(_systems, [id](const Handle<ParticleSystem>& h) { return h.GetId() == id; });
}

void ParticleSimulation::Update() {
    const TimeState& time = _world->GetTime();
    // A snapshot: nothing a step does may add or remove systems, but a dead handle is skipped anyway.
    const std::vector<Handle<ParticleSystem>> systems = _systems;
    for (const Handle<ParticleSystem>& handle : systems) {
        if (ParticleSystem* system = handle.Get()) {
            // The clock is chosen per system on every update, so a changed setting takes effect at
            // the next one.
            system->Advance(system->GetUseUnscaledTime() ? time.UnscaledDeltaTime : time.DeltaTime);
        }
    }
    std::erase_if(_systems, [](const Handle<ParticleSystem>& h) { return !h.IsAlive(); });
}

} // namespace Engine
