/*
 * Maps the settings of one map to their content keys, and holds the constructor and destructor
 * that the header only declares.
 */
#include "game/level/MapConfig.h"

#include "engine/content/FieldVisitor.h"
#include "engine/ui/Sprite.h"

namespace Game {

// Defined here, where Sprite is a complete type, because the header only forward-declares it for
// its handles.
MapConfig::MapConfig() = default;
MapConfig::~MapConfig() = default;

void MapConfig::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::VisitField(visitor, "_title", _title);
    Engine::VisitField(visitor, "_mapThumbnail", _mapThumbnail);
    Engine::VisitField(visitor, "_mapFrame", _mapFrame);
    Engine::VisitField(visitor, "_mapTitle", _mapTitle);
    Engine::VisitField(visitor, "_mapTemplate", _mapTemplate);
    Engine::VisitField(visitor, "_mapPhase2Template", _mapPhase2Template);
    Engine::VisitField(visitor, "_bossIcon", _bossIcon);
    Engine::VisitField(visitor, "_bossTemplate", _bossTemplate);
    Engine::VisitField(visitor, "_bossRageTemplate", _bossRageTemplate);
    Engine::VisitField(visitor, "_bgmPhase1", _bgmPhase1);
    // The member starts at 15 seconds, which stands if the visitor leaves it untouched.
    Engine::VisitField(visitor, "_botUseItemInterval", _botUseItemInterval);
}

} // namespace Game
