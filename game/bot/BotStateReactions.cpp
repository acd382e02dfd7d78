/*
 * The timed reactions clear a counter on entry, start their animation and ask the bot to leave
 * once the configured seconds have passed; panic uses its counter to change destination instead.
 * The state objects are reused, so without the reset in OnStart a second stay would begin with the
 * old time and end too early.
 */
#include "game/bot/BotStateReactions.h"

#include "framework/extensions/ExtensionsBounds.h"
#include "game/bot/Bot.h"
#include "game/bot/BotConfig.h"
#include "game/bot/BotMovement.h"
#include "game/character/Character.h"
#include "game/character/CharacterAnimator.h"
#include "game/character/CharacterSfx.h"
#include "game/character/CharacterVfx.h"
#include "game/level/Map.h"

namespace Game {

namespace {

CharacterVfx* VfxOf(const Bot& bot) {
    const Character* character = bot.Character();
    return character != nullptr ? character->Vfx() : nullptr;
}

} // namespace

void BotStateLaugh::OnStart() {
    _time = 0.0f;
    if (CharacterAnimator* animator = Animator()) {
        animator->PlayLaugh();
    }
    const Character* character = GetBot().Character();
    if (CharacterSfx* sfx = character != nullptr ? character->Sfx() : nullptr) {
        sfx->Laugh();
    }
}

void BotStateLaugh::OnUpdate() {
    _time += Delta();
    // A duration of 0 ends the laugh on its first update.
    if (_time >= GetBot().Config().LaughDuration()) {
        GetBot().ExitCurrentState();
    }
}

void BotStateHit::OnStart() {
    _time = 0.0f;
    if (CharacterAnimator* animator = Animator()) {
        animator->PlayHit();
    }
}

void BotStateHit::OnUpdate() {
    _time += Delta();
    // With 0.5 seconds and frames of 0.2, the reaction ends on the third update, at 0.6.
    if (_time >= GetBot().Config().HitDuration()) {
        GetBot().ExitCurrentState();
    }
}

void BotStateStun::OnStart() {
    _time = 0.0f;
    if (CharacterAnimator* animator = Animator()) {
        animator->PlayStun();
    }
    if (BotMovement* movement = GetBot().Movement()) {
        // Without this, an agent still on its way to a panic point would go on walking through the
        // stun.
        movement->Stop();
    }
    if (CharacterVfx* vfx = VfxOf(GetBot())) {
        vfx->SetStunEnabled(true);
    }
}

void BotStateStun::OnUpdate() {
    _time += Delta();
    if (_time >= GetBot().Config().StunDuration()) {
        GetBot().ExitCurrentState();
    }
}

void BotStateStun::OnStop() {
    // Done on exit and not when the timer runs out, so a stun interrupted early does not leave the
    // effect showing.
    if (CharacterVfx* vfx = VfxOf(GetBot())) {
        vfx->SetStunEnabled(false);
    }
}

void BotStatePanic::OnStart() {
    _time = 0.0f;
    if (CharacterAnimator* animator = Animator()) {
        animator->PlayRun();
    }
    RunToNewPoint();
}

void BotStatePanic::OnUpdate() {
    _time += Delta();
    const BotMovement* movement = GetBot().Movement();
    // Without a movement component this stays false, and only the interval restarts the timer.
    const bool reached = movement != nullptr && movement->IsReachedDestination();
    if (reached || _time >= GetBot().Config().PanicChangeDestinationInterval()) {
        // Arrival restarts the interval too: a point reached after 0.8 seconds still gives the
        // next one its full 1.5. The interval moves on a bot whose point cannot be reached, as an
        // incomplete path never counts as arrival.
        _time = 0.0f;
        RunToNewPoint();
    }
}

void BotStatePanic::RunToNewPoint() const {
    const Map* map = Map::Instance();
    BotMovement* movement = GetBot().Movement();
    if (map == nullptr || movement == nullptr) {
        return;
    }
    movement->MoveTo(VxFramework::ExtensionsBounds::GetRandomPointInside(map->Bounds()));
}

} // namespace Game
