/*
 * Turns one switch into the boss's change of look: designer events carry the look itself, and the
 * rage form adds two effects drawn from the shared template pool.
 */
#include "game/boss_rage/BossRageRenderer.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "framework/pool/PoolTemplateShared.h"

namespace Game {

void BossRageRenderer::SetTransformEnabled(bool enabled) {
    if (!enabled) {
        _eventTransformDisabled.Invoke();
        return;
    }
    _eventTransformEnabled.Invoke();
    // Read after the event, so a listener that moves the boss moves the effects too. For a boss at
    // (2, 0, 5) the explosion appears at (2, 1, 5) and the ground effect at (2, 0, 5).
    const Engine::Vector3 position = GetTransform().GetPosition();
    if (_vfxTransformExplode) {
        VxFramework::PoolTemplateShared::Get(
            _vfxTransformExplode, position + Engine::Vector3(0.0f, 1.0f, 0.0f), Engine::Quat::Identity());
    }
    if (_vfxTransformGround) {
        VxFramework::PoolTemplateShared::Get(_vfxTransformGround, position, Engine::Quat::Identity());
    }
}

void BossRageRenderer::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_eventTransformEnabled", _eventTransformEnabled);
    VisitField(visitor, "_eventTransformDisabled", _eventTransformDisabled);
    VisitField(visitor, "_vfxTransformGround", _vfxTransformGround);
    VisitField(visitor, "_vfxTransformExplode", _vfxTransformExplode);
}

} // namespace Game
