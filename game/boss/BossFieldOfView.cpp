/*
 * Decides whether a transform lies in the teacher's view by testing flat distance first and angle
 * second. The configuration is read through the teacher at each call, and the angle offset turns
 * the cone without turning the teacher.
 */
#include "game/boss/BossFieldOfView.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "game/boss/Boss.h"
#include "game/boss/BossConfig.h"

namespace Game {

bool BossFieldOfView::IsTargetInRange(const Engine::Transform& target) const {
    const Boss* boss = _boss.Get();
    if (boss == nullptr) {
        return false;
    }
    const BossConfig& config = boss->Config();
    const Engine::Transform& self = GetTransform();
    const Engine::Vector3 offset = target.GetPosition() - self.GetPosition();
    // Dropping the height keeps it out of both the distance and the angle.
    const Engine::Vector3 flat(offset.x, 0.0f, offset.z);
    if (std::sqrt(flat.x * flat.x + flat.z * flat.z) > config.FieldOfViewRadius()) {
        return false;
    }
    const Engine::Vector3 forward = Engine::Quat::Euler(0.0f, _angleOffset, 0.0f) * self.Forward();
    // Half, because the angle is unsigned: an opening of 90 accepts up to 45 degrees on either
    // side.
    return Engine::Vec::Angle(flat, forward) <= config.FieldOfViewAngle() * 0.5f;
}

void BossFieldOfView::OnCreated() {
    _boss = GetSceneObject().GetComponent<Boss>();
    if (!_boss) {
        Engine::Log::Error("BossFieldOfView on '" + GetSceneObject().GetName() +
                           "' has no teacher on its object");
    }
}

} // namespace Game
