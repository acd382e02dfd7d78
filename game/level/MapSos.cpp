/*
 * Gives static access to the singleton's map list and playable count, with an empty list and 0 as
 * fallbacks, and looks up the current map by the index MapDataBlock holds.
 */
#include "game/level/MapSos.h"

#include "engine/content/FieldVisitor.h"
#include "framework/extensions/ExtensionsArray.h"
#include "game/progress/MapDataBlock.h"

namespace Game {

namespace {
// Configs returns a reference, so its fallback must be a list that outlives the call.
const std::vector<Engine::Handle<MapConfig>> s_none;
}

const std::vector<Engine::Handle<MapConfig>>& MapSos::Configs() {
    const MapSos* sos = Instance();
    return sos != nullptr ? sos->_configs : s_none;
}

int MapSos::PlayableCount() {
    const MapSos* sos = Instance();
    return sos != nullptr ? sos->_playableCount : 0;
}

MapConfig* MapSos::ConfigCurrent() {
    return VxFramework::ExtensionsArray::GetLoop(Configs(), MapDataBlock::Index()).Get();
}

void MapSos::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::VisitField(visitor, "_configs", _configs);
    Engine::VisitField(visitor, "_playableCount", _playableCount);
}

} // namespace Game
