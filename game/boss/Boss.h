#pragma once
// The teacher of a phase-1 map: a scene singleton that owns the teacher's state machine, its anger,
// its vulnerability and its answer to hits, and alone decides which state follows when a state ends.
// Only items hurt it, and only in a calm state (Teach, Suspect, Patrol, LookBackward) at least
// InvulnerableDuration after the last reaction ended; a hit by the player's item adds anger and
// coins, any accepted hit is reported on EventBossHit. Every set of the anger at or above the
// maximum posts EventResult(BossDefeated), so later hits post it again.
// Content fields: "_config", "_guiTemplate", "_canLookBackward", "_canAttack", "_canPatrol",
// "_canSuspect" (all true), "_isMusic" (false).
#include <memory>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/math/Vector.h"
#include "framework/core/ScriptSingleton.h"
#include "framework/core/StateMachine.h"
#include "framework/data/DataValue.h"
#include "game/common/IDamageable.h"

namespace Engine {
class SceneObject;
class TemplateAsset;
} // namespace Engine

namespace Game {

class BossAnimator;
class BossCamera;
class BossConfig;
class BossState;
class BossStateAttack;
class BossStateAttackCutscene;
class BossStateStun;
class BossStateSuspect;
class Character;
class IBossCharacterUseItemCatcher;
class IBossEyes;
class IBossFieldOfView;
class IBossGui;
class IBossMovement;
class IBossSfx;
class IBossVfx;
class Item;

class Boss final : public VxFramework::ScriptSingleton<Boss>, public IDamageable {
    ENGINE_OBJECT_TYPE(Boss, "Game.Boss", VxFramework::ScriptSingleton<Boss>)
public:
    enum class State {
        Teach = 0,
        Hit = 1,
        Panic = 2,
        Angry = 3,
        Suspect = 4,
        Attack = 5,
        Patrol = 6,
        LookBackward = 7,
        Stun = 8,
        Slipping = 9,
        Startle = 10,
        Dance = 11,
        AttackCutscene = 12,
    };

    Boss();
    ~Boss() override;

    // The timings and limits; the code defaults when the template names no configuration.
    const BossConfig& Config() const;
    // The companions on the teacher's object, found at creation; null when missing.
    IBossFieldOfView* FieldOfView() const { return _fieldOfView.Get(); }
    IBossVfx* Vfx() const { return _vfx.Get(); }
    IBossCharacterUseItemCatcher* CharacterUseItemCatcher() const { return _characterUseItemCatcher.Get(); }
    IBossMovement* Movement() const { return _movement.Get(); }
    IBossEyes* Eyes() const { return _eyes.Get(); }
    IBossSfx* Sfx() const { return _sfx.Get(); }
    BossAnimator* Animator() const { return _animator.Get(); }
    BossCamera* Camera() const { return _camera.Get(); }
    // The GUI made when the teacher began, and its root object; null before or without a template.
    IBossGui* Gui() const;
    Engine::SceneObject* GuiObject() const { return _guiObject.Get(); }
    // The state machine, made when the teacher begins; null before.
    VxFramework::StateMachine<State>* StateMachine() const { return _stateMachine.get(); }
    // The states the teacher hands a target or a duration; null before the teacher begins.
    const BossStateAttack* StateAttack() const { return _stateAttack; }
    const BossStateAttackCutscene* StateAttackCutscene() const { return _stateAttackCutscene; }
    const BossStateSuspect* StateSuspect() const { return _stateSuspect; }
    const BossStateStun* StateStun() const { return _stateStun; }
    // The current state; Teach before the machine exists.
    State CurrentState() const;
    // The anger: listeners subscribe to its change event; the teacher alone sets it in play. Never
    // saved.
    VxFramework::DataValue<int>& AngerPoint() { return _angerPoint; }
    const VxFramework::DataValue<int>& AngerPoint() const { return _angerPoint; }
    // Anger / AngerMax in single precision, clamped to [0, 1].
    float AngerPointNormalized() const;
    // True when more than AttackCutsceneDelayBetween seconds of game time (strictly) have passed
    // since the last attack on a bot (since the start of the game before the first).
    bool CanAttackCutscene() const;
    // Pins the teacher to teaching (the tutorial sets it).
    bool IsAlwaysTeach() const { return _isTeachAlways; }
    void SetIsAlwaysTeach(bool isAlwaysTeach) { _isTeachAlways = isAlwaysTeach; }

