#pragma once
// A countdown shown as whole seconds, rounded up ("3" from 2.1 s on).
#include "game/common/GuiTextTimeCountdown.h"

namespace Game {

class GuiTextTimeCountdownS final : public GuiTextTimeCountdown {
    ENGINE_OBJECT_TYPE(GuiTextTimeCountdownS, "Game.GuiTextTimeCountdownS", GuiTextTimeCountdown)

protected:
    void UpdateTimeDisplay(float seconds) override;
};

} // namespace Game
