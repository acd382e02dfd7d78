/*
 * Holds handles to the animators of one world and advances the live ones from a FrameAnimation
 * hook. Of creates the system, whose constructor registers the hook; Add and Remove then edit the
 * list that Update walks.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"

namespace Engine {
AnimatorSystem& AnimatorSystem::Of(World& world) {
    return WorldService<AnimatorSystem>::Of(
        world, [](World& owner) { return std::unique_ptr<AnimatorSystem>(new AnimatorSystem(owner)); },
        "animator system");
}

AnimatorSystem::AnimatorSystem(World& world) : _world(&world) {
    // The hook captures this, so the system must stay at its address while the world can run it.
    world.AddPhaseHook(FramePhase::FrameAnimation, [this] { Update(); });
}

void AnimatorSystem::Add(Animator& animator) {
    const Handle<Animator> handle(animator);
    if (std::find(_animators.begin(), _animators.end(), handle) == _animators.end()) {
        _animators.push_back(handle);
    }
}

void AnimatorSystem::Remove(Animator& animator) {
    const ObjectId id = animator.GetId();
    std::erase_if(_animators, [id](const Handle<Animator>& h) { return h.GetId() == id; });
}

void AnimatorSystem::Update() {
    const float deltaTime = _world->GetTime().DeltaTime;
    // Animators run no game code, but a snapshot keeps the walk safe whatever a future caller adds.
    const std::vector<Handle<Animator>> animators = _animators;
    // An animator added during this walk waits for the next frame.
    for (const Handle<Animator>& handle : animators) {
        if (Animator* animator = handle.Get()) {
            animator->Advance(deltaTime);
        }
    }
    // Drops the handles of animators destroyed without a Remove.
    std::erase_if(_animators, [](const Handle<Animator>& h) { return !h.IsAlive(); });
}

} // namespace Engine
