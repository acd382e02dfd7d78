#pragma once
// A bullet of Zoravel's volley: fired, it waits _moveDelay, flies _moveDistance along its forward
// over _moveDuration and goes back to the pool. A character it passes through is hurt; the bullet
// flies on. Hiding it stops the flight.
// Content fields: "_moveDelay", "_moveDuration", "_moveEase" (Linear), "_moveDistance".
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/character/ICharacterCollidable.h"

namespace Game {

class BossRageBulletZoravel final : public Engine::Component, public ICharacterCollidable {
    ENGINE_OBJECT_TYPE(BossRageBulletZoravel, "Game.BossRageBulletZoravel", Engine::Component)
public:
    // Starts the flight from where the bullet stands now, toward the point ahead of its forward.
    void Fire();
    // For bullets assembled in code.
    void SetMotion(float delay, float duration, float distance);

    // A character passing through is hurt; a touch does nothing.
    void OnOverlapBegin(Character& character) override;
    void OnContactBegin(Character&) override {}

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnDeactivate() override;

private:
    float _moveDelay = 0.0f;
    float _moveDuration = 0.0f;
    Engine::Ease _moveEase = Engine::Ease::Linear;
    float _moveDistance = 0.0f;
    Engine::TweenHandle _tween;
};

} // namespace Game
