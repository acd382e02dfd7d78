#pragma once
// Clip lookups on an animator's controller.
#include <string_view>

namespace Engine {
class Animator;
}

namespace VxFramework {

class ExtensionsAnimator {
public:
    // Seconds of the first clip of the animator's controller named exactly clipName; 0 without an
    // animator, without a controller or without such a clip.
    static float GetLength(const Engine::Animator* animator, std::string_view clipName);
};

} // namespace VxFramework
