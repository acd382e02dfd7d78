/*
 * Adds the coin reward to the base record's copying and visiting, and leaves the item out of both.
 */
#include "game/common/DamageInfoItem.h"

#include "engine/content/FieldVisitor.h"

namespace Game {

DamageInfoItem::DamageInfoItem(const DamageInfoItem& other)
    : DamageInfo(other), CoinReward(other.CoinReward) {}

DamageInfoItem& DamageInfoItem::operator=(const DamageInfoItem& other) {
    // Takes the shared fields and clears Owner, leaving only this class's own members below.
    DamageInfo::operator=(other);
    CoinReward = other.CoinReward;
    Item = nullptr;
    return *this;
}

void DamageInfoItem::VisitFields(Engine::FieldVisitor& visitor) {
    DamageInfo::VisitFields(visitor);
    Engine::VisitField(visitor, "coinReward", CoinReward);
}

} // namespace Game
