#pragma once
// Advances the active animators of one world once per frame, in the FrameAnimation phase, by the scaled
// delta, in the order they became active. Made for a world on first use; a new World drops it.
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

class Animator;
class World;

class AnimatorSystem {
public:
    // The system of the world, made (and hooked into its frame) on first use.
    static AnimatorSystem& Of(World& world);

    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    // Adds an active animator (once); removes it again.
    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    explicit AnimatorSystem(World& world);
    void Update();

    World* _world;
    std::vector<Handle<Animator>> _animators;
};

} // namespace Engine
