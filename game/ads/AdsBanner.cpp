/*
 * Turns activation, deactivation and changes of the saved switch into calls to UpdateBanner, which
 * alone decides what happens to the banner. Hiding and showing go through AdsHelper, while the
 * position is set directly on the facade. The change listener joins in OnCreated and leaves in
 * OnDestroyed, so it is not tied to activation.
 */
#include "game/ads/AdsBanner.h"

#include "engine/content/FieldVisitor.h"
#include "engine/events/Delegate.h"
#include "game/ads/AdsDataBlock.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/AdsSdk.h"

namespace Game {

void AdsBanner::UpdateBanner(Behaviour behaviour) {
    // The saved switch outranks the behaviour: while it is off, even DoNothing hides the banner.
    if (!AdsDataBlock::BannerEnabled()->GetValue() || behaviour == Behaviour::Hide) {
        AdsHelper::HideBanner();
        return;
    }
    if (behaviour == Behaviour::Show) {
        if (IAdsSdk* sdk = AdsSdk::Service()) {
            sdk->SetBannerPosition(_position);
        }
        AdsHelper::ShowBanner();
    }
}

void AdsBanner::Setup(Behaviour onEnable, Behaviour onDisable, Engine::AdsViewPosition position) {
    _enableBehaviour = onEnable;
    _disableBehaviour = onDisable;
    _position = position;
}

void AdsBanner::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_enableBehaviour", _enableBehaviour);
    Engine::VisitField(visitor, "_disableBehaviour", _disableBehaviour);
    Engine::VisitField(visitor, "_position", _position);
}

void AdsBanner::OnCreated() {
    _bannerEnabled = AdsDataBlock::BannerEnabled();
    _bannerEnabled->EventValueChanged.Add(
        Engine::Delegate<bool>::Bind<&AdsBanner::BannerEnabled_Changed>(this));
}

void AdsBanner::OnActivate() {
    UpdateBanner(_enableBehaviour);
}

void AdsBanner::OnDeactivate() {
    UpdateBanner(_disableBehaviour);
}

void AdsBanner::OnDestroyed() {
    if (_bannerEnabled) {
        // The listener is identified by its method and object, so this binding has to match the
        // one made in OnCreated.
        _bannerEnabled->EventValueChanged.Remove(
            Engine::Delegate<bool>::Bind<&AdsBanner::BannerEnabled_Changed>(this));
        _bannerEnabled.reset();
    }
}

// The new value goes unused because UpdateBanner reads the switch itself.
void AdsBanner::BannerEnabled_Changed(bool /*enabled*/) {
    UpdateBanner(_enableBehaviour);
}

} // namespace Game
