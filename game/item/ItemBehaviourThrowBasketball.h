#pragma once
// The contest's ball: thrown as any item, with turn bookkeeping. It counts as in the air
// (IsThrowing) from its use until its turn completes; a ball still in the air when a new turn starts
// goes back to the pool at once. A player's ball given back while in the air reports a miss
// (EventBossBasketballTurnResult BallOut) - but not when it is merely torn down with its scene or at
// quit, where no turn is being played. Impacts sound by what was hit: the board (tag
// "BasketballBoard") or anything else.
// Content fields: "_sfxIdle", "_sfxImpact", "_sfxImpactBoard" (audio configurations, optional).
#include "engine/core/Handle.h"
#include "game/item/ItemBehaviourThrow.h"

namespace VxFramework {
class AudioConfig;
} // namespace VxFramework

namespace Game {

class EventBossBasketballTurnComplete;
class EventBossBasketballTurnStart;

class ItemBehaviourThrowBasketball final : public ItemBehaviourThrow {
    ENGINE_OBJECT_TYPE(ItemBehaviourThrowBasketball, "Game.ItemBehaviourThrowBasketball", ItemBehaviourThrow)
public:
    // True from the use until the turn completes or the ball goes back.
    bool IsThrowing() const { return _isThrowing; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;
    void OnAppQuit() override;
    void Item_EventUse(Engine::Vector3 direction) override;
    void Item_EventIdle() override;

private:
    void Item_EventImpact(Engine::Collider* collider);
    void OnTurnStart(const EventBossBasketballTurnStart* payload);
    void OnTurnComplete(const EventBossBasketballTurnComplete* payload);

    Engine::Handle<VxFramework::AudioConfig> _sfxIdle;
    Engine::Handle<VxFramework::AudioConfig> _sfxImpact;
    Engine::Handle<VxFramework::AudioConfig> _sfxImpactBoard;
    bool _isThrowing = false;
    bool _isQuitting = false;
};

} // namespace Game
