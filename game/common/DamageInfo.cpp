/*
 * Copies and visits the three designer fields of a hit, keeping the owner out of both.
 */
#include "game/common/DamageInfo.h"

#include "engine/content/FieldVisitor.h"

namespace Game {

DamageInfo::DamageInfo(const DamageInfo& other)
    : Type(other.Type), Count(other.Count), StunDuration(other.StunDuration) {}

DamageInfo& DamageInfo::operator=(const DamageInfo& other) {
    Type = other.Type;
    Count = other.Count;
    StunDuration = other.StunDuration;
    // Cleared, not kept, to match the copy constructor; even assigning a record to itself drops
    // its owner.
    Owner = nullptr;
    return *this;
}

void DamageInfo::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::VisitField(visitor, "type", Type);
    Engine::VisitField(visitor, "count", Count);
    Engine::VisitField(visitor, "stunDuration", StunDuration);
}

} // namespace Game
