/*
 * Drives the teacher through a state machine whose states call back into ExitCurrentState when
 * they finish. An accepted hit enters a reaction state and stores the item and its owner; when the
 * reaction ends, AfterHit uses them to choose between attacking, anger and suspicion. Anger rises
 * on the player's hits, falls after the player is caught, and reports defeat through its change
 * event. OnCreated finds the companions, then OnBegin builds the GUI, the machine and the
 * subscription; state changes before that throw.
 */
#include "game/boss/Boss.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "framework/core/StaticBus.h"
#include "framework/extensions/ExtensionsSceneObject.h"
#include "framework/view/ViewHelper.h"
#include "game/boss/BossAnimator.h"
#include "game/boss/BossCamera.h"
#include "game/boss/BossConfig.h"
#include "game/boss/BossState.h"
#include "game/boss/BossStateAttack.h"
#include "game/boss/BossStateAttackCutscene.h"
#include "game/boss/BossStateLookBackward.h"
#include "game/boss/BossStatePanic.h"
#include "game/boss/BossStatePatrol.h"
#include "game/boss/BossStateReactions.h"
#include "game/boss/BossStateSlipping.h"
#include "game/boss/BossStateStun.h"
#include "game/boss/BossStateSuspect.h"
#include "game/boss/BossStateTeach.h"
#include "game/boss/IBossCharacterUseItemCatcher.h"
#include "game/boss/IBossEyes.h"
#include "game/boss/IBossFieldOfView.h"
#include "game/boss/IBossGui.h"
#include "game/boss/IBossMovement.h"
#include "game/boss/IBossSfx.h"
#include "game/boss/IBossVfx.h"
#include "game/character/Character.h"
#include "game/character/CharacterManager.h"
#include "game/common/DamageInfoItem.h"
#include "game/common/EventBossHit.h"
#include "game/common/EventResult.h"
#include "game/common/GameConstant.h"
#include "game/item/Item.h"
#include "game/price/PriceType.h"
#include "game/price/PriceTypeExtension.h"

