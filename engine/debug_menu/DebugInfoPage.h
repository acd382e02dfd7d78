#pragma once
// The menu's ready-made information pages: read-only facts about the system, time, application,
// screen, rendering quality, physics and graphics, read live each time the page is shown (the label
// cells hold providers). Development builds only.
#include <string>

#include "engine/core/Enum.h"
#include "engine/debug_menu/DebugPage.h"

namespace Engine {

enum class BuiltinDebugPage {
    SystemInfo = 0,
    Time = 1,
    Application = 2,
    Screen = 3,
    QualitySettings = 4,
    Physics = 5,
    Physics2D = 6,
    Graphics = 7
};

class DebugInfoPage final : public DebugPage {
public:
    explicit DebugInfoPage(BuiltinDebugPage page) : _page(page) {}

    // "System Info", "Time", "Application", "Screen", "Quality Settings", "Physics", "Physics 2D" or
    // "Graphics".
    static std::string TitleOf(BuiltinDebugPage page);
    // The name the Graphics page shows for the rendering device; the front end sets it when it
    // starts ("none (headless)" until then).
    static const std::string& GetGraphicsDeviceName();
    static void SetGraphicsDeviceName(std::string name);

    BuiltinDebugPage GetPage() const { return _page; }
    std::string GetTitle() const override { return TitleOf(_page); }

protected:
    void Setup() override;

private:
    BuiltinDebugPage _page;
};

} // namespace Engine

ENGINE_ENUM(Engine::BuiltinDebugPage, "BuiltinDebugPage", "Engine.BuiltinDebugPage",
            {{"SystemInfo", 0},
             {"Time", 1},
             {"Application", 2},
             {"Screen", 3},
             {"QualitySettings", 4},
             {"Physics", 5},
             {"Physics2D", 6},
             {"Graphics", 7}})
