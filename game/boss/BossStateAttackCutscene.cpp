#include "game/boss/BossStateAttackCutscene.h"

#include "engine/core/Transform.h"
#include "game/character/Character.h"

namespace Game {

void BossStateAttackCutscene::SetTarget(Character& bot) {
    _target = &bot;
    const Engine::Transform& transform = bot.TransformCached();
    _targetOriginPosition = transform.GetPosition();
    _targetOriginRotation = transform.GetRotation();
}

} // namespace Game
