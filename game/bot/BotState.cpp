/*
 * Helpers through which the bot's states reach the frame time, the boss, the item list and the
 * bot's companions. Companions and the boss are looked up again on each call, so a state keeps no
 * pointer to them between frames and has to check for an empty result every time.
 */
#include "game/bot/BotState.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/extensions/ExtensionsArray.h"
#include "game/boss/Boss.h"
#include "game/bot/Bot.h"
#include "game/bot/BotMovement.h"
#include "game/character/Character.h"
#include "game/item/ItemSos.h"

namespace Game {

float BotState::Delta() {
    return Engine::Time::DeltaTime();
}

std::optional<Engine::Vector3> BotState::TeacherPosition() {
    Boss* boss = Boss::Instance();
    if (boss == nullptr) {
        return std::nullopt;
    }
    return boss->TransformCached().GetPosition();
}

ItemConfig* BotState::RandomItemForBot() {
    const auto& configs = ItemSos::ConfigsForBot();
    // A random pick needs at least one entry, so an empty list is caught first and logged on each
    // call.
    if (configs.empty()) {
        Engine::Log::Error("the bots' item list (ItemSos._configsForBot) is empty");
        return nullptr;
    }
    return VxFramework::ExtensionsArray::GetRandom(configs).Get();
}

Engine::Vector3 BotState::Position() const {
    return _bot.TransformCached().GetPosition();
}

CharacterAnimator* BotState::Animator() const {
    const Character* character = _bot.Character();
    return character != nullptr ? character->Animator() : nullptr;
}

CharacterItemContainer* BotState::ItemContainer() const {
    const Character* character = _bot.Character();
    return character != nullptr ? character->ItemContainer() : nullptr;
}

bool BotState::RotateTo(const Engine::Vector3& direction) const {
    BotMovement* movement = _bot.Movement();
    // Answering true without a movement component keeps a state that waits for the turn from
    // waiting forever.
    return movement == nullptr || movement->RotateTo(direction);
}

} // namespace Game
