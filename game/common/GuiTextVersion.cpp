/*
 * Writes the label once, at creation, after the base class has done its own setup.
 */
#include "game/common/GuiTextVersion.h"

#include "engine/app/Application.h"

namespace Game {

void GuiTextVersion::OnCreated() {
    GuiText::OnCreated();
    if (Engine::Text* text = Text()) {
        text->SetText("Version " + Engine::Application::Version());
    }
}

} // namespace Game
