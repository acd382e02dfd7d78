#pragma once
// The persisted state of every achievement, keyed by the achievement asset's name, saved in
// "Game.AchievementDataBlock". Records are made on first ask and kept, so asking never fails;
// renaming an asset therefore starts its achievement afresh.
#include <memory>
#include <optional>
#include <string>

#include "framework/data/DataBlock.h"
#include "framework/data/OrderedDictionary.h"
#include "game/achievement/AchievementData.h"

namespace Game {

class AchievementDataBlock : public VxFramework::DataBlock<AchievementDataBlock> {
public:
    static constexpr const char* FullTypeName = "Game.AchievementDataBlock";
    using Dictionary = VxFramework::OrderedDictionary<std::string, std::shared_ptr<AchievementData>>;

    // The record of the key, added as {unclaimed, 0, not completed} when missing. The reference stays
    // valid for the block's life.
    static AchievementData& Get(const std::string& key);
    // Every record, in the order first added.
    const Dictionary& Datas() const { return *_datas; }

    // The saved member list (one member).
    template <class Archive>
    void Members(Archive& archive) {
        archive(_datas);
    }

protected:
    // Makes an empty dictionary when none was loaded and a fresh record for a stored absent one.
    void Init() override;

private:
    std::optional<Dictionary> _datas;
};

} // namespace Game
