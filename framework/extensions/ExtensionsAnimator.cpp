/*
 * Looks up a clip's length by scanning the animator's clips in order, stopping at the first match.
 */
#include "framework/extensions/ExtensionsAnimator.h"

#include "engine/animation/Animator.h"

namespace VxFramework {

float ExtensionsAnimator::GetLength(const Engine::Animator* animator, std::string_view clipName) {
    if (animator == nullptr) {
        return 0.0f;
    }
    for (const Engine::AnimationClipInfo& clip : animator->GetClips()) {
        if (clip.Name == clipName) {
            return clip.Length;
        }
    }
    // Callers can't tell a missing clip from one of zero length.
    return 0.0f;
}

} // namespace VxFramework
