#pragma once
// Whatever a hit can hurt. Hitters look for it on the hit collider's object and its parents.

namespace Game {

class DamageInfo;

class IDamageable {
public:
    virtual ~IDamageable() = default;
    // Applies one hit. info is null for hits without data (attacks, music notes, a lost contest);
    // items pass their DamageInfoItem. The record belongs to the caller and is not kept.
    virtual void TakeDamage(const DamageInfo* info) = 0;
};

} // namespace Game
