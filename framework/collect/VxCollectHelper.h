#pragma once
// Starts collect bursts.
#include <functional>

#include <glm/vec3.hpp>

namespace VxFramework {

class VxCollect;
class VxCollectConfig;

class VxCollectHelper {
public:
    // Starts a burst for the value at a world position towards config's current destination, under
    // the destination's parent as its last child. Without a live destination nothing is shown and
    // onComplete (optional) runs at once; otherwise it runs when the burst ends. Returns the burst,
    // or null.
    static VxCollect* Spawn(VxCollectConfig& config, int count, const glm::vec3& spawnPosition,
                            std::function<void()> onComplete = {});
};

} // namespace VxFramework
