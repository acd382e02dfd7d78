/*
 * Counts down a duration drawn afresh at each entry while turning the bot back to the heading
 * stored by Init. Init has to run before the first entry, and the hold-item state falls back on
 * the same heading.
 */
#include "game/bot/BotStateIdle.h"

#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "framework/extensions/ExtensionsVector.h"
#include "game/bot/Bot.h"
#include "game/bot/BotConfig.h"
#include "game/character/CharacterAnimator.h"

namespace Game {

void BotStateIdle::Init() {
    _directionDefault = GetBot().TransformCached().Forward();
}

void BotStateIdle::OnStart() {
    _idleDuration = VxFramework::ExtensionsVector2::RandomWithin(GetBot().Config().IdleDurationRange());
    const bool first = Engine::Random::Value() > 0.5f;
    if (CharacterAnimator* animator = Animator()) {
        if (first) {
            animator->PlayIdle01();
        } else {
            animator->PlayIdle02();
        }
    }
}

void BotStateIdle::OnUpdate() {
    _idleDuration -= Delta();
    RotateTo(_directionDefault);
    // The frame that uses up the time still turns the bot before the state ends.
    if (_idleDuration <= 0.0f) {
        GetBot().ExitCurrentState();
    }
}

} // namespace Game
