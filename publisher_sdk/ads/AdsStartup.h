#pragma once
// Installs the advertisement start-up into the SDK's start-up sequence.
namespace Quorvia {

// Sets the Ads start-up step to QuorviaAdsSdk::InitAds; calling it again changes nothing.
void InstallAdsStartup();

} // namespace Quorvia
