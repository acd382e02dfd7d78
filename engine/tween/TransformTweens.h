#pragma once
// Tweens of a transform's placement. Each is bound to the transform: it dies, without callbacks,
// when the transform's object is destroyed, and TweenManager::Kill(transform) kills it. The start is
// the transform's value at the tween's first render unless SetFrom gives one.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/PathType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Transform;

class TransformTweens {
public:
    // World position to end.
    static Tween Move(Transform& target, const glm::vec3& end, float duration, bool snapping = false);
    // Local position to end.
    static Tween LocalMove(Transform& target, const glm::vec3& end, float duration, bool snapping = false);

    // World position to end in jumpCount hops (at least 1) that rise jumpPower above the straight
    // line between start and end; lands exactly on end.
    static Tween Jump(Transform& target, const glm::vec3& end, float jumpPower, int jumpCount, float duration,
                      bool snapping = false);
    // Local position, as Jump.
    static Tween LocalJump(Transform& target, const glm::vec3& end, float jumpPower, int jumpCount,
                           float duration, bool snapping = false);

    // World position along the waypoints from the current position, at constant speed (SetRelative:
    // waypoints are offsets from the start). Eases are clamped to the path's ends.
    static Tween Path(Transform& target, std::vector<glm::vec3> waypoints, float duration,
                      const PathOptions& options = {});
    // Local position (and, with OrientToPath, local rotation), as Path.
    static Tween LocalPath(Transform& target, std::vector<glm::vec3> waypoints, float duration,
                           const PathOptions& options = {});

    // World rotation to Euler degrees, read as the mode says. SetFrom takes Euler degrees or a
    // quaternion; SetRelative adds the end to the start's angles (the Add modes always add).
    static Tween Rotate(Transform& target, const glm::vec3& endEuler, float duration,
                        RotateMode mode = RotateMode::Fast);
    // Local rotation, as Rotate (WorldAxisAdd turns about the parent's axes).
    static Tween LocalRotate(Transform& target, const glm::vec3& endEuler, float duration,
                             RotateMode mode = RotateMode::Fast);
    // World rotation to a quaternion along the shorter arc.
    static Tween RotateQuaternion(Transform& target, const glm::quat& end, float duration);
    // Local rotation to a quaternion along the shorter arc.
    static Tween LocalRotateQuaternion(Transform& target, const glm::quat& end, float duration);

    // Local scale to end.
    static Tween Scale(Transform& target, const glm::vec3& end, float duration);
    // Local scale to (end, end, end).
    static Tween Scale(Transform& target, float end, float duration);
};

} // namespace Engine
