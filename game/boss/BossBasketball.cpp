/*
 * Runs the contest as a loop of delayed calls and events. StartBasketball waits and opens a
 * contest, StartTurn waits and opens a turn, and OnTurnResult closes the turn and either starts
 * the next one or calls End, which schedules a new contest. Both waits share the single _tween, so
 * at most one step is pending. _turnCompleted is the gate that lets one result through per turn.
 */
#include "game/boss/BossBasketball.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/tween/VirtualTweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/StaticBus.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/character/Character.h"
#include "game/common/EventBossBasketballEnd.h"
#include "game/common/EventBossBasketballStart.h"
#include "game/common/EventBossBasketballTurnComplete.h"
#include "game/common/EventBossBasketballTurnResult.h"
#include "game/common/EventBossBasketballTurnStart.h"
#include "game/common/EventItemSelect.h"
#include "game/item/ItemConfig.h"
#include "game/player/Player.h"

namespace Game {

void BossBasketball::OnCreated() {
    ScriptSingleton::OnCreated();
    // An object that did not become the singleton instance must not subscribe, or each result
    // would be handled twice.
    if (Instance() != this) {
        return;
    }
    VxFramework::StaticBus<EventBossBasketballTurnResult>::Subscribe<&BossBasketball::OnTurnResult>(this);
    _isSubscribed = true;
}

void BossBasketball::OnBegin() {
    ScriptSingleton::OnBegin();
    StartBasketball();
}

void BossBasketball::OnDestroyed() {
    // The flag pairs this with the subscription, which a duplicate instance does not have.
    if (_isSubscribed) {
        VxFramework::StaticBus<EventBossBasketballTurnResult>::Unsubscribe<&BossBasketball::OnTurnResult>(
            this);
        _isSubscribed = false;
    }
    // The delayed calls capture this, so none may remain pending once the object goes.
    _tween.Kill();
    ScriptSingleton::OnDestroyed();
}

Engine::Vector3 BossBasketball::BasketballPosition() const {
    return GetTransform().GetPosition();
}

Engine::Vector3 BossBasketball::BasketballCenter() const {
    const Engine::Transform* center = _center.Get();
    return center != nullptr ? center->GetPosition() : BasketballPosition();
}

void BossBasketball::StartBasketball() {
    _tween.Kill();
    const float pause = Engine::Random::Range(_turnDurationBetween.x, _turnDurationBetween.y);
    _tween = Engine::VirtualTweens::DelayedCall(*this, pause, [this] {
        // Posted before the index is reset: a listener that reads TurnIndex here still sees the
        // value left by the previous contest.
        VxFramework::StaticBus<EventBossBasketballStart>::Post(nullptr);
        _turnIndex = 0;
        // The first turn starts without a look at _turnCount, so a count of 0 or 1 both give a
        // contest of one turn.
        StartTurn();
    });
}

void BossBasketball::StartTurn() {
    _tween.Kill();
    _tween = Engine::VirtualTweens::DelayedCall(*this, _turnDelay, [this] {
        // The turn is opened before the events go out, so a result posted by one of their
        // listeners is accepted rather than dropped.
        _turnCompleted = false;
        VxFramework::StaticBus<EventBossBasketballTurnStart>::Post(EventBossBasketballTurnStart(_turnIndex));
        VxFramework::StaticBus<EventItemSelect>::Post(EventItemSelect(_itemBall, true));
    });
}

void BossBasketball::End(bool isWin) {
    VxFramework::StaticBus<EventBossBasketballEnd>::Post(EventBossBasketballEnd(isWin));
    StartBasketball();
}

void BossBasketball::OnTurnResult(const EventBossBasketballTurnResult* event) {
    // A ball put away while the scene is being torn down is no miss.
    if (_turnCompleted || event == nullptr || !IsActiveAndEnabled() ||
        GetSceneObject().GetScene().IsUnloading()) {
        return;
    }
    // Closed before anything is posted, so a further result caused by the listeners, such as the
    // ball being put away, is ignored.
    _turnCompleted = true;
    // Carries the index of the turn just played, which is why the increment comes later.
    VxFramework::StaticBus<EventBossBasketballTurnComplete>::Post(
        EventBossBasketballTurnComplete(_turnIndex));
    if (event->GetResult() == BossBasketballResultType::BallIn) {
        ShowSuccess();
        End(true);
        return;
    }
    PlayFail();
    // With three turns, misses at index 0 and 1 start turns 1 and 2; the miss at index 2 raises it
    // to 3 and the contest is lost.
    ++_turnIndex;
    if (_turnIndex < _turnCount) {
        StartTurn();
        return;
    }
    // The end is announced and the next contest scheduled before the damage is dealt, so the loop
    // does not depend on what the damage leads to.
    End(false);
    HurtPlayer();
}

void BossBasketball::ShowSuccess() {
    // The content template takes precedence; the scene object given to Setup is the fallback. With
    // neither set, a win simply has no effect to show.
    const VxFramework::PoolTemplateSource source = _vfxSuccess
                                                       ? VxFramework::PoolTemplateSource(_vfxSuccess)
                                                       : VxFramework::PoolTemplateSource(_vfxSuccessObject);
    if (source.IsNull()) {
        return;
    }
    Engine::SceneObject& vfx = VxFramework::PoolTemplateShared::Get(source);
    const Engine::Transform* center = _center.Get();
    vfx.GetTransform().SetPosition(center != nullptr ? center->GetPosition() : GetTransform().GetPosition());
}

void BossBasketball::PlayFail() {
    if (VxFramework::AudioConfig* sfx = _sfxFail.Get()) {
        VxFramework::AudioManager::Play(sfx).SetPosition(GetTransform().GetPosition());
    }
}

void BossBasketball::HurtPlayer() {
    const Player* player = Player::Instance();
    if (Character* character = player != nullptr ? player->Character() : nullptr) {
        character->TakeDamage(nullptr);
    }
}

void BossBasketball::Setup(ItemConfig* itemBall, Engine::SceneObject* vfxSuccess, Engine::Transform* center) {
    _itemBall = itemBall;
    // Cleared because ShowSuccess would otherwise prefer a template over the object passed here.
    _vfxSuccess = nullptr;
    _vfxSuccessObject = vfxSuccess;
    _center = center;
}

void BossBasketball::SetTiming(const Engine::Vector2& turnDurationBetween, float turnDelay, int turnCount) {
    // The range and the delay are read when a pause is scheduled, so a pause already running keeps
    // its old length.
    _turnDurationBetween = turnDurationBetween;
    _turnDelay = turnDelay;
    _turnCount = turnCount;
}

// _vfxSuccessObject is not visited: it is set through Setup alone.
void BossBasketball::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptSingleton::VisitFields(visitor);
    Engine::VisitField(visitor, "_turnDurationBetween", _turnDurationBetween);
    Engine::VisitField(visitor, "_turnDelay", _turnDelay);
    Engine::VisitField(visitor, "_turnCount", _turnCount);
    Engine::VisitField(visitor, "_itemBall", _itemBall);
    Engine::VisitField(visitor, "_sfxFail", _sfxFail);
    Engine::VisitField(visitor, "_vfxSuccess", _vfxSuccess);
    Engine::VisitField(visitor, "_center", _center);
}

} // namespace Game
