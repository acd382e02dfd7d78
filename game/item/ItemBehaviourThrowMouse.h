#pragma once
// Thrown, then set loose: at its first hit the mouse lands (kinematic, placed just above the
// contact point, upright), waits 0.5 s of game time, and from then on runs after the teacher on
// every physics step, scaring it (a hit with the item's record) on each step while strictly nearer
// than the scare distance. Without a teacher it does not run. The wait belongs to the item's current
// life: it ends silently when the item is deactivated (returned to the pool) or destroyed.
// Content fields: "_speed" (3), "_turnSpeed" (2), "_scareDistance" (2).
#include "engine/tasks/Task.h"
#include "framework/core/CancelToken.h"
#include "game/item/ItemBehaviourThrow.h"

namespace Game {

class ItemBehaviourThrowMouse final : public ItemBehaviourThrow {
    ENGINE_OBJECT_TYPE(ItemBehaviourThrowMouse, "Game.ItemBehaviourThrowMouse", ItemBehaviourThrow)
public:
    // Seconds of game time between landing and the chase.
    static constexpr float s_chaseDelay = 0.5f;
    // Height above the contact point where the mouse lands.
    static constexpr float s_landHeight = 0.1f;

    // True while the mouse runs after the teacher.
    bool IsChasingBoss() const { return _chaseBoss; }
    // For templates assembled in code.
    void SetChase(float speed, float turnSpeed, float scareDistance) {
        _speed = speed;
        _turnSpeed = turnSpeed;
        _scareDistance = scareDistance;
    }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void FixedTick() override;
    void Item_EventCollide(Engine::Collider* collider, Engine::Vector3 point) override;

private:
    Engine::Task<> ChaseAfterDelay(Engine::CancellationToken token);

    float _speed = 3.0f;
    float _turnSpeed = 2.0f;
    float _scareDistance = 2.0f;
    bool _chaseBoss = false;
    VxFramework::CancelToken _cancelToken;
};

} // namespace Game
