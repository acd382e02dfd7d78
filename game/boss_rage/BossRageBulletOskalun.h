#pragma once
// Oskalun's bullets. Both spin their first child about its X axis (a turn every 0.5 s) while they
// fly, hurt a character that passes through them and go back to the pool at once; touching does
// nothing. Hiding either stops both of its tweens.
// BossRageBulletOskalun01 (the aimed shot) has no content fields; BossRageBulletOskalun02 (a bullet
// of the line) has "_moveDistance".
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "framework/core/ScriptBase.h"
#include "game/character/ICharacterCollidable.h"

namespace Engine {
class Transform;
}

namespace Game {

// The spin and the hit shared by both kinds.
class BossRageBulletOskalunFlight {
public:
    // Starts the endless spin of the transform's first child; an empty handle without children.
    static Engine::TweenHandle Spin(Engine::Transform& bullet);
    // Hurts the character and gives the bullet's object back to the pool.
    static void HitAndReturn(Engine::SceneObject& bullet, Character& character);
};

class BossRageBulletOskalun01 final : public VxFramework::ScriptBase, public ICharacterCollidable {
    ENGINE_OBJECT_TYPE(BossRageBulletOskalun01, "Game.BossRageBulletOskalun01", VxFramework::ScriptBase)
public:
    // Sized 1.5 when big (else 1), faces the destination and flies there in a straight line at
    // speed (units per s), then goes back to the pool.
    void Construct(const Engine::Vector3& destination, float speed, bool isBigSize);

    // A character passing through is hurt and the bullet returns; a touch does nothing.
    void OnOverlapBegin(Character& character) override;
    void OnContactBegin(Character&) override {}

protected:
    void OnDeactivate() override;

private:
    Engine::TweenHandle _tween;
    Engine::TweenHandle _tweenRotate;
};

class BossRageBulletOskalun02 final : public Engine::Component, public ICharacterCollidable {
    ENGINE_OBJECT_TYPE(BossRageBulletOskalun02, "Game.BossRageBulletOskalun02", Engine::Component)
public:
    // Flies _moveDistance along its forward in _moveDistance / speed seconds with the ease, then
    // goes back to the pool.
    void Construct(float speed, Engine::Ease ease);
    // For bullets assembled in code.
    void SetMoveDistance(float distance) { _moveDistance = distance; }

    // A character passing through is hurt and the bullet returns; a touch does nothing.
    void OnOverlapBegin(Character& character) override;
    void OnContactBegin(Character&) override {}

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnDeactivate() override;

private:
    float _moveDistance = 0.0f;
    Engine::TweenHandle _tween;
    Engine::TweenHandle _tweenRotate;
};

} // namespace Game
