#pragma once
// A label that shows "Version " followed by the application's version string.
#include "framework/ui/GuiText.h"

namespace Game {

class GuiTextVersion final : public VxFramework::GuiText {
    ENGINE_OBJECT_TYPE(GuiTextVersion, "Game.GuiTextVersion", VxFramework::GuiText)

protected:
    void OnCreated() override;
};

} // namespace Game
