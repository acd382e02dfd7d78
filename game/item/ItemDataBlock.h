#pragma once
// The persisted stock of every item, keyed by the item configuration's name (configurations with
// one name share one record). Records are shared, so a configuration may keep the one it fetched.
#include <memory>
#include <optional>
#include <string>

#include "framework/data/DataBlock.h"
#include "framework/data/OrderedDictionary.h"
#include "game/item/ItemData.h"

namespace Game {

class ItemDataBlock : public VxFramework::DataBlock<ItemDataBlock> {
public:
    static constexpr const char* FullTypeName = "Game.ItemDataBlock";
    using Dictionary = VxFramework::OrderedDictionary<std::string, std::shared_ptr<ItemData>>;

    // The record of the name, added with Count 0 when missing; never null.
    static std::shared_ptr<ItemData> Get(const std::string& key);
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
