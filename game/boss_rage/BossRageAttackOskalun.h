#pragma once
// Oskalun: aimed shots and, from half health down, a line of bullets in turn with them.
// BossRageAttackOskalun picks the type of each attack and hands the calls to its two sub-attacks,
// separate components on the boss's object: above _lowHpThreshold every attack is the aimed shot; at
// or below it the two alternate, starting with the line.
// Content fields: "_lowHpThreshold" (0.5).
// BossRageAttackOskalun01 content fields: "_bulletTemplate", "_bulletSpawnPoints" (transforms),
// "_bulletSpeed" (0), "_bulletSpawnInterval" (0.5 s), "_lowHpThreshold01" (0.66),
// "_lowHpThreshold02" (0.33), "_targetOffset" (0, 0, 0).
// BossRageAttackOskalun02 content fields: "_bulletTemplate", "_bulletCount" (1), "_bulletSpeed" (5),
// "_bulletSpeedWhenLowHp" (10), "_bulletEase" (Linear), "_bulletRoot" (transform),
// "_lowHpThreshold" (0.33), "_attackRangeWidth" (0), "_attackRandomOffsetX" (-1, 1).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/boss_rage/BossRageAttack.h"

namespace Engine {
class TemplateAsset;
class Transform;
} // namespace Engine

namespace Game {

// Aimed shots at one target per attack: the player half of the time, else any character.
class BossRageAttackOskalun01 final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossRageAttackOskalun01, "Game.BossRageAttackOskalun01", Engine::Component)
public:
    // Picks the target and plays the attack animation.
    void AttackStart();
    // A big shot from spawn point 0; at or below _lowHpThreshold02 of health a second one from
    // spawn point 1 after _bulletSpawnInterval, big when health was at or below _lowHpThreshold01.
    void AttackExecute();
    // The target picked at the last start; null when none.
    Engine::Transform* Target() const { return _targetTransform.Get(); }
    // For attacks assembled in code: a shot template kept in the scene, the spawn points, the speed.
    void SetShots(Engine::SceneObject* bulletTemplate,
                  std::vector<Engine::Handle<Engine::Transform>> spawnPoints, float bulletSpeed);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Spawn(int spawnPointIndex, bool isBigSize);

    Engine::Handle<Engine::TemplateAsset> _bulletTemplate;
    Engine::Handle<Engine::SceneObject> _bulletTemplateObject;
    std::vector<Engine::Handle<Engine::Transform>> _bulletSpawnPoints;
    float _bulletSpeed = 0.0f;
    float _bulletSpawnInterval = 0.5f;
    float _lowHpThreshold01 = 0.66f;
    float _lowHpThreshold02 = 0.33f;
    Engine::Vector3 _targetOffset{0.0f};
    Engine::Handle<BossRage> _bossRage;
    Engine::Handle<Engine::Transform> _targetTransform;
    Engine::TweenHandle _tween;
};

// A line of bullets across the bullet root, all flying toward world +Z.
class BossRageAttackOskalun02 final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossRageAttackOskalun02, "Game.BossRageAttackOskalun02", Engine::Component)
public:
    // Plays the attack animation.
    void AttackStart();
    // Bullet i of n at the root's local x = offset - width/2 + i * width/(n - 1) (a single one at
    // offset - width/2), the offset drawn once per attack; faster at or below _lowHpThreshold.
    void AttackExecute();
    // For attacks assembled in code: a bullet template kept in the scene, the root, the count, the
    // width and the offset range.
    void SetLine(Engine::SceneObject* bulletTemplate, Engine::Transform* bulletRoot, int bulletCount,
                 float attackRangeWidth, const Engine::Vector2& attackRandomOffsetX);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;

private:
    Engine::Handle<Engine::TemplateAsset> _bulletTemplate;
    Engine::Handle<Engine::SceneObject> _bulletTemplateObject;
    int _bulletCount = 1;
    float _bulletSpeed = 5.0f;
    float _bulletSpeedWhenLowHp = 10.0f;
    Engine::Ease _bulletEase = Engine::Ease::Linear;
    Engine::Handle<Engine::Transform> _bulletRoot;
    float _lowHpThreshold = 0.33f;
    float _attackRangeWidth = 0.0f;
    Engine::Vector2 _attackRandomOffsetX{-1.0f, 1.0f};
    Engine::Handle<BossRage> _bossRage;
};

class BossRageAttackOskalun final : public BossRageAttack {
    ENGINE_OBJECT_TYPE(BossRageAttackOskalun, "Game.BossRageAttackOskalun", BossRageAttack)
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
    Engine::Handle<BossRageAttackOskalun01> _attack01;
    Engine::Handle<BossRageAttackOskalun02> _attack02;
};

} // namespace Game

ENGINE_ENUM(Game::BossRageAttackOskalun::Type, "Type", "Game.BossRageAttackOskalun.Type",
            {{"Attack01", 0}, {"Attack02", 1}})
