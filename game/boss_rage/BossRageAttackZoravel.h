#pragma once
// Zoravel: a volley of bullets and, from half health down, a charged laser in turn with it.
// BossRageAttackZoravel picks the type of each attack and hands the calls to its two sub-attacks,
// separate components on the boss's object: above _lowHpThreshold every attack is the volley; at or
// below it volley and laser alternate, starting with the laser.
// Content fields: "_lowHpThreshold" (0.5).
// BossRageAttackZoravel01 content fields: "_bulletTemplate", "_bulletCount" (1),
// "_bulletCountWhenLowHp" (2), "_bulletRoot" (transform), "_lowHpThreshold" (0.35),
// "_attackRangeWidth" (0).
// BossRageAttackZoravel02 content fields: "_bulletAim" (BossRageBulletAim), "_objCharge" (object),
// "_laser" (BossRageBulletLaser).
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "framework/core/ScriptBase.h"
#include "game/boss_rage/BossRageAttack.h"

namespace Engine {
class TemplateAsset;
class Transform;
} // namespace Engine

namespace Game {

class BossRageBulletAim;
class BossRageBulletLaser;

// The volley: bullets spread at random along a line across the bullet root, flying along its forward.
class BossRageAttackZoravel01 final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossRageAttackZoravel01, "Game.BossRageAttackZoravel01", Engine::Component)
public:
    // Fires _bulletCountWhenLowHp bullets at or below _lowHpThreshold of health, else _bulletCount.
    void Attack();
    // For volleys assembled in code: a bullet template kept in the scene, the root and the width.
    void SetVolley(Engine::SceneObject* bulletTemplate, Engine::Transform* bulletRoot,
                   float attackRangeWidth);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;

private:
    Engine::Handle<Engine::TemplateAsset> _bulletTemplate;
    Engine::Handle<Engine::SceneObject> _bulletTemplateObject;
    int _bulletCount = 1;
    int _bulletCountWhenLowHp = 2;
    Engine::Handle<Engine::Transform> _bulletRoot;
    float _lowHpThreshold = 0.35f;
    float _attackRangeWidth = 0.0f;
    Engine::Handle<BossRage> _bossRage;
};

// The laser: the aim picks a character and chases it while charging; once executed the laser points
// at the aim and hurts what its ray hits every frame, except in the first frame after each start.
// Leaving the boss's Attack state (a hit, death) hides the laser at once.
class BossRageAttackZoravel02 final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(BossRageAttackZoravel02, "Game.BossRageAttackZoravel02", VxFramework::ScriptBase)
public:
    enum class State { None = 0, Charge = 1, Attack = 2 };

    // From None: shows the aim on a random character and charges. Always: the aim enabled, the
    // charge shown only while charging, the laser only while attacking, one harmless frame ahead.
    void AttackStart();
    // Fires: the laser shown, the charge hidden.
    void AttackExecute();
    // Back to None with the aim, laser and charge hidden.
    void AttackEnd();
    // None, charging or firing.
    State CurrentState() const { return _state; }
    // For lasers assembled in code, before the first frame.
    void SetParts(BossRageBulletAim* bulletAim, Engine::SceneObject* objCharge, BossRageBulletLaser* laser);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void Tick() override;

private:
    Engine::Handle<BossRageBulletAim> _bulletAim;
    Engine::Handle<Engine::SceneObject> _objCharge;
    Engine::Handle<BossRageBulletLaser> _laser;
    bool _laserStopOneFrame = false;
    Engine::Handle<BossRage> _bossRage;
    State _state = State::None;
};

class BossRageAttackZoravel final : public BossRageAttack {
    ENGINE_OBJECT_TYPE(BossRageAttackZoravel, "Game.BossRageAttackZoravel", BossRageAttack)
public:
    enum class Type { Attack01 = 0, Attack02 = 1 };

    // The start, execute and end of the current type's sub-attack; the end then picks the next type.
    void AttackStart() override;
    void AttackExecute() override;
    void AttackEnd() override;
    // The type the next calls go to; Attack01 at first.
    Type CurrentType() const { return _type; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;

private:
    float _lowHpThreshold = 0.5f;
    Type _type = Type::Attack01;
    Engine::Handle<BossRageAttackZoravel01> _attack01;
    Engine::Handle<BossRageAttackZoravel02> _attack02;
};

} // namespace Game

ENGINE_ENUM(Game::BossRageAttackZoravel02::State, "State", "Game.BossRageAttackZoravel02.State",
            {{"None", 0}, {"Charge", 1}, {"Attack", 2}})
ENGINE_ENUM(Game::BossRageAttackZoravel::Type, "Type", "Game.BossRageAttackZoravel.Type",
            {{"Attack01", 0}, {"Attack02", 1}})
