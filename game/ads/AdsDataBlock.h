#pragma once
// The persisted advertisement switches, saved in "Game.AdsDataBlock": rewarded, interstitial and
// banner advertisements allowed (each default true). The game never changes them; a stored file may
// hold false. Only the interstitial and banner switches are consulted.
#include <memory>

#include "framework/data/DataBlock.h"
#include "framework/data/DataValue.h"

namespace Game {

class AdsDataBlock : public VxFramework::DataBlock<AdsDataBlock> {
public:
    static constexpr const char* FullTypeName = "Game.AdsDataBlock";
    using BoolValue = VxFramework::DataValue<bool>;

    // Rewarded advertisements allowed; never null.
    static const std::shared_ptr<BoolValue>& RewardEnabled() { return Instance()._rewardEnabled; }
    // Interstitials allowed; never null.
    static const std::shared_ptr<BoolValue>& InterstitialEnabled() { return Instance()._interstitialEnabled; }
    // The banner allowed; never null. Banners listen to its changes.
    static const std::shared_ptr<BoolValue>& BannerEnabled() { return Instance()._bannerEnabled; }

    // The saved member list (three members, in this order).
    template <class Archive>
    void Members(Archive& archive) {
        archive(_rewardEnabled, _interstitialEnabled, _bannerEnabled);
    }

protected:
    // Gives every member the file left absent its default (true).
    void Init() override;

private:
    std::shared_ptr<BoolValue> _rewardEnabled;
    std::shared_ptr<BoolValue> _interstitialEnabled;
    std::shared_ptr<BoolValue> _bannerEnabled;
};

} // namespace Game
