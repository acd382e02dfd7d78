/*
 * Runs a bot's throw as a per-frame state machine shared by two variants, which differ in the
 * item, the point to face and the throw direction. OnStart resets the machine, resolves the target
 * and tries to fill the hand; OnUpdate then moves from Idle through UsingItem to End. One clock,
 * _time, runs from entry through all three states, while the hand slot decides when the throw can
 * happen.
 */
#include "game/bot/BotStateThrow.h"

#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/random/Random.h"
#include "game/bot/Bot.h"
#include "game/bot/BotConfig.h"
#include "game/bot/IBotBasketballTarget.h"
#include "game/character/CharacterAnimator.h"
#include "game/character/CharacterItemContainer.h"
#include "game/item/ItemConfig.h"
#include "game/item/ItemSos.h"

namespace Game {

namespace {

// A rotation keeps the vector's length, so the result still carries the distance to the target.
// The axis belongs to the world, not to the bot: at 10 degrees (0, 0, 1) becomes about (0, -0.17,
// 0.98), (0, 0, -1) becomes about (0, 0.17, -0.98), and a direction along X is unchanged.
Engine::Vector3 TiltAboutWorldX(float degrees, const Engine::Vector3& direction) {
    return Engine::Quat::AngleAxis(degrees, Engine::Vec::Right) * direction;
}

} // namespace

void BotStateThrow::OnStart() {
    _state = State::Idle;
    _time = 0.0f;
    FindTarget();
    _item = ItemToPrepare();
    // The hand may refuse here, for example during an earlier use window, so _item is kept and
    // UsingItem tries the same one again.
    if (CharacterItemContainer* container = ItemContainer(); container != nullptr && _item) {
        container->PrepareItem(_item.Get());
    }
    if (CharacterAnimator* animator = Animator()) {
        animator->PlayItemHold();
    }
}

void BotStateThrow::OnUpdate() {
    _time += Delta();
    const BotConfig& config = GetBot().Config();
    // Guards the dereferences below: in both variants TurnTarget and ThrowDirection are empty
    // under the same condition, so passing here covers the throw too. End is exempt because the
    // item has already left the hand.
    if (_state != State::End && !TurnTarget()) {
        ClearItem();
        GetBot().ExitCurrentState();
        return;
    }
    switch (_state) {
    case State::Idle:
        RotateTo(*TurnTarget() - Position());
        if (_time >= config.UseItemDelay()) {
            _state = State::UsingItem;
        }
        return;
    case State::UsingItem: {
        CharacterItemContainer* container = ItemContainer();
        if (container == nullptr) {
            return;
        }
        if (container->CurrentItem() == nullptr) {
            if (_item) {
                container->PrepareItem(_item.Get());
            }
            return;
        }
        if (!container->CanUseItem()) {
            return;
        }
        container->UseCurrentItem(*ThrowDirection());
        if (CharacterAnimator* animator = Animator()) {
            animator->PlayItemUse();
        }
        _state = State::End;
        return;
    }
    case State::End:
        if (_time >= config.UseItemDuration()) {
            GetBot().ExitCurrentState();
        }
        return;
    }
}

void BotStateThrow::ClearItem() const {
    if (CharacterItemContainer* container = ItemContainer()) {
        container->ClearItem();
    }
}

ItemConfig* BotStateUseItem::ItemToPrepare() {
    return RandomItemForBot();
}

std::optional<Engine::Vector3> BotStateUseItem::TurnTarget() const {
    return TeacherPosition();
}

std::optional<Engine::Vector3> BotStateUseItem::ThrowDirection() const {
    const std::optional<Engine::Vector3> teacher = TeacherPosition();
    if (!teacher) {
        return std::nullopt;
    }
    return TiltAboutWorldX(ThrowTiltDegrees, *teacher - Position());
}

ItemConfig* BotStateBasketball::ItemToPrepare() {
    return ItemSos::ConfigBasketball();
}

void BotStateBasketball::FindTarget() {
    Engine::World* world = Engine::World::CurrentOrNull();
    _target = world != nullptr ? world->FindFirstObjectByType<IBotBasketballTarget>() : nullptr;
}

std::optional<Engine::Vector3> BotStateBasketball::TurnTarget() const {
    const IBotBasketballTarget* target = _target.Get();
    if (target == nullptr) {
        return std::nullopt;
    }
    return target->BasketballPosition();
}

std::optional<Engine::Vector3> BotStateBasketball::ThrowDirection() const {
    const IBotBasketballTarget* target = _target.Get();
    if (target == nullptr) {
        return std::nullopt;
    }
    // Each call draws a new angle, so one throw must ask for its direction once.
    const float tilt = Engine::Random::Range(ThrowTiltMinDegrees, ThrowTiltMaxDegrees);
    return TiltAboutWorldX(tilt, target->BasketballCenter() - Position());
}

} // namespace Game
