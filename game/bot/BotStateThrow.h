#pragma once
// The two throwing states, UseItem (an item of the bots' list at the teacher) and Basketball (the
// contest's ball at the hoop). Both: prepare the item and raise it; turn toward the target until
// UseItemDelay has passed since entry; then wait until the hand can use the item (preparing again
// while the hand is empty, since it refuses during the use window of an earlier throw), throw it,
// and end once UseItemDuration has passed since entry (at the earliest the frame after the throw).
// Throw directions are tilted about the world X axis, a positive angle turning +Z toward -Y.
// Without a target (no teacher, no contest) the state puts the item away and ends before throwing.
#include <optional>

#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "game/bot/BotState.h"

namespace Game {

class IBotBasketballTarget;

class BotStateThrow : public BotState {
public:
    enum class State {
        Idle = 0,
        UsingItem = 1,
        End = 2,
    };

    using BotState::BotState;

    void OnStart() override;
    void OnUpdate() override;

    // The sub-state of the running entry.
    State Phase() const { return _state; }
    // Seconds since this entry.
    float Time() const { return _time; }

protected:
    // The item to prepare at entry; null when there is none.
    virtual ItemConfig* ItemToPrepare() = 0;
    // Called at entry, before the item is prepared.
    virtual void FindTarget() {}
    // The world position to turn toward; none when the target is gone.
    virtual std::optional<Engine::Vector3> TurnTarget() const = 0;
    // The direction to throw in, drawn at the throw; none when the target is gone.
    virtual std::optional<Engine::Vector3> ThrowDirection() const = 0;
    // The bot's item leaves nothing in the hand.
    void ClearItem() const;

private:
    State _state = State::Idle;
    float _time = 0.0f;
    Engine::Handle<ItemConfig> _item;
};

class BotStateUseItem final : public BotStateThrow {
public:
    // Degrees the throw toward the teacher is tilted about the world X axis.
    static constexpr float ThrowTiltDegrees = 10.0f;

    using BotStateThrow::BotStateThrow;

protected:
    ItemConfig* ItemToPrepare() override;
    std::optional<Engine::Vector3> TurnTarget() const override;
    std::optional<Engine::Vector3> ThrowDirection() const override;
};

class BotStateBasketball final : public BotStateThrow {
public:
    // Range (degrees) of the tilt about the world X axis, drawn at each throw.
    static constexpr float ThrowTiltMinDegrees = 10.0f;
    static constexpr float ThrowTiltMaxDegrees = 50.0f;

    using BotStateThrow::BotStateThrow;

protected:
    ItemConfig* ItemToPrepare() override;
    void FindTarget() override;
    std::optional<Engine::Vector3> TurnTarget() const override;
    std::optional<Engine::Vector3> ThrowDirection() const override;

private:
    Engine::Handle<IBotBasketballTarget> _target;
};

} // namespace Game

ENGINE_ENUM(Game::BotStateThrow::State, "State", "Game.BotStateThrow.State",
            {{"Idle", 0}, {"UsingItem", 1}, {"End", 2}})
