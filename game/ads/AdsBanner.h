#pragma once
// Shows or hides the banner with its object's activation: on activation it applies
// "_enableBehaviour" (default Show), on deactivation "_disableBehaviour" (default Hide), and again
// "_enableBehaviour" whenever the saved banner switch changes. Showing first moves the banner to
// "_position" (default BottomRight). The banner follows whichever AdsBanner acted last.
#include <memory>

#include "engine/ads/AdsViewPosition.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "framework/data/DataValue.h"

namespace Game {

class AdsBanner final : public Engine::Component {
    ENGINE_OBJECT_TYPE(AdsBanner, "Game.AdsBanner", Engine::Component)
public:
    // What a change does to the banner.
    enum class Behaviour { Show = 0, Hide = 1, DoNothing = 2 };

    // Hide when the saved switch is off or for Hide; Show moves the banner, then shows it behind the
    // remote switch; DoNothing leaves it as it is.
    void UpdateBanner(Behaviour behaviour);
    // Sets the designer fields of a banner made in code; takes effect at the next change.
    void Setup(Behaviour onEnable, Behaviour onDisable, Engine::AdsViewPosition position);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Listens to the saved banner switch.
    void OnCreated() override;
    void OnActivate() override;
    void OnDeactivate() override;
    // Stops listening.
    void OnDestroyed() override;

private:
    void BannerEnabled_Changed(bool enabled);

    Behaviour _enableBehaviour = Behaviour::Show;
    Behaviour _disableBehaviour = Behaviour::Hide;
    Engine::AdsViewPosition _position = Engine::AdsViewPosition::BottomRight;
    // The switch listened to, kept so the listener leaves the same value it joined.
    std::shared_ptr<VxFramework::DataValue<bool>> _bannerEnabled;
};

} // namespace Game

ENGINE_ENUM(Game::AdsBanner::Behaviour, "AdsBannerBehaviour", "Game.AdsBanner.Behaviour",
            {{"Show", 0}, {"Hide", 1}, {"DoNothing", 2}})