namespace Game {

namespace {

// The reaction states, Angry and both attacks are left out, so a hit landing during any of them is
// refused by IsVulnerable.
bool IsCalm(Boss::State state) {
    return state == Boss::State::Teach || state == Boss::State::Suspect || state == Boss::State::Patrol ||
           state == Boss::State::LookBackward;
}

// A uniform draw in [0, 1]; half of the draws take each branch.
bool DrawHalf() {
    return Engine::Random::Value() >= 0.5f;
}

} // namespace

Boss::Boss() = default;
// Defined here, where BossConfig and BossState are complete types, because the unique_ptr members
// need that to delete what they own.
Boss::~Boss() = default;

const BossConfig& Boss::Config() const {
    if (const BossConfig* config = _config.Get()) {
        return *config;
    }
    // _defaultConfig is made in OnCreated, so without an assigned configuration this must not be
    // called earlier.
    return *_defaultConfig;
}

IBossGui* Boss::Gui() const {
    Engine::SceneObject* gui = _guiObject.Get();
    return gui != nullptr ? gui->GetComponent<IBossGui>() : nullptr;
}

Boss::State Boss::CurrentState() const {
    return _stateMachine && _stateMachine->HasCurrentState() ? _stateMachine->GetCurrentState()
                                                             : State::Teach;
}

// Both operands are cast before dividing, since integer division would give 0 below the maximum:
// 30 of 120 gives 0.25. The clamp covers hits that push the anger past the maximum.
float Boss::AngerPointNormalized() const {
    const float normalized =
        static_cast<float>(_angerPoint.GetValue()) / static_cast<float>(Config().AngerMax());
    return std::clamp(normalized, 0.0f, 1.0f);
}

bool Boss::CanAttackCutscene() const {
    return Engine::Time::TimeSinceStart() - _attackBotCutsceneTime > Config().AttackCutsceneDelayBetween();
}

void Boss::StartPatrol() {
    if (_canPatrol) {
        ChangeState(State::Patrol);
    } else {
        StartSuspect();
    }
}

void Boss::StartSuspect() {
    ChangeState(_canSuspect ? State::Suspect : State::Teach);
}

void Boss::StartAttack() {
    if (_canAttack) {
        ChangeState(State::Attack);
    } else {
        StartSuspect();
    }
}

void Boss::StartAttackCutscene() {
    if (_canAttack) {
        ChangeState(State::AttackCutscene);
    } else {
        StartSuspect();
    }
}

// The fallbacks chain from here: with looking back, patrol and suspicion all switched off, this
// goes through StartPatrol and StartSuspect to Teach, which has no switch and so ends the chain.
void Boss::StartLookBackward() {
    if (_canLookBackward) {
        ChangeState(State::LookBackward);
    } else {
        StartPatrol();
    }
}

void Boss::ExitCurrentState() {
    switch (CurrentState()) {
    case State::Teach:
        // The pin is read only when teaching ends; a teacher in another state first follows its
        // usual successors back to Teach. Returning here also leaves the alternation below
        // untouched.
        if (_isTeachAlways) {
            ChangeState(State::Teach);
            return;
        }
        if (_isTeachPatrol) {
            StartPatrol();
        } else {
            StartLookBackward();
        }
        // Teaching ends alternately in looking back and patrolling. The flag starts false, so the
        // first end looks back, the second patrols, the third looks back again. It flips even when
        // a switch diverted the teacher to a fallback.
        _isTeachPatrol = !_isTeachPatrol;
        return;
    case State::LookBackward:
        ChangeState(State::Teach);
        return;
    // With patrol switched off, the second branch falls through to StartSuspect, so Suspect can be
    // followed by Suspect.
    case State::Angry:
    case State::Suspect:
        if (DrawHalf()) {
            ChangeState(State::Teach);
        } else {
            StartPatrol();
        }
        return;
    case State::Attack: {
        // Read before the change: the caught one is the target the attack ran with.
        const Character* target = _stateAttack->Target();
        const bool caughtPlayer = target != nullptr && target->IsPlayer();
        ChangeState(State::Teach);
        // Catching a bot leaves the anger as it is.
        if (caughtPlayer) {
            DecreaseAngerAfterCatch();
        }
        return;
    }
    case State::Patrol:
    case State::AttackCutscene:
        StartSuspect();
        return;
    // These states are entered by TakeDamage, so the stored hit is waiting for AfterHit. Angry is
    // handled apart because AfterHit itself starts it; sending it here would process a hit that
    // has already been cleared.
    case State::Hit:
    case State::Panic:
    case State::Stun:
    case State::Slipping:
    case State::Startle:
    case State::Dance:
        AfterHit();
        return;
    }
}

void Boss::AttackCharacter(Character& character) {
    // Checked first because the state pointers used below are null until InitStateMachine has run.
    RequireBegun();
    _stateAttack->SetTarget(&character);
    if (character.IsPlayer()) {
        StartAttack();
        return;
    }
    // Both attack states receive the bot, since which of them runs is decided only afterwards.
    _stateAttackCutscene->SetTarget(character);
    // The count is read before it is incremented: the first bot attack sees 0 and is ordinary, the
    // second sees 1 and may be a cutscene. If the delay has not passed, that turn is spent on an
    // ordinary attack and the next chance is the fourth.
    if (_attackBotCount % 2 == 1 && CanAttackCutscene()) {
        StartAttackCutscene();
    } else {
        StartAttack();
    }
    ++_attackBotCount;
    // Ordinary attacks on bots restart the delay too, not just cutscenes.
    _attackBotCutsceneTime = Engine::Time::TimeSinceStart();
}

bool Boss::IsVulnerable() const {
    if (!_stateMachine || !_stateMachine->HasCurrentState()) {
        return false;
    }
    // The limit is inclusive: with a duration of 2, a reaction that ended at 10 lets hits in again
    // from 12. _invulnerableTime starts at 0, so before any reaction the wait counts from the
    // start of the clock.
    return Engine::Time::TimeSinceStart() - _invulnerableTime >= Config().InvulnerableDuration() &&
           IsCalm(_stateMachine->GetCurrentState());
}

void Boss::TakeDamage(const DamageInfo* info) {
    // Only items hurt the teacher; anything else is refused before any reaction starts.
    const auto* record = dynamic_cast<const DamageInfoItem*>(info);
    // The cast also yields null for a null info, so that is refused here as well.
    if (record == nullptr || !IsVulnerable()) {
        return;
    }
    switch (record->Type) {
    case DamageType::Normal:
        ChangeState(State::Hit);
        break;
    case DamageType::Panic:
        ChangeState(State::Panic);
        break;
    case DamageType::Slipping:
        ChangeState(State::Slipping);
        break;
    case DamageType::Stun:
        // Set before the change so that the stun starts with this hit's duration and not that of
        // an earlier one.
        _stateStun->SetDuration(record->StunDuration);
        ChangeState(State::Stun);
        break;
    case DamageType::Startle:
        ChangeState(State::Startle);
        break;
    case DamageType::Dance:
        ChangeState(State::Dance);
        break;
    }

    Engine::SceneObject* owner = record->Owner.Get();
    // Hits by other owners still cause the reaction and the event, but bring neither anger nor
    // coins.
    if (owner != nullptr && owner->CompareTag(GameConstant::TagPlayer)) {
        // Going through SetValue raises the change event, which is how
        // AngerPoint_EventValueChanged learns that the maximum was reached.
        _angerPoint.SetValue(_angerPoint.GetValue() + record->Count);
        // The coins fly from the view's container when there is one, otherwise from the teacher's
        // own position.
        const Engine::Transform* container = VxFramework::ViewHelper::GetContainterTransform();
        const Engine::Vector3 from =
            container != nullptr ? container->GetPosition() : TransformCached().GetPosition();
        PriceTypeExtension::AddAndSpawnCollect(PriceType::Coin, record->CoinReward, from);
    }

    Item* item = record->Item.Get();
    _itemHit = item;
    // The item's own character takes precedence; the record's owner is the fallback and may have
    // no Character, which leaves the handle empty. AfterHit accepts that.
    if (item != nullptr && item->CharacterOwner() != nullptr) {
        _itemHitOwner = item->CharacterOwner();
    } else {
        _itemHitOwner = owner != nullptr ? owner->GetComponent<Character>() : nullptr;
    }
    VxFramework::StaticBus<EventBossHit>::Post(EventBossHit(Engine::Handle<Item>(item)));
}

void Boss::AimingByPlayer(bool isAiming) {
    IBossVfx* vfx = _vfx.Get();
    if (vfx == nullptr) {
        return;
    }
    // The mark is written on every call, so ending the aim, losing vulnerability or leaving the
    // cone switches it off at the next call.
    bool noticed = false;
    if (isAiming && IsVulnerable()) {
        const IBossFieldOfView* fieldOfView = _fieldOfView.Get();
        Character* player = PlayerCharacter();
        noticed = fieldOfView != nullptr && player != nullptr &&
                  fieldOfView->IsTargetInRange(player->TransformCached());
    }
    vfx->SetNoticeEnabled(noticed);
}

void Boss::SetConfig(BossConfig* config) {
    _config = config;
}

void Boss::SetGuiTemplate(Engine::SceneObject* guiTemplate) {
    // Clearing the asset leaves the given object as the only template InitGui passes on.
    _guiTemplate = nullptr;
    _guiTemplateObject = guiTemplate;
}

void Boss::SetSwitches(bool canLookBackward, bool canAttack, bool canPatrol, bool canSuspect) {
    _canLookBackward = canLookBackward;
    _canAttack = canAttack;
    _canPatrol = canPatrol;
    _canSuspect = canSuspect;
}

void Boss::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptSingleton::VisitFields(visitor);
    VisitField(visitor, "_config", _config);
    VisitField(visitor, "_guiTemplate", _guiTemplate);
    VisitField(visitor, "_canLookBackward", _canLookBackward);
    VisitField(visitor, "_canAttack", _canAttack);
    VisitField(visitor, "_canPatrol", _canPatrol);
    VisitField(visitor, "_canSuspect", _canSuspect);
    VisitField(visitor, "_isMusic", _isMusic);
}

