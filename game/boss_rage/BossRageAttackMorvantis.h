#pragma once
// Morvantis: a bomb throw, and from half health down a rain of bombs in turn with it. A throw loads a
// bomb at the container and lets the aim roam from character to character; at the execute time the
// aim locks on the character nearest the boss and, when it reaches it, the bomb is shot there. The
// next attack is the rain: indicators at random points of the map, then at the execute time one
// bomb dropped on each, one after another.
// Content fields: "_bulletContainer" (transform), "_bulletAim" (BossRageBulletAim),
// "_bulletTemplate", "_bulletIndicatorTemplate", "_attackType2HealthThreshold" (0.5),
// "_attackType2Count" (0), "_attackType2DelayBetween" (0 s), "_strongerHealthThreshold" (0.35).
#include <cstdint>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "framework/pool/PoolTemplateSource.h"
#include "game/boss_rage/BossRageAttack.h"

namespace Engine {
class TemplateAsset;
class Transform;
class SceneObject;
} // namespace Engine

namespace Game {

class BossRageBulletAim;
class BossRageBulletMorvantis;

class BossRageAttackMorvantis final : public BossRageAttack {
    ENGINE_OBJECT_TYPE(BossRageAttackMorvantis, "Game.BossRageAttackMorvantis", BossRageAttack)
public:
    enum class State { Attack_1 = 0, Attack_1_Locked = 1, Attack_2 = 2, Attack_2_Locked = 3 };

    // The attack animation, then by state: a throw starts (Attack_1), a rain starts or, above the
    // rain's health threshold, a throw instead (Attack_2); the locked states only animate.
    void AttackStart() override;
    // Attack_1: the aim locks on the character nearest the boss. Attack_2_Locked: the bombs drop.
    void AttackExecute() override;
    // Where the throw-and-rain cycle stands; Attack_1 at first.
    State CurrentState() const { return _state; }
    // The bomb waiting at the container; null when none is loaded (or it went off meanwhile).
    BossRageBulletMorvantis* BulletLoaded() const;
    // The rain's indicators, made on demand and reused.
    const std::vector<Engine::Handle<Engine::SceneObject>>& BulletIndicators() const {
        return _bulletIndicators;
    }
    // For attacks assembled in code, before the first frame: templates kept in the scene.
    void SetParts(Engine::Transform* bulletContainer, BossRageBulletAim* bulletAim,
                  Engine::SceneObject* bulletTemplate, Engine::SceneObject* bulletIndicatorTemplate);
    void SetRain(int attackType2Count, int attackType2DelayBetween);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;
    void OnDestroyed() override;

private:
    void StartThrow();
    void StartRain();
    void DropBombs();
    void AimAtRandomCharacter();
    VxFramework::PoolTemplateSource BulletSource() const;
    void BulletAim_EventTargetReached();

    Engine::Handle<Engine::Transform> _bulletContainer;
    Engine::Handle<BossRageBulletAim> _bulletAim;
    Engine::Handle<Engine::TemplateAsset> _bulletTemplate;
    Engine::Handle<Engine::TemplateAsset> _bulletIndicatorTemplate;
    Engine::Handle<Engine::SceneObject> _bulletTemplateObject;
    Engine::Handle<Engine::SceneObject> _bulletIndicatorTemplateObject;
    float _attackType2HealthThreshold = 0.5f;
    int _attackType2Count = 0;
    int _attackType2DelayBetween = 0;
    float _strongerHealthThreshold = 0.35f;
    State _state = State::Attack_1;
    Engine::Handle<BossRageBulletMorvantis> _bulletLoaded;
    std::uint64_t _bulletLoadedShow = 0;
    std::vector<Engine::Handle<Engine::SceneObject>> _bulletIndicators;
    int _rainCount = 0;
};

} // namespace Game

ENGINE_ENUM(Game::BossRageAttackMorvantis::State, "State", "Game.BossRageAttackMorvantis.State",
            {{"Attack_1", 0}, {"Attack_1_Locked", 1}, {"Attack_2", 2}, {"Attack_2_Locked", 3}})
