#pragma once
// Idle: stands for a random while (IdleDurationRange), turning back toward the heading the bot had
// when its machine was built; plays one of the two idle animations, each with even odds.
#include "engine/math/Vector.h"
#include "game/bot/BotState.h"

namespace Game {

class BotStateIdle final : public BotState {
public:
    using BotState::BotState;

    // Remembers the bot's forward direction.
    void Init() override;
    void OnStart() override;
    void OnUpdate() override;

    // The bot's forward direction when its machine was built.
    const Engine::Vector3& DirectionDefault() const { return _directionDefault; }
    // Seconds left of this stay.
    float IdleDuration() const { return _idleDuration; }

private:
    float _idleDuration = 0.0f;
    Engine::Vector3 _directionDefault{0.0f, 0.0f, 1.0f};
};

} // namespace Game