void Boss::OnCreated() {
    ScriptSingleton::OnCreated();
    // Made even when a configuration is assigned, so Config() has something to return whenever
    // that handle is empty.
    _defaultConfig = std::make_unique<BossConfig>();
    if (!_config) {
        Engine::Log::Error("the teacher '" + GetSceneObject().GetName() +
                           "' has no configuration; using the code defaults");
    }
    Engine::SceneObject& self = GetSceneObject();
    _fieldOfView = self.GetComponent<IBossFieldOfView>();
    _vfx = self.GetComponent<IBossVfx>();
    _characterUseItemCatcher = self.GetComponent<IBossCharacterUseItemCatcher>();
    _movement = self.GetComponent<IBossMovement>();
    _eyes = self.GetComponent<IBossEyes>();
    _sfx = self.GetComponent<IBossSfx>();
    _animator = self.GetComponent<BossAnimator>();
    _camera = self.GetComponent<BossCamera>();
}

void Boss::OnBegin() {
    ScriptSingleton::OnBegin();
    // The GUI is built before the machine gets its first state, so the states can already reach it
    // through Gui().
    InitGui();
    InitStateMachine();
    _angerPoint.EventValueChanged.Add(Engine::Delegate<int>::Bind<&Boss::AngerPoint_EventValueChanged>(this));
}

