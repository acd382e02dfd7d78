#include "engine/audio/AudioRolloff.h"

#include <algorithm>

namespace Engine {

float AudioAttenuation(AudioRolloff rolloff, float distance, float minDistance, float maxDistance) {
    const float minimum = std::max(minDistance, 0.0f);
    const float maximum = std::max(maxDistance, minimum);
    if (!(distance > minimum)) {
        return 1.0f;
    }
    if (rolloff == AudioRolloff::Linear) {
        if (distance >= maximum) {
            return 0.0f;
        }
        return 1.0f - (distance - minimum) / (maximum - minimum);
    }
    // With both distances 0 every distance beyond the source is out of reach.
    const float reach = std::min(distance, maximum);
    return reach > 0.0f ? minimum / reach : 0.0f;
}

} // namespace Engine
