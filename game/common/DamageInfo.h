#pragma once
// The record a hit carries: designer data (type, count, stun duration) set in an item's
// configuration, plus the run-time owner set when an item is built for a holder. Copies take the
// designer fields only, so a copy never points at another holder's object.
#include "engine/core/Handle.h"
#include "game/common/DamageType.h"

namespace Engine {
class FieldVisitor;
class SceneObject;
} // namespace Engine

namespace Game {

class DamageInfo {
public:
    // The reaction asked of the teacher boss.
    DamageType Type = DamageType::Normal;
    // Anger points added to the teacher boss, health taken from the rage boss.
    int Count = 0;
    // Seconds of the teacher boss's daze for DamageType::Stun.
    float StunDuration = 0.0f;
    // The object of the character holding the item; run time only, never loaded or copied.
    Engine::Handle<Engine::SceneObject> Owner;

    // A record with the designer defaults and no owner.
    DamageInfo() = default;
    // Copies Type, Count and StunDuration; the copy has no owner.
    DamageInfo(const DamageInfo& other);
    // Same result as a copy: designer fields taken, owner cleared.
    DamageInfo& operator=(const DamageInfo& other);
    // Polymorphic, so receivers can tell an item's record (DamageInfoItem) from a plain one.
    virtual ~DamageInfo() = default;

    // The designer fields: "type", "count", "stunDuration".
    virtual void VisitFields(Engine::FieldVisitor& visitor);
};

} // namespace Game
