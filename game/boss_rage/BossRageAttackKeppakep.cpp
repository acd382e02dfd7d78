/*
 * Plays the attack animation on entry and, at the attack time, takes a slam from the shared pool
 * and places it near a randomly chosen character. The character is picked at that moment, so the
 * animation does not reveal the target.
 */
#include "game/boss_rage/BossRageAttackKeppakep.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/random/Random.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/boss_rage/BossRage.h"
#include "game/boss_rage/BossRageAnimator.h"
#include "game/boss_rage/BossRageTargets.h"
#include "game/character/Character.h"

namespace Game {

namespace {

// Scene units around the character within which the slam lands.
constexpr float s_spread = 2.0f;

} // namespace

void BossRageAttackKeppakep::AttackStart() {
    if (Game::BossRage* boss = BossRage(); boss != nullptr && boss->Animator() != nullptr) {
        boss->Animator()->Attack();
    }
}

void BossRageAttackKeppakep::AttackExecute() {
    Character* target = BossRageTargets::RandomCharacter();
    if (target == nullptr || !_bulletTemplate) {
        return;
    }
    const Engine::Vector3 around = target->TransformCached().GetPosition();
    // The offset's y is dropped below, so the flat distance stays within 2 units: a character at x
    // 5 with an offset of -1.2 gives a slam at x 3.8. Flattening a sphere also makes landings near
    // the character more likely.
    const Engine::Vector3 offset = Engine::Random::InsideUnitSphere() * s_spread;
    const float height = GetTransform().GetPosition().y;
    Engine::SceneObject& slam = VxFramework::PoolTemplateShared::Get(_bulletTemplate);
    slam.GetTransform().SetPosition(Engine::Vector3(around.x + offset.x, height, around.z + offset.z));
}

void BossRageAttackKeppakep::VisitFields(Engine::FieldVisitor& visitor) {
    BossRageAttack::VisitFields(visitor);
    VisitField(visitor, "_bulletTemplate", _bulletTemplate);
}

} // namespace Game
