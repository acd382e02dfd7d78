#pragma once
// A button that asks for an interstitial at its placement after the base click behaviour. Content
// field "_placement" (AdsPlacement, default Unset).
#include "framework/ui/GuiButton.h"
#include "game/ads/AdsPlacement.h"

namespace Game {

class AdsButton final : public VxFramework::GuiButton {
    ENGINE_OBJECT_TYPE(AdsButton, "Game.AdsButton", VxFramework::GuiButton)
public:
    // The placement asked for on each click.
    AdsPlacement Placement() const { return _placement; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // The base click, then AdsHelper::ShowInterstitial(_placement).
    void Button_OnClick() override;

private:
    AdsPlacement _placement = AdsPlacement::Unset;
};

} // namespace Game
