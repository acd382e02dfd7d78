/*
 * Names the content fields through which a catalogue entry's title and view reference are visited.
 */
#include "game/minigame/MiniGameConfig.h"

#include "engine/content/FieldVisitor.h"

namespace Game {

void MiniGameConfig::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::VisitField(visitor, "_title", _title);
    Engine::VisitField(visitor, "_view", _view);
}

} // namespace Game
