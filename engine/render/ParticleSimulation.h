#pragma once
// Advances the active particle systems of one world once per frame, in the FrameAnimation phase, in the
// order they became active. Made for a world on first use; a new World drops it.
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

class ParticleSystem;
class World;

class ParticleSimulation {
public:
    // The simulation of the world, made (and hooked into its frame) on first use.
    static ParticleSimulation& Of(World& world);

    ParticleSimulation(const ParticleSimulation&) = delete;
    ParticleSimulation& operator=(const ParticleSimulation&) = delete;

    // Adds an active system (once); removes it again.
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

private:
    explicit ParticleSimulation(World& world);
    void Update();

    World* _world;
    std::vector<Handle<ParticleSystem>> _systems;
};

} // namespace Engine