void Boss::Tick() {
    ScriptSingleton::Tick();
    // Relies on OnBegin having made the machine; there is no null check here.
    _stateMachine->Update();
}

void Boss::InitGui() {
    Engine::SceneObject* created = VxFramework::ViewHelper::CreateHud(
        _guiTemplate.Get(), _guiTemplateObject.Get(), "the teacher '" + GetSceneObject().GetName() + "'");
    if (created == nullptr) {
        return;
    }
    Engine::SceneObject& gui = *created;
    // Stored before the component check, so a template without IBossGui still shows up in
    // GuiObject() while Gui() returns null.
    _guiObject = &gui;
    IBossGui* bossGui = gui.GetComponent<IBossGui>();
    if (bossGui == nullptr) {
        Engine::Log::Error("the teacher's GUI template '" + gui.GetName() +
                           "' has no GUI component at its root");
        return;
    }
    if (_isMusic) {
        bossGui->CreateMusic();
    }
    bossGui->ConstructAngerBar(_angerPoint, Config().AngerMax());
}

void Boss::InitStateMachine() {
    _stateMachine = std::make_unique<VxFramework::StateMachine<State>>();
    _states.clear();
    // _states owns the objects registered with the machine. Growing the vector moves the
    // unique_ptrs, not the states, so their addresses stay valid.
    auto add = [this](State label, std::unique_ptr<BossState> state) {
        _stateMachine->AddState(label, *state);
        _states.push_back(std::move(state));
    };
    auto attack = std::make_unique<BossStateAttack>(*this);
    auto suspect = std::make_unique<BossStateSuspect>(*this);
    auto stun = std::make_unique<BossStateStun>(*this);
    auto cutscene = std::make_unique<BossStateAttackCutscene>(*this);
    // The typed pointers are taken before ownership moves into _states, because the vector keeps
    // only the BossState base type and Boss must later pass targets and a duration to these four.
    _stateAttack = attack.get();
    _stateSuspect = suspect.get();
    _stateStun = stun.get();
    _stateAttackCutscene = cutscene.get();

    add(State::Teach, std::make_unique<BossStateTeach>(*this));
    add(State::Hit, std::make_unique<BossStateReaction>(*this, BossReaction::Hit));
    add(State::Panic, std::make_unique<BossStatePanic>(*this));
    add(State::Suspect, std::move(suspect));
    add(State::Attack, std::move(attack));
    add(State::Patrol, std::make_unique<BossStatePatrol>(*this));
    add(State::LookBackward, std::make_unique<BossStateLookBackward>(*this));
    add(State::Angry, std::make_unique<BossStateReaction>(*this, BossReaction::Angry));
    add(State::Stun, std::move(stun));
    add(State::Slipping, std::make_unique<BossStateSlipping>(*this));
    add(State::Startle, std::make_unique<BossStateReaction>(*this, BossReaction::Startle));
    add(State::Dance, std::make_unique<BossStateReaction>(*this, BossReaction::Dance));
    add(State::AttackCutscene, std::move(cutscene));
    // Comes last, once every label that Teach could lead to is registered.
    _stateMachine->SetCurrentState(State::Teach);
}

