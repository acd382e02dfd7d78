/*
 * Hands each tuning value of a bot to the visitor under a fixed content name, which lets an asset
 * replace the code defaults; the names are keys into stored data, so renaming one cuts it off from
 * existing content.
 */
#include "game/bot/BotConfig.h"

#include "engine/content/FieldVisitor.h"

namespace Game {

void BotConfig::VisitFields(Engine::FieldVisitor& visitor) {
    VisitField(visitor, "_rotationSpeed", _rotationSpeed);
    VisitField(visitor, "_idleDurationRange", _idleDurationRange);
    VisitField(visitor, "_laughDuration", _laughDuration);
    VisitField(visitor, "_holdItemDurationRange", _holdItemDurationRange);
    VisitField(visitor, "_useItemDelay", _useItemDelay);
    VisitField(visitor, "_useItemDuration", _useItemDuration);
    VisitField(visitor, "_panicChangeDestinationInterval", _panicChangeDestinationInterval);
    VisitField(visitor, "_stunDuration", _stunDuration);
    VisitField(visitor, "_hitDuration", _hitDuration);
}

} // namespace Game
