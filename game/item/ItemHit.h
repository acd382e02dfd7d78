#pragma once
// Delivers a hit to whatever the hit collider belongs to: the IDamageable on its object or its
// nearest ancestor that has one.
namespace Engine {
class Collider;
} // namespace Engine

namespace Game {

class DamageInfo;
class IDamageable;

class ItemHit {
public:
    // The IDamageable on the collider's object or its nearest ancestor; null for none or a null collider.
    static IDamageable* FindDamageable(const Engine::Collider* collider);
    // Calls TakeDamage(&info) on FindDamageable(collider); true when one was found.
    static bool Damage(const Engine::Collider* collider, const DamageInfo& info);
};

} // namespace Game
