#pragma once
// The persisted balance of every price kind, saved in "Game.PriceDataBlock". A new block holds no
// entries; a kind's balance appears, at 0, on its first use. Balances are shared, so a caller may keep
// the one it fetched and listen to its change event.
#include <memory>
#include <optional>

#include "framework/data/DataBlock.h"
#include "framework/data/DataValue.h"
#include "framework/data/OrderedDictionary.h"
#include "game/price/PriceType.h"

namespace Game {

class PriceDataBlock : public VxFramework::DataBlock<PriceDataBlock> {
public:
    static constexpr const char* FullTypeName = "Game.PriceDataBlock";
    using Dictionary =
        VxFramework::OrderedDictionary<PriceType, std::shared_ptr<VxFramework::DataValue<int>>>;

    // The balance of the kind, added with the value 0 when missing; never null.
    static std::shared_ptr<VxFramework::DataValue<int>> Get(PriceType type);
    // Every balance, in the order first added.
    const Dictionary& Datas() const { return *_datas; }

    // The saved member list (one member).
    template <class Archive>
    void Members(Archive& archive) {
        archive(_datas);
    }

protected:
    // Makes an empty dictionary when none was loaded and a zero balance for a stored absent one.
    void Init() override;

private:
    std::optional<Dictionary> _datas;
};

} // namespace Game
