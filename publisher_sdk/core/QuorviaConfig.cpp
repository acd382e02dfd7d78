/*
 * Provides the SDK's configuration asset, loaded on first use and held by a handle in per-process
 * state. CONFIG() may return null, so its callers have to test for it, while ConfigOrDefaults()
 * builds on it and puts a default object in place of a missing asset. VisitFields ties the members
 * to the names under which a visitor meets them.
 */
#include "publisher_sdk/core/QuorviaConfig.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/Resources.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessStatic.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace Quorvia {
namespace {

// Shared by both accessors: the handle of the loaded asset, and a flag that keeps the
// missing-asset error from being logged at every call.
struct ConfigState {
    Engine::Handle<QuorviaConfig> Loaded;
    bool MissingReported = false;
};

ConfigState& State() {
    return Engine::ProcessStatic<ConfigState>::Get();
}

} // namespace

const QuorviaConfig* QuorviaConfig::CONFIG() {
    ConfigState& state = State();
    // A filled handle skips the load. While it is empty each call tries again, so a failed load is
    // not remembered and an asset that becomes available later is picked up.
    if (!state.Loaded) {
        state.Loaded = Engine::Resources::Load<QuorviaConfig>(ResourcePath());
    }
    return state.Loaded.Get();
}

const QuorviaConfig& QuorviaConfig::ConfigOrDefaults() {
    if (const QuorviaConfig* config = CONFIG()) {
        return *config;
    }
    ConfigState& state = State();
    // The flag is set before logging, so repeated calls without an asset report it once for this
    // state.
    if (!state.MissingReported) {
        state.MissingReported = true;
        Engine::Log::Error("the SDK configuration asset " + ResourcePath() +
                           " is missing from the content; the SDK runs on defaults");
    }
    // Never freed: the object registry it is listed in may be gone by the time statics are destroyed.
    static const QuorviaConfig* s_defaults = new QuorviaConfig();
    // One default object is created on first need and shared by later calls, so the returned
    // reference stays usable for the rest of the process.
    return *s_defaults;
}

// The path ends in the type's full name as StaticType() reports it, so a change to that name also
// changes where the asset is looked for.
std::string QuorviaConfig::ResourcePath() {
    return Engine::Format("{0}/{1}", s_resourcesFolder, StaticType().FullName);
}

// Each string is the name the visitor gets for that member, separate from the C++ identifier:
// renaming a member alone leaves it unchanged. A new member needs its own line here, or the
// visitor is never handed it.
void QuorviaConfig::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::VisitField(visitor, "_appToken", _appToken);
    Engine::VisitField(visitor, "_freeAds", _freeAds);
    Engine::VisitField(visitor, "_bannerId", _bannerId);
    Engine::VisitField(visitor, "_collapsibleBannerId", _collapsibleBannerId);
    Engine::VisitField(visitor, "_interstitialId", _interstitialId);
    Engine::VisitField(visitor, "_nativeId", _nativeId);
    Engine::VisitField(visitor, "_rewardedId", _rewardedId);
    Engine::VisitField(visitor, "_appOpenId", _appOpenId);
    Engine::VisitField(visitor, "_bannerIdIos", _bannerIdIos);
    Engine::VisitField(visitor, "_collapsibleBannerIdIos", _collapsibleBannerIdIos);
    Engine::VisitField(visitor, "_interstitialIdIos", _interstitialIdIos);
    Engine::VisitField(visitor, "_nativeIdIos", _nativeIdIos);
    Engine::VisitField(visitor, "_rewardedIdIos", _rewardedIdIos);
    Engine::VisitField(visitor, "_appOpenIdIos", _appOpenIdIos);
    Engine::VisitField(visitor, "_testAdsOnDevelopmentBuilds", _testAdsOnDevelopmentBuilds);
    Engine::VisitField(visitor, "_maxSdkKey", _maxSdkKey);
    Engine::VisitField(visitor, "_maxBanner", _maxBanner);
    Engine::VisitField(visitor, "_maxInterstitial", _maxInterstitial);
    Engine::VisitField(visitor, "_maxRewarded", _maxRewarded);
    Engine::VisitField(visitor, "_maxMREC", _maxMREC);
    Engine::VisitField(visitor, "_maxAppOpen", _maxAppOpen);
    Engine::VisitField(visitor, "_maxBannerIos", _maxBannerIos);
    Engine::VisitField(visitor, "_maxInterstitialIos", _maxInterstitialIos);
    Engine::VisitField(visitor, "_maxRewardedIos", _maxRewardedIos);
    Engine::VisitField(visitor, "_maxMRECIos", _maxMRECIos);
    Engine::VisitField(visitor, "_maxAppOpenIos", _maxAppOpenIos);
    Engine::VisitField(visitor, "_maxBannerBottom", _maxBannerBottom);
    Engine::VisitField(visitor, "_maxBannerBottomIos", _maxBannerBottomIos);
    Engine::VisitField(visitor, "_thirdNetworkKey", _thirdNetworkKey);
    Engine::VisitField(visitor, "_thirdNetworkRewardedId", _thirdNetworkRewardedId);
    Engine::VisitField(visitor, "_attributionAppToken", _attributionAppToken);
}

} // namespace Quorvia
