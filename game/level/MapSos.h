#pragma once
// The map catalogue: a map's position in it is its index everywhere (progress records, analytics,
// the map list). Only the first PlayableCount maps can be started.
#include <vector>

#include "engine/core/Handle.h"
#include "framework/core/ConfigAssetSingleton.h"
#include "game/level/MapConfig.h"

namespace Game {

class MapSos final : public VxFramework::ConfigAssetSingleton<MapSos> {
    ENGINE_OBJECT_TYPE(MapSos, "Game.MapSos", VxFramework::ConfigAssetSingleton<MapSos>)
public:
    // The catalogue in index order; empty when the catalogue is missing (logged).
    static const std::vector<Engine::Handle<MapConfig>>& Configs();
    // How many maps, from index 0, may be shown unlocked and started; 0 when the catalogue is missing.
    static int PlayableCount();
    // The entry at the stored current map index (MapDataBlock::Index) wrapped into the catalogue: an
    // index past the end wraps to the start, a negative one counts back from the end. Null when that
    // entry failed to load; throws std::out_of_range for an empty or missing catalogue.
    static MapConfig* ConfigCurrent();

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    std::vector<Engine::Handle<MapConfig>> _configs;
    int _playableCount = 2;
};

} // namespace Game
