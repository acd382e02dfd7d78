/*
 * Rounds up, so 0.2 s still reads "1" and "0" means no time is left.
 */
#include "game/common/GuiTextTimeCountdownS.h"

#include <cmath>
#include <string>

namespace Game {

void GuiTextTimeCountdownS::UpdateTimeDisplay(float seconds) {
    if (Engine::Text* text = Text()) {
        text->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
    }
}

} // namespace Game
