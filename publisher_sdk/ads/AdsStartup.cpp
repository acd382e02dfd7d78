/*
 * Registers InitAds as the Ads step, leaving the SDK's start-up sequence to run it.
 */
#include "publisher_sdk/ads/AdsStartup.h"

#include "publisher_sdk/ads/QuorviaAdsSdk.h"
#include "publisher_sdk/core/QuorviaSdk.h"

namespace Quorvia {

void InstallAdsStartup() {
    QuorviaSdk::SetStartupStep(SdkStartupStep::Ads, &QuorviaAdsSdk::InitAds);
}

} // namespace Quorvia