    // Enter the state when its switch allows it, else fall back: Patrol to StartSuspect, Suspect to
    // Teach, Attack and AttackCutscene to StartSuspect, LookBackward to StartPatrol.
    void StartPatrol();
    void StartSuspect();
    void StartAttack();
    void StartAttackCutscene();
    void StartLookBackward();
    // Called by the current state when it has run its course: enters its successor. The Start
    // operations, ExitCurrentState and AttackCharacter throw std::logic_error before the teacher
    // began.
    void ExitCurrentState();
    // Goes after the character: the player is attacked at once; a bot is attacked, or on every
    // second attack on a bot (when CanAttackCutscene) struck in the cutscene.
    void AttackCharacter(Character& character);
    // True in a calm state once InvulnerableDuration has passed since the last reaction ended.
    bool IsVulnerable() const;
    // Takes an item's hit (DamageInfoItem); any other record, or a hit while not vulnerable, is
    // ignored without a trace.
    void TakeDamage(const DamageInfo* info) override;
    // From the player's aiming preview: shows the noticed mark exactly when isAiming, the teacher is
    // vulnerable and the player stands inside the view cone.
    void AimingByPlayer(bool isAiming);

    // For teachers assembled in code; the configuration and GUI template before the teacher begins.
    void SetConfig(BossConfig* config);
    void SetGuiTemplate(Engine::SceneObject* guiTemplate);
    void SetSwitches(bool canLookBackward, bool canAttack, bool canPatrol, bool canSuspect);
    void SetIsMusic(bool isMusic) { _isMusic = isMusic; }
    // Whether this teacher's map has the music notes (the player's music button is then shown).
    bool IsMusic() const { return _isMusic; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    bool PersistAcrossScenes() const override { return false; }
    void OnCreated() override;
    void OnBegin() override;
    void Tick() override;

private:
    void InitGui();
    void InitStateMachine();
    void ChangeState(State state);
    // State changes and attacks need the machine made at begin; earlier calls are a caller's fault.
    void RequireBegun() const;
    void AfterHit();
    void DecreaseAngerAfterCatch();
    Character* PlayerCharacter() const;
    void AngerPoint_EventValueChanged(int anger);

    Engine::Handle<BossConfig> _config;
    Engine::Handle<Engine::TemplateAsset> _guiTemplate;
    Engine::Handle<Engine::SceneObject> _guiTemplateObject;
    bool _canLookBackward = true;
    bool _canAttack = true;
    bool _canPatrol = true;
    bool _canSuspect = true;
    bool _isMusic = false;

    Engine::Handle<IBossFieldOfView> _fieldOfView;
    Engine::Handle<IBossVfx> _vfx;
    Engine::Handle<IBossCharacterUseItemCatcher> _characterUseItemCatcher;
    Engine::Handle<IBossMovement> _movement;
    Engine::Handle<IBossEyes> _eyes;
    Engine::Handle<IBossSfx> _sfx;
    Engine::Handle<BossAnimator> _animator;
    Engine::Handle<BossCamera> _camera;
    Engine::Handle<Engine::SceneObject> _guiObject;

    std::unique_ptr<BossConfig> _defaultConfig;
    std::unique_ptr<VxFramework::StateMachine<State>> _stateMachine;
    std::vector<std::unique_ptr<BossState>> _states;
    BossStateAttack* _stateAttack = nullptr;
    BossStateAttackCutscene* _stateAttackCutscene = nullptr;
    BossStateSuspect* _stateSuspect = nullptr;
    BossStateStun* _stateStun = nullptr;

    VxFramework::DataValue<int> _angerPoint;
    Engine::Handle<Item> _itemHit;
    // The hitting item's owner at the moment of the hit: a pooled item may have changed hands by
    // the time the reaction ends.
    Engine::Handle<Character> _itemHitOwner;
    float _invulnerableTime = 0.0f;
    bool _isTeachAlways = false;
    bool _isTeachPatrol = false;
    int _attackBotCount = 0;
    float _attackBotCutsceneTime = 0.0f;
};

} // namespace Game

ENGINE_ENUM(Game::Boss::State, "State", "Game.Boss.State",
            {{"Teach", 0},
             {"Hit", 1},
             {"Panic", 2},
             {"Angry", 3},
             {"Suspect", 4},
             {"Attack", 5},
             {"Patrol", 6},
             {"LookBackward", 7},
             {"Stun", 8},
             {"Slipping", 9},
             {"Startle", 10},
             {"Dance", 11},
             {"AttackCutscene", 12}})
