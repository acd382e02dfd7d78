/*
 * Compares and subtracts on the balance PriceDataBlock shares for the type; Free takes the same
 * path, so with a count of 0 it passes on an empty balance.
 */
#include "game/price/Price.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "game/price/PriceDataBlock.h"

namespace Game {

bool Price::IsAffordable() const {
    // An exact match is enough.
    return PriceDataBlock::Get(_type)->GetValue() >= _count;
}

bool Price::Purchase() const {
    if (!IsAffordable()) {
        return false;
    }
    const std::shared_ptr<VxFramework::DataValue<int>> balance = PriceDataBlock::Get(_type);
    balance->SetValue(balance->GetValue() - _count);
    return true;
}

void Price::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::VisitField(visitor, "type", _type);
    Engine::VisitField(visitor, "count", _count);
}

} // namespace Game
