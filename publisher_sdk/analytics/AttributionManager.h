#pragma once
// The attribution service's start-up. Main thread.
#include <string>

namespace Quorvia {

class AttributionManager {
public:
    // Logs a start line; without the SDK's configuration asset it stops silently. Throws
    // std::runtime_error when the asset's attribution token is empty; otherwise starts the current
    // attribution service with that token, the production environment and its logging suppressed.
    static void Init();

    // These do nothing: the attribution service is told nothing of advertisements or purchases.
    static void ShowInterstitial() {}
    static void ShowRewarded() {}
    static void CompleteRewarded() {}
    static void LogIAPRevenue(double /*revenue*/, const std::string& /*currencyCode*/) {}
};

} // namespace Quorvia
