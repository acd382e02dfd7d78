/*
 * Extends a button's click with an interstitial request; the base handler runs first, and
 * AdsHelper decides whether the request goes further.
 */
#include "game/ads/AdsButton.h"

#include "engine/content/FieldVisitor.h"
#include "game/ads/AdsHelper.h"

namespace Game {

void AdsButton::VisitFields(Engine::FieldVisitor& visitor) {
    GuiButton::VisitFields(visitor);
    Engine::VisitField(visitor, "_placement", _placement);
}

void AdsButton::Button_OnClick() {
    GuiButton::Button_OnClick();
    AdsHelper::ShowInterstitial(_placement);
}

} // namespace Game
