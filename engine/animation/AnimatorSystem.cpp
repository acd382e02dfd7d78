#include "engine/animation/AnimatorSystem.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

struct Slot {
    std::unique_ptr<AnimatorSystem> System;
    const World* Owner = nullptr;
};

Slot& GetSlot() {
    static Slot s_slot;
    static const bool s_resetRegistered = [] {
        ProcessStatics::AddReset([] {
            s_slot.System.reset();
            s_slot.Owner = nullptr;
        });
        return true;
    }();
    (void)s_resetRegistered;
    return s_slot;
}

} // namespace

AnimatorSystem& AnimatorSystem::Of(World& world) {
    Slot& slot = GetSlot();
    if (slot.System == nullptr) {
        slot.System.reset(new AnimatorSystem(world));
        slot.Owner = &world;
    } else if (slot.Owner != &world) {
        throw std::logic_error("animator system asked for a world that is not the running one");
    }
    return *slot.System;
}

AnimatorSystem::AnimatorSystem(World& world) : _world(&world) {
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
    for (const Handle<Animator>& handle : animators) {
        if (Animator* animator = handle.Get()) {
            animator->Advance(deltaTime);
        }
    }
    std::erase_if(_animators, [](const Handle<Animator>& h) { return !h.IsAlive(); });
}

} // namespace Engine
