/*
 * Pauses game time once the settings view is open and hangs the matching resume on that view's
 * close-end event.
 */
#include "game/settings/SettingsButton.h"

#include "engine/events/Delegate.h"
#include "framework/view/View.h"
#include "game/ads/AdsHelper.h"
#include "game/common/GameTimeScale.h"

namespace Game {

void SettingsButton::OnViewOpened(VxFramework::View* view) {
    ViewButtonOpen::OnViewOpened(view);
    // Asked for ahead of the null test, so a refused push requests it too.
    AdsHelper::ShowInterstitial(AdsPlacement::Settings_Button_Open);
    if (view == nullptr) {
        return;
    }
    GameTimeScale::Pause();
    view->OnCloseEnd().AddListener(Engine::Delegate<>::From([] { GameTimeScale::Resume(); }, nullptr, view));
}

} // namespace Game