void Boss::ChangeState(State state) {
    RequireBegun();
    _stateMachine->ChangeState(state);
}

void Boss::RequireBegun() const {
    if (!_stateMachine) {
        throw std::logic_error("the teacher '" + GetSceneObject().GetName() + "' is driven before it began");
    }
}

void Boss::AfterHit() {
    Character* owner = _itemHitOwner.Get();
    const IBossCharacterUseItemCatcher* catcher = _characterUseItemCatcher.Get();
    // The attack needs both a known owner and the catcher's confirmation that this item's use was
    // seen; otherwise the teacher can only get angry or suspicious.
    if (owner != nullptr && catcher != nullptr && catcher->IsThisCharacterUse(_itemHit.Get())) {
        AttackCharacter(*owner);
    } else {
        // Set even when the draw picks Angry, and even to null, so that a later Suspect does not
        // keep the target of an earlier hit.
        _stateSuspect->SetTarget(owner);
        if (DrawHalf()) {
            ChangeState(State::Angry);
        } else {
            StartSuspect();
        }
    }
    // Stamped when the reaction ends, not when the hit lands, so the length of the reaction does
    // not eat into the protected time. Clearing the handles then keeps this hit out of the next
    // reaction.
    _invulnerableTime = Engine::Time::TimeSinceStart();
    _itemHit = nullptr;
    _itemHitOwner = nullptr;
}

void Boss::DecreaseAngerAfterCatch() {
    const int anger = _angerPoint.GetValue();
    // Single precision and ties to even, as the designers' tables were made with.
    const float decrease = static_cast<float>(anger * Config().AngerDecreasePercent()) * 0.01f;
    // nearbyint follows the current rounding mode, by default ties to even: anger 50 at 25 percent
    // gives 12.5, which rounds to 12 and leaves 38. The max below keeps a percentage over 100 from
    // making the anger negative.
    const int rounded = static_cast<int>(std::nearbyint(decrease));
    _angerPoint.SetValue(std::max(0, anger - rounded));
}

Character* Boss::PlayerCharacter() const {
    const CharacterManager* manager = CharacterManager::Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    // Handles that no longer resolve are skipped, and the first live player found is returned.
    for (const Engine::Handle<Character>& character : manager->Characters()) {
        if (Character* live = character.Get(); live != nullptr && live->IsPlayer()) {
            return live;
        }
    }
    return nullptr;
}

void Boss::AngerPoint_EventValueChanged(int anger) {
    // Tested with >= because one hit can jump past the maximum: 95 plus 10 gives 105 against a
    // limit of 100. The decrease after a catch raises this event too, and posts defeat again if
    // the anger is still at or above the limit.
    if (anger >= Config().AngerMax()) {
        VxFramework::StaticBus<EventResult>::Post(EventResult(ResultType::BossDefeated));
    }
}

} // namespace Game
