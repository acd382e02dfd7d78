#pragma once
// The damage record of an item: the plain record plus the coins a player's hit on the teacher
// earns, and the run-time item that carries it. Copies take the designer fields only: an item built
// for a holder takes a fresh copy of its configuration's record and then sets Owner and Item, so the
// configuration's record is never changed.
#include "engine/core/Handle.h"
#include "game/common/DamageInfo.h"

namespace Game {

class Item;

class DamageInfoItem : public DamageInfo {
public:
    // Coins the player earns when this item hits the teacher boss.
    int CoinReward = 0;
    // The item object carrying this record; run time only, never loaded or copied.
    Engine::Handle<Game::Item> Item;

    // A record with the designer defaults, no owner and no item.
    DamageInfoItem() = default;
    // Copies Type, Count, StunDuration and CoinReward; the copy has no owner and no item.
    DamageInfoItem(const DamageInfoItem& other);
    // Same result as a copy: designer fields taken, owner and item cleared.
    DamageInfoItem& operator=(const DamageInfoItem& other);

    // The designer fields: those of DamageInfo, then "coinReward".
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

} // namespace Game
