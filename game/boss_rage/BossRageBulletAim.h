#pragma once
// The aim mark of the rage boss's aimed attacks: while shown and given a target it slides over the
// ground toward it (height kept) and, while within reach, raises EventTargetReached every frame. It
// moves along its own axes, so it is authored unrotated.
// Content fields: "_moveSpeed" (5 units/s), "_reachThreshold" (0.5 units).
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/tween/TweenHandle.h"
#include "framework/core/ScriptBase.h"

namespace Engine {
class Transform;
}

namespace Game {

class BossRageBulletAim final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(BossRageBulletAim, "Game.BossRageBulletAim", VxFramework::ScriptBase)
public:
    // Raised every frame in which the target is within reach.
    Engine::Event<> EventTargetReached;

    // What the aim follows from the next frame on (null stops it); cancels a pending hide.
    void SetTarget(Engine::Transform* target);
    // The followed transform; null when none or destroyed.
    Engine::Transform* Target() const { return _target.Get(); }
    // Hides the aim's object after delay seconds of game time, replacing a pending hide.
    void DeactiveWithDelay(float delay);
    // For aims assembled in code.
    void SetMotion(float moveSpeed, float reachThreshold);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void Tick() override;
    void OnDestroyed() override;

private:
    float _moveSpeed = 5.0f;
    float _reachThreshold = 0.5f;
    Engine::Handle<Engine::Transform> _target;
    Engine::TweenHandle _tween;
};

} // namespace Game
