#pragma once
// The button that opens the settings screen (a ViewButtonOpen with no fields of its own). After each
// push it asks for an interstitial at Settings_Button_Open, then stops game time until the opened
// screen has finished closing. A refused push (no view) leaves game time running, since there would
// be no screen whose closing could resume it.
#include "framework/view/ViewButtonOpen.h"

namespace Game {

class SettingsButton final : public VxFramework::ViewButtonOpen {
    ENGINE_OBJECT_TYPE(SettingsButton, "Game.SettingsButton", VxFramework::ViewButtonOpen)

protected:
    void OnViewOpened(VxFramework::View* view) override;
};

} // namespace Game
