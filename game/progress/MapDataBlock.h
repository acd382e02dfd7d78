#pragma once
// The persisted progress of every map, keyed by map index (the position in the map catalogue), and
// the index of the current map. Records are made on first ask and kept, so asking never fails.
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/data/DataBlock.h"
#include "framework/data/OrderedDictionary.h"
#include "game/progress/MapData.h"

namespace Game {

class MapDataBlock : public VxFramework::DataBlock<MapDataBlock> {
public:
    static constexpr const char* FullTypeName = "Game.MapDataBlock";
    using Dictionary = VxFramework::OrderedDictionary<std::int32_t, std::shared_ptr<MapData>>;

    // The current map's index; 0 in a new block. Not bound to the catalogue: readers wrap it.
    static std::int32_t Index();
    static void SetIndex(std::int32_t index);
    // The record of the map index, a negative index meaning the current map (Index); a missing
    // record is added as {locked, 0, +infinity, 0}. The reference stays valid for the block's life.
    static MapData& Get(std::int32_t index);
    // Every record, in the order first added.
    const Dictionary& Datas() const { return *_datas; }

    // The saved member list (two members).
    template <class Archive>
    void Members(Archive& archive) {
        archive(_datas, _index);
    }

protected:
    // Makes an empty dictionary when none was loaded, a fresh record for a stored absent one, and
    // unlocks map 0 whatever the file says.
    void Init() override;

private:
    std::optional<Dictionary> _datas;
    std::int32_t _index = 0;
};

} // namespace Game
