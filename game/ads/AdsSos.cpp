/*
 * Gives static access to the advertisement settings in the singleton asset, so callers need
 * neither the instance nor a null check.
 */
#include "game/ads/AdsSos.h"

#include "engine/content/FieldVisitor.h"

namespace Game {

Engine::AssetReference AdsSos::InterstitialBreakView() {
    const AdsSos* sos = Instance();
    return sos != nullptr ? sos->_interstitialBreakView : Engine::AssetReference();
}

float AdsSos::InterstitialBreakDuration() {
    const AdsSos* sos = Instance();
    // The fallback covers a missing catalogue only; the duration of an existing one is returned as
    // it stands, even zero.
    return sos != nullptr ? sos->_interstitialBreakDuration : s_defaultInterstitialBreakDuration;
}

void AdsSos::VisitFields(Engine::FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    Engine::VisitField(visitor, "_interstitialBreakView", _interstitialBreakView);
    Engine::VisitField(visitor, "_interstitialBreakDuration", _interstitialBreakDuration);
}

} // namespace Game
