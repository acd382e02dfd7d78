#pragma once
// What something costs the player: nothing, a number of coins, or watching an advertisement. A
// designer-set value inside item configurations; content fields "type" (PriceType) and "count".
#include "game/price/PriceType.h"

namespace Engine {
class FieldVisitor;
}

namespace Game {

class Price {
public:
    Price() = default;
    // A price of count units of the type's balance.
    Price(PriceType type, int count) : _type(type), _count(count) {}

    // How it is paid for.
    PriceType Type() const { return _type; }
    // The amount taken from the balance of Type().
    int Count() const { return _count; }
    // True when Type() is Free.
    bool IsFree() const { return _type == PriceType::Free; }

    // True when the balance of Type() holds at least Count().
    bool IsAffordable() const;
    // Takes Count() from the balance of Type() and returns true when affordable; otherwise changes
    // nothing and returns false, so no balance goes below zero here.
    bool Purchase() const;

    void VisitFields(Engine::FieldVisitor& visitor);

private:
    PriceType _type = PriceType::Free;
    int _count = 0;
};

} // namespace Game
