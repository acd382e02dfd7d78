#pragma once
// What the item-selection bar asks of the game's advertisement layer, which registers its
// implementation here when it starts. Placements are passed as the bar builds them; the layer
// applies its own naming (lower case) and rules. Without a registered layer no interstitial shows and
// every rewarded request reports failure at once (logged), so nothing is ever granted unwatched.
#include <functional>
#include <string>

namespace Game {

class IItemAds {
public:
    virtual ~IItemAds() = default;
    // Shows an interstitial at the placement when the layer's own rules allow one.
    virtual void ShowInterstitial(const std::string& placement) = 0;
    // Shows a rewarded advertisement at the placement; onComplete(true) once it was watched to the
    // end, onComplete(false) when none was ready or it was not finished.
    virtual void ShowRewarded(std::function<void(bool)> onComplete, const std::string& placement) = 0;
};

class ItemAds {
public:
    ItemAds() = delete;

    // Registers the layer (null: none). The caller keeps it alive while registered; a new world
    // clears the registration.
    static void SetService(IItemAds* service);
    // The registered layer, or null.
    static IItemAds* Service();
    // Forwards to the layer; nothing without one.
    static void ShowInterstitial(const std::string& placement);
    // Forwards to the layer; without one, onComplete(false) at once.
    static void ShowRewarded(std::function<void(bool)> onComplete, const std::string& placement);
};

} // namespace Game
