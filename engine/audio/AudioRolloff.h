#pragma once
// Distance attenuation of positional sounds. Both curves give full volume up to the minimum
// distance. Logarithmic (inverse distance) gives minimum / distance from there and holds the value
// it has at the maximum distance beyond it, so a far sound stays faintly audible. Linear falls in a
// straight line from 1 at the minimum to 0 at the maximum distance and stays silent beyond.
#include "engine/core/Enum.h"

namespace Engine {

enum class AudioRolloff { Logarithmic = 0, Linear = 1 };

// Gain factor in [0, 1] at a distance (scene units); a maximum below the minimum counts as the minimum.
float AudioAttenuation(AudioRolloff rolloff, float distance, float minDistance, float maxDistance);

} // namespace Engine

ENGINE_ENUM(Engine::AudioRolloff, "AudioRolloff", "Engine.AudioRolloff", {{"Logarithmic", 0}, {"Linear", 1}})
