/*
 * Entry draws the duration, fixes the aim and puts a random item in the hand; each frame turns
 * toward that aim and counts down, and leaving empties the hand. The aim is computed once, so the
 * bot does not follow a teacher who moves during the stay.
 */
#include "game/bot/BotStateHoldItem.h"

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/random/Random.h"
#include "framework/extensions/ExtensionsVector.h"
#include "game/bot/Bot.h"
#include "game/bot/BotConfig.h"
#include "game/bot/BotStateIdle.h"
#include "game/character/CharacterAnimator.h"
#include "game/character/CharacterItemContainer.h"

namespace Game {

void BotStateHoldItem::OnStart() {
    _duration = VxFramework::ExtensionsVector2::RandomWithin(GetBot().Config().HoldItemDurationRange());
    if (const std::optional<Engine::Vector3> teacher = TeacherPosition()) {
        const float angle = Engine::Random::Range(-AimSpreadDegrees, AimSpreadDegrees);
        // Only the heading matters, as RotateTo drops the height: a draw of 20 aims 20 degrees to
        // one side of the teacher.
        _direction = Engine::Quat::AngleAxis(angle, Engine::Vec::Up) * (*teacher - Position());
    } else {
        // A teacher loaded asynchronously may not exist yet: hold the item up where the bot faces.
        _direction = _idle.DirectionDefault();
    }
    ItemConfig* config = RandomItemForBot();
    // The hold animation below plays even when no item could be prepared.
    if (CharacterItemContainer* container = ItemContainer(); container != nullptr && config != nullptr) {
        container->PrepareItem(config);
    }
    if (CharacterAnimator* animator = Animator()) {
        animator->PlayItemHold();
    }
}

void BotStateHoldItem::OnUpdate() {
    RotateTo(_direction);
    _duration -= Delta();
    if (_duration <= 0.0f) {
        GetBot().ExitCurrentState();
    }
}

void BotStateHoldItem::OnStop() {
    // Runs at each exit, so a hold that is cut short also empties the hand.
    if (CharacterItemContainer* container = ItemContainer()) {
        container->ClearItem();
    }
}

} // namespace Game
