#pragma once
// The debug page "Tools": links to the debug menu's ready-made information pages. Development
// builds only.
#include <string>

#include "engine/debug_menu/DebugPage.h"

namespace Game {

class DebugPageInformation : public Engine::DebugPage {
public:
    // "Tools".
    std::string GetTitle() const override { return "Tools"; }

protected:
    // Adds the links "System Info", "Time", "Application", "Screen", "Quality Settings", "Physics",
    // "Physics 2D" and "Graphics", in that order, then reloads.
    void Setup() override;
};

} // namespace Game
