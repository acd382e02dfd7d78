/*
 * Exposes a price's two fields to a visitor under lower-case keys.
 */
#include "game/item/Price.h"

#include "engine/content/FieldVisitor.h"

namespace Game {

void Price::VisitFields(Engine::FieldVisitor& visitor) {
    VisitField(visitor, "type", Type);
    VisitField(visitor, "count", Count);
}

} // namespace Game
