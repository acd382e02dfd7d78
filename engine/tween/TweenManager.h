#pragma once
// Process-level controls over the current world's tweens. Each world has its own set of tweens,
// made on first use; the world's frame schedule advances them (UpdateType::Normal after the
// components' frame callbacks, Late after the late callbacks, Fixed in every fixed step), and
// ManualUpdate advances the Manual ones. Main thread only.
#include <cstdint>

#include "engine/tween/Ease.h"

namespace Engine {

class Object;

class TweenManager {
public:
    // The ease of every tween that sets none: OutQuad (fast start, gentle stop), the ease designer
    // data assumes when it stores no ease. Sequences run their timeline linearly.
    static constexpr Ease DefaultEase = Ease::OutQuad;

    // Advances the Manual tweens by scaled and unscaled seconds.
    static void ManualUpdate(float deltaTime, float unscaledDeltaTime);
    // Advances the Manual tweens; scaled and unscaled time are the same.
    static void ManualUpdate(float deltaTime) { ManualUpdate(deltaTime, deltaTime); }

    // Kills every tween and sequence (OnKill fires; with complete, they complete first). Returns how
    // many were killed.
    static int KillAll(bool complete = false);
    // Kills the tweens whose target or owner is the object.
    static int Kill(const Object& targetOrOwner, bool complete = false);
    // Kills the tweens with the id (0 matches none).
    static int Kill(std::int64_t id, bool complete = false);
    // Pauses every playing tween; returns how many were paused.
    static int PauseAll();
    // Resumes every paused tween that can still play; returns how many resumed.
    static int PlayAll();
    // Live tweens and sequences of the current world, tweens inside sequences included.
    static int ActiveCount();
};

} // namespace Engine
