#pragma once
// HoldItem: holds a random item of the bots' list up toward the teacher (give or take 20 degrees
// about the vertical) for a random while (HoldItemDurationRange), then puts it away. Without a
// teacher in the scene the bot holds it toward the heading it started with.
#include "engine/math/Vector.h"
#include "game/bot/BotState.h"

namespace Game {

class BotStateIdle;

class BotStateHoldItem final : public BotState {
public:
    // The idle state supplies the start heading; both belong to bot.
    BotStateHoldItem(Bot& bot, const BotStateIdle& idle) : BotState(bot), _idle(idle) {}

    // Largest turn (degrees, either way) of the aim away from the teacher.
    static constexpr float AimSpreadDegrees = 20.0f;

    void OnStart() override;
    void OnUpdate() override;
    // Gives the held item back.
    void OnStop() override;

    // The heading the bot turns to during this stay.
    const Engine::Vector3& Direction() const { return _direction; }

private:
    const BotStateIdle& _idle;
    float _duration = 0.0f;
    Engine::Vector3 _direction{0.0f, 0.0f, 1.0f};
};

} // namespace Game
