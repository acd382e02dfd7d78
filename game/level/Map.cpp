/*
 * Passes a map's markers and its box to the content visitor, after the fields of the singleton
 * base.
 */
#include "game/level/Map.h"

#include "engine/content/FieldVisitor.h"

namespace Game {

void Map::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptSingleton::VisitFields(visitor);
    Engine::VisitField(visitor, "_teachPoint", _teachPoint);
    Engine::VisitField(visitor, "_patrolPoints", _patrolPoints);
    Engine::VisitField(visitor, "_cutsceneBossPoint", _cutsceneBossPoint);
    Engine::VisitField(visitor, "_cutsceneCharacterPoint", _cutsceneCharacterPoint);
    // EndObject runs only after a successful BeginObject, which keeps the calls paired; otherwise
    // the bounds keep their values.
    if (visitor.BeginObject("_bounds")) {
        Engine::VisitField(visitor, "center", _bounds.Center);
        Engine::VisitField(visitor, "extents", _bounds.Extents);
        visitor.EndObject();
    }
}

} // namespace Game
