#pragma once
// Keppakep: each attack slams the ground within 2 units of a random character, at the boss's height.
// Content fields: "_bulletTemplate" (the slam).
#include "engine/core/Handle.h"
#include "game/boss_rage/BossRageAttack.h"

namespace Engine {
class TemplateAsset;
}

namespace Game {

class BossRageAttackKeppakep final : public BossRageAttack {
    ENGINE_OBJECT_TYPE(BossRageAttackKeppakep, "Game.BossRageAttackKeppakep", BossRageAttack)
public:
    // The attack animation.
    void AttackStart() override;
    // One pooled slam near a random character; nothing without characters or a template.
    void AttackExecute() override;

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::TemplateAsset> _bulletTemplate;
};

} // namespace Game
