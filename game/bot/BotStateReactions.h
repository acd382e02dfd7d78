#pragma once
// The bot's timed reactions and its still states: Laugh (LaughDuration, with the laugh sound), Hit
// (HitDuration), Stun (StunDuration; stops walking and shows the stun effect while it lasts), Panic
// (runs to random points of the map's bounds, a new one on arrival or every
// PanicChangeDestinationInterval; never ends by itself) and Cutscene (does nothing until commanded
// out). Timers count up from each entry in game time.
#include "game/bot/BotState.h"

namespace Game {

class BotStateLaugh final : public BotState {
public:
    using BotState::BotState;
    void OnStart() override;
    void OnUpdate() override;
    // Seconds since this entry.
    float Time() const { return _time; }

private:
    float _time = 0.0f;
};

class BotStateHit final : public BotState {
public:
    using BotState::BotState;
    void OnStart() override;
    void OnUpdate() override;

private:
    float _time = 0.0f;
};

class BotStateStun final : public BotState {
public:
    using BotState::BotState;
    void OnStart() override;
    void OnUpdate() override;
    // Hides the stun effect, however the stun ends.
    void OnStop() override;

private:
    float _time = 0.0f;
};

class BotStatePanic final : public BotState {
public:
    using BotState::BotState;
    void OnStart() override;
    void OnUpdate() override;

private:
    // A random point of the map's bounds (x, y, z drawn in that order) to run to; nothing without a
    // map.
    void RunToNewPoint() const;

    float _time = 0.0f;
};

class BotStateCutscene final : public BotState {
public:
    using BotState::BotState;
};

} // namespace Game
