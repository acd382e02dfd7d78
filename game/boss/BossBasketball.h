#pragma once
// The basketball contest of a map, repeated for the life of the scene (a scene singleton, not kept
// across scenes). After a random pause it starts a contest of a few turns; each turn hands the
// player the ball (a forced EventItemSelect) and waits for the turn's first result. A basket wins at
// once; a miss (time up, or the ball put away unscored) plays the fail sound and moves to the next
// turn, and missing every turn loses the contest and hurts the player's character. Either way the
// next contest follows after its pause. Pauses run on game time.
// Content fields: "_turnDurationBetween" ((min, max) seconds before each contest, default (1, 2)),
// "_turnDelay" (seconds before each turn, 0), "_turnCount" (3), "_itemBall" (ItemConfig),
// "_sfxFail" (AudioConfig), "_vfxSuccess" (template, taken from the shared pools), "_center".
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "framework/core/ScriptSingleton.h"
#include "game/bot/IBotBasketballTarget.h"

namespace Engine {
class SceneObject;
class TemplateAsset;
class Transform;
} // namespace Engine

namespace VxFramework {
class AudioConfig;
}

namespace Game {

class EventBossBasketballTurnResult;
class ItemConfig;

class BossBasketball final : public VxFramework::ScriptSingleton<BossBasketball>,
                             public IBotBasketballTarget {
    ENGINE_OBJECT_TYPE(BossBasketball, "Game.BossBasketball", VxFramework::ScriptSingleton<BossBasketball>)
public:
    // Where the success effect appears; null when not set.
    Engine::Transform* Center() const { return _center.Get(); }
    // The contest object's world position: what a bot turns toward before its throw.
    Engine::Vector3 BasketballPosition() const override;
    // The world position of Center (the hoop), or of the contest object when Center is not set.
    Engine::Vector3 BasketballCenter() const override;
    // The current turn, from 0.
    int TurnIndex() const { return _turnIndex; }
    // True while no turn is open (before the first, and once a turn has its result).
    bool IsTurnCompleted() const { return _turnCompleted; }

    // Cancels any pending pause; after a random pause in the range posts EventBossBasketballStart,
    // resets the turn index and starts the first turn.
    void StartBasketball();
    // Cancels any pending pause; after the turn delay opens the turn, posts
    // EventBossBasketballTurnStart and hands the player the ball.
    void StartTurn();
    // Posts EventBossBasketballEnd, then schedules the next contest.
    void End(bool isWin);

    // For contests assembled in code, before the object begins.
    void Setup(ItemConfig* itemBall, Engine::SceneObject* vfxSuccess, Engine::Transform* center);
    void SetTiming(const Engine::Vector2& turnDurationBetween, float turnDelay, int turnCount);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    bool PersistAcrossScenes() const override { return false; }
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;

private:
    void OnTurnResult(const EventBossBasketballTurnResult* event);
    void ShowSuccess();
    void PlayFail();
    void HurtPlayer();

    Engine::Vector2 _turnDurationBetween{1.0f, 2.0f};
    float _turnDelay = 0.0f;
    int _turnCount = 3;
    Engine::Handle<ItemConfig> _itemBall;
    Engine::Handle<VxFramework::AudioConfig> _sfxFail;
    Engine::Handle<Engine::TemplateAsset> _vfxSuccess;
    Engine::Handle<Engine::SceneObject> _vfxSuccessObject;
    Engine::Handle<Engine::Transform> _center;
    int _turnIndex = 0;
    bool _turnCompleted = true;
    bool _isSubscribed = false;
    Engine::TweenHandle _tween;
};

} // namespace Game
