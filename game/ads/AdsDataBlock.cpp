/*
 * Creates the switches that are still null after the base Init, leaving those already present
 * untouched.
 */
#include "game/ads/AdsDataBlock.h"

namespace Game {

void AdsDataBlock::Init() {
    DataBlock::Init();
    for (std::shared_ptr<BoolValue>* member : {&_rewardEnabled, &_interstitialEnabled, &_bannerEnabled}) {
        if (!*member) {
            *member = std::make_shared<BoolValue>(true);
        }
    }
}

} // namespace Game
