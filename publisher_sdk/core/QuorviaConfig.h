#pragma once
// The SDK's packaged configuration asset, "QuorviaSdk/Quorvia.QuorviaConfig": the event-log token,
// the free-ads switch, the ad-mediation unit ids and the attribution token. Fields are listed in
// their declared order; the unused ids of other ad networks and platforms are kept so that the
// asset's files read the same. Secrets (the mediation key) ship empty and are filled by deployment.
#include <string>

#include "engine/content/Asset.h"

namespace Quorvia {

class QuorviaConfig final : public Engine::Asset {
    ENGINE_OBJECT_TYPE(QuorviaConfig, "Quorvia.QuorviaConfig", Engine::Asset)
public:
    static constexpr const char* s_resourcesFolder = "QuorviaSdk";

    // The packaged asset, or null when the content has none; while null every call tries the load
    // again.
    static const QuorviaConfig* CONFIG();
    // CONFIG(), or a default-made configuration while the asset is missing (logged as an error once
    // per process), for readers that need values either way.
    static const QuorviaConfig& ConfigOrDefaults();
    // Does nothing; kept as the asset's start-up entry point.
    static void Init() {}
    // "QuorviaSdk/Quorvia.QuorviaConfig".
    static std::string ResourcePath();

    // The event-log server token sent in every request path.
    const std::string& AppToken() const { return _appToken; }
    // When true, interstitial, rewarded and rectangle requests succeed without showing anything.
    bool FreeAds() const { return _freeAds; }
    // The ad-mediation SDK key of the asset (the SDK itself is keyed from its own settings).
    const std::string& MaxSdkKey() const { return _maxSdkKey; }
    // Ad-mediation unit ids of this platform; empty means the format is not set up.
    const std::string& MaxBanner() const { return _maxBanner; }
    const std::string& MaxInterstitial() const { return _maxInterstitial; }
    const std::string& MaxRewarded() const { return _maxRewarded; }
    const std::string& MaxMREC() const { return _maxMREC; }
    const std::string& MaxAppOpen() const { return _maxAppOpen; }
    // The attribution service's app token; attribution does not start while it is empty.
    const std::string& AttributionAppToken() const { return _attributionAppToken; }

    // For configurations made in code (tests, tools).
    void SetAppToken(std::string value) { _appToken = std::move(value); }
    void SetFreeAds(bool value) { _freeAds = value; }
    void SetAttributionAppToken(std::string value) { _attributionAppToken = std::move(value); }

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    std::string _appToken = "test";
    bool _freeAds = false;
    std::string _bannerId;
    std::string _collapsibleBannerId;
    std::string _interstitialId;
    std::string _nativeId;
    std::string _rewardedId;
    std::string _appOpenId;
    std::string _bannerIdIos;
    std::string _collapsibleBannerIdIos;
    std::string _interstitialIdIos;
    std::string _nativeIdIos;
    std::string _rewardedIdIos;
    std::string _appOpenIdIos;
    bool _testAdsOnDevelopmentBuilds = false;
    std::string _maxSdkKey;
    std::string _maxBanner;
    std::string _maxInterstitial;
    std::string _maxRewarded;
    std::string _maxMREC;
    std::string _maxAppOpen;
    std::string _maxBannerIos;
    std::string _maxInterstitialIos;
    std::string _maxRewardedIos;
    std::string _maxMRECIos;
    std::string _maxAppOpenIos;
    std::string _maxBannerBottom;
    std::string _maxBannerBottomIos;
    std::string _thirdNetworkKey;
    std::string _thirdNetworkRewardedId;
    std::string _attributionAppToken;
};

} // namespace Quorvia
