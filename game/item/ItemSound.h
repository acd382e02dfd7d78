#pragma once
// One-shot sounds placed at a point (not following anything). An unset configuration plays nothing,
// so a template missing a sound never breaks the behaviour that plays it.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace VxFramework {
class AudioConfig;
} // namespace VxFramework

namespace Game {

class ItemSound {
public:
    // Plays config once at position; nothing when config is null.
    static void PlayAt(VxFramework::AudioConfig* config, const Engine::Vector3& position);
    // Plays one of configs, chosen uniformly at random, once at position; nothing when empty.
    static void PlayRandomAt(const std::vector<Engine::Handle<VxFramework::AudioConfig>>& configs,
                             const Engine::Vector3& position);
};

} // namespace Game
