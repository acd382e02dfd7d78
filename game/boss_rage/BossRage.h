#pragma once
// The rage boss of a phase-2 map: the scene singleton of the fight. It owns the health pool (never
// saved), a five-state machine (Transform intro, Idle, Hit, Attack, Die) whose successors it alone
// decides, and answers hits through IDamageable: a hit with a record, in Idle or Attack, at least
// InvulnerableDuration of game time after the last accepted one, enters Hit and costs its count of
// health; a record of null (the boss's own hazards) is ignored. When health reaches 0 or below the
// boss dies and posts EventResult(BossRageDefeated), once per fight since Die takes no hits.
// Content fields: "_config" (BossRageConfig), "_guiTemplate" (template of the GUI, under the view
// container).
#include <memory>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "framework/core/ScriptSingleton.h"
#include "framework/core/StateMachine.h"
#include "framework/data/DataValue.h"
#include "game/boss_rage/BossRageConfig.h"
#include "game/common/IDamageable.h"

namespace Engine {
class SceneObject;
class TemplateAsset;
} // namespace Engine

namespace Game {

class BossEyes;
class BossRageAnimator;
class BossRageAttack;
class BossRageCamera;
class BossRageRenderer;
class BossRageState;
class BossSfx;

class BossRage final : public VxFramework::ScriptSingleton<BossRage>, public IDamageable {
    ENGINE_OBJECT_TYPE(BossRage, "Game.BossRage", VxFramework::ScriptSingleton<BossRage>)
public:
    enum class State {
        Transform = 0,
        Idle = 1,
        Hit = 2,
        Attack = 3,
        Die = 4,
    };

    BossRage();
    ~BossRage() override;

    // The numbers; the code defaults when the template names no configuration.
    const BossRageConfig& Config() const;
    // The current health: listeners subscribe to its change event; only the boss sets it in play.
    VxFramework::DataValue<int>& HealthPoint() { return _healthPoint; }
    const VxFramework::DataValue<int>& HealthPoint() const { return _healthPoint; }
    // Health / HealthMax in single precision: 1 at full health, 0 or below when dead.
    float HealthPointPercent() const;
    // The state machine, made on the first frame; null before.
    VxFramework::StateMachine<State>* StateMachine() const { return _stateMachine.get(); }
    // The current state; Transform before the machine exists.
    State CurrentState() const;
    // The companions on the boss's object, found at creation; null when missing.
    BossRageCamera* Camera() const { return _camera.Get(); }
    BossRageAnimator* Animator() const { return _animator.Get(); }
    BossRageRenderer* Renderer() const { return _renderer.Get(); }
    BossEyes* Eyes() const { return _eyes.Get(); }
    BossRageAttack* Attack() const { return _attack.Get(); }
    BossSfx* Sfx() const { return _sfx.Get(); }
    // The GUI made on the first frame; null before or without a template or view container.
    Engine::SceneObject* GuiObject() const { return _guiObject.Get(); }
    // True while the attack cycle runs (from Idle's end to Attack's end); Hit returns there.
    bool IsAttacking() const { return _isAttacking; }

    // True in Idle or Attack once InvulnerableDuration of game time has passed since the last
    // accepted hit (game time 0 before the first).
    bool IsVulnerable() const;
    // See the class comment; the record belongs to the caller.
    void TakeDamage(const DamageInfo* info) override;
    // Called by the current state when it has run its course: Transform turns the eyes to the
    // player and idles, Idle attacks, Hit goes back to Attack or Idle, Attack idles, Die stays.
    // Throws std::logic_error before the first frame.
    void ExitCurrentState();

    // For bosses assembled in code, before creation (config) or the first frame (GUI).
    void SetConfig(BossRageConfig* config) { _config = config; }
    void SetGuiTemplate(Engine::SceneObject* guiTemplate);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    bool PersistAcrossScenes() const override { return false; }
    void OnCreated() override;
    void OnBegin() override;
    void Tick() override;

private:
    void InitStateMachine();
    void ChangeState(State state);
    void HealthPoint_EventValueChanged(int health);

    Engine::Handle<BossRageConfig> _config;
    Engine::Handle<Engine::TemplateAsset> _guiTemplate;
    Engine::Handle<Engine::SceneObject> _guiTemplateObject;

    Engine::Handle<BossRageCamera> _camera;
    Engine::Handle<BossRageAnimator> _animator;
    Engine::Handle<BossRageRenderer> _renderer;
    Engine::Handle<BossEyes> _eyes;
    Engine::Handle<BossRageAttack> _attack;
    Engine::Handle<BossSfx> _sfx;
    Engine::Handle<Engine::SceneObject> _guiObject;

    std::unique_ptr<BossRageConfig> _defaultConfig;
    VxFramework::DataValue<int> _healthPoint;
    float _invulnerableTime = 0.0f;
    bool _isAttacking = false;
    std::unique_ptr<VxFramework::StateMachine<State>> _stateMachine;
    std::vector<std::unique_ptr<BossRageState>> _states;
};

} // namespace Game

ENGINE_ENUM(Game::BossRage::State, "State", "Game.BossRage.State",
            {{"Transform", 0}, {"Idle", 1}, {"Hit", 2}, {"Attack", 3}, {"Die", 4}})
