#pragma once
// Base of the teacher's state objects: made once when the teacher begins and reused for every entry.
// A state never picks its successor: when it has run its course it calls Boss::ExitCurrentState.
// Every operation is empty here. The helpers below reach the teacher's companions and do nothing
// where a companion is missing: without a walking front the teacher counts as arrived and facing.
#include "engine/math/Vector.h"
#include "framework/core/IStateMachine.h"

namespace Engine {
class Transform;
}

namespace Game {

class Boss;
class BossAnimator;
class IBossSfx;
class Map;

class BossState : public VxFramework::IStateMachine {
public:
    // The state belongs to boss and must not outlive it.
    explicit BossState(Boss& boss) : _boss(boss) {}

    // Once, when the state is added to the teacher's machine.
    void Init() override {}
    // At each entry, then every frame while current, then at each exit.
    void OnStart() override {}
    void OnStop() override {}
    void OnUpdate() override {}

protected:
    // The teacher this state belongs to.
    Boss& GetBoss() const { return _boss; }

    // The frame's game-time delta, which the state timers add.
    static float Delta();
    // The scene's map; null (warned about with the marker's name) when the scene has none.
    static const Map* RequireMap(const char* marker);
    // The animation and sound fronts; null when missing.
    BossAnimator* Animator() const;
    IBossSfx* Sfx() const;
    // Walking through the teacher's movement front.
    void MoveTo(const Engine::Vector3& position) const;
    void StopMoving() const;
    bool IsReachedDestination() const;
    float DistanceToDestination() const;
    bool RotateTo(const Engine::Vector3& direction) const;
    // The eyes follow the target; null frees them.
    void LookAt(Engine::Transform* target) const;
    // Shows or hides the teacher's GUI object.
    void SetGuiVisible(bool visible) const;

private:
    Boss& _boss;
};

} // namespace Game
