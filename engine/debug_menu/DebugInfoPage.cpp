/*
 * Fills the read-only pages with label cells that hold providers instead of text, so a value is
 * fetched again whenever its cell is asked for it. Setup picks the group of facts for the page's
 * kind, adds one label per fact and then signals the change through Reload. Time and physics facts
 * go through wrappers that look up the running world on each read, so a page keeps no pointer to a
 * world. The graphics device name is shared by the whole process, set through a static method and
 * read by the Graphics page.
 */
#include "engine/debug_menu/DebugInfoPage.h"

#include "engine/app/Application.h"
#include "engine/camera/Screen.h"
#include "engine/core/World.h"
#include "engine/debug_menu/DebugText.h"
#include "engine/debug_menu/SystemInfo.h"
#include "engine/math/Rect.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace Engine {
namespace {

// A function-local static is built on first use, so the name can be set or read even while other
// static objects are still being initialised.
std::string& GraphicsDeviceName() {
    static std::string s_name = "none (headless)";
    return s_name;
}

// A fact of the running world's time, or a note when no world runs.
template <class F>
DebugLabelCell::Provider TimeFact(F read) {
    // Only read is captured; the world is looked up inside the call, so the label follows a change
    // of world. read must return std::string to match the other arm of the conditional.
    return [read] {
        const World* world = World::CurrentOrNull();
        return world != nullptr ? read(world->GetTime()) : std::string("no running world");
    };
}

// A fact of the running world's physics, or a note when no world runs.
template <class F>
DebugLabelCell::Provider PhysicsFact(F read) {
    return [read] {
        // Not const, unlike in TimeFact, because the physics readers take a mutable PhysicsWorld.
        // Without a world, PhysicsWorld::Of is not called.
        World* world = World::CurrentOrNull();
        return world != nullptr ? read(PhysicsWorld::Of(*world)) : std::string("no running world");
    };
}

// A negative rate means no explicit target: -1 gives "platform default", while 0 is printed as
// "0".
std::string FrameRate(int framesPerSecond) {
    return framesPerSecond < 0 ? "platform default" : std::to_string(framesPerSecond);
}

// Four decimals keep frame-sized steps readable: a sixtieth of a second shows as "0.0167 s".
std::string Seconds(double seconds) {
    return DebugText::Fixed(seconds, 4) + " s";
}

} // namespace

std::string DebugInfoPage::TitleOf(BuiltinDebugPage page) {
    switch (page) {
    case BuiltinDebugPage::SystemInfo:
        return "System Info";
    case BuiltinDebugPage::Time:
        return "Time";
    case BuiltinDebugPage::Application:
        return "Application";
    case BuiltinDebugPage::Screen:
        return "Screen";
    case BuiltinDebugPage::QualitySettings:
        return "Quality Settings";
    case BuiltinDebugPage::Physics:
        return "Physics";
    case BuiltinDebugPage::Physics2D:
        return "Physics 2D";
    case BuiltinDebugPage::Graphics:
        return "Graphics";
    }
    // Reached only by a value outside the enumeration, such as a cast integer. With no default
    // case above, compilers can warn about an enumerator that lacks a title.
    return "Debug";
}

const std::string& DebugInfoPage::GetGraphicsDeviceName() {
    return GraphicsDeviceName();
}

void DebugInfoPage::SetGraphicsDeviceName(std::string name) {
    GraphicsDeviceName() = std::move(name);
}

// Cells are appended without clearing the old ones, so running this twice on one page would list
// each fact twice; the menu runs it once per opening. A new kind of page needs a case here, one in
// TitleOf and an entry in the ENGINE_ENUM table.
void DebugInfoPage::Setup() {
    using Fact = DebugLabelCell::Provider;
    // The Fact parameter turns each lambda into a std::function, which selects the label's
    // provider constructor.
    const auto add = [this](std::string label, Fact fact) {
        AddCell<DebugLabelCell>(std::move(label), std::move(fact));
    };
    switch (_page) {
    case BuiltinDebugPage::SystemInfo:
        add("Operating System", [] { return SystemInfo::OperatingSystem(); });
        add("Device Name", [] { return SystemInfo::DeviceName(); });
        add("Architecture", [] { return SystemInfo::Architecture(); });
        add("Processor Count", [] { return std::to_string(SystemInfo::ProcessorCount()); });
        add("System Memory", [] { return DebugText::Megabytes(SystemInfo::TotalMemoryBytes()); });
        add("Available Memory", [] { return DebugText::Megabytes(SystemInfo::AvailableMemoryBytes()); });
        add("Process Memory", [] { return DebugText::Megabytes(SystemInfo::ProcessResidentBytes()); });
        break;
    case BuiltinDebugPage::Time:
        add("Time Scale", TimeFact([](const TimeState& t) { return DebugText::Fixed(t.TimeScale, 2); }));
        add("Frame Count", TimeFact([](const TimeState& t) { return std::to_string(t.FrameCount); }));
        add("Delta Time", TimeFact([](const TimeState& t) { return Seconds(t.DeltaTime); }));
        add("Unscaled Delta Time", TimeFact([](const TimeState& t) { return Seconds(t.UnscaledDeltaTime); }));
        add("Fixed Delta Time", TimeFact([](const TimeState& t) { return Seconds(t.FixedDeltaTime); }));
        add("Time Since Start", TimeFact([](const TimeState& t) { return Seconds(t.TimeSinceStart); }));
        add("Unscaled Time Since Start",
            TimeFact([](const TimeState& t) { return Seconds(t.UnscaledTimeSinceStart); }));
        break;
    case BuiltinDebugPage::Application:
        add("Version", [] { return Application::Version(); });
        add("Identifier", [] { return Application::Identifier(); });
        add("Platform", [] { return Application::PlatformName(); });
        add("Data Path", [] { return Application::DataPath(); });
        add("Persistent Data Path", [] { return Application::PersistentDataPath(); });
        add("Target Frame Rate", [] { return FrameRate(Application::TargetFrameRate()); });
        break;
    case BuiltinDebugPage::Screen:
        add("Resolution",
            [] { return std::to_string(Screen::Width()) + " x " + std::to_string(Screen::Height()); });
        // A density of zero or less counts as not known; 96 shows as "96".
        add("DPI", [] {
            return Screen::Dpi() > 0.0f ? DebugText::Fixed(Screen::Dpi(), 0) : std::string("unknown");
        });
        add("Orientation", [] { return EnumToString(Screen::Orientation()); });
        add("Safe Area", [] {
            // Read once, so all four numbers come from the same rectangle. An area at (0, 44)
            // measuring 390 by 700 shows as "(0, 44) 390 x 700".
            const Rect area = Screen::SafeArea();
            return "(" + DebugText::Fixed(area.X, 0) + ", " + DebugText::Fixed(area.Y, 0) + ") " +
                   DebugText::Fixed(area.Width, 0) + " x " + DebugText::Fixed(area.Height, 0);
        });
        break;
    case BuiltinDebugPage::QualitySettings:
        add("VSync Count", [] { return std::to_string(Application::VSyncCount()); });
        add("Target Frame Rate", [] { return FrameRate(Application::TargetFrameRate()); });
        break;
    case BuiltinDebugPage::Physics:
        add("Gravity", PhysicsFact([](PhysicsWorld& p) { return DebugText::Vector(p.GetGravity()); }));
        add("Queries Hit Triggers",
            PhysicsFact([](PhysicsWorld& p) { return DebugText::YesNo(p.GetQueriesHitTriggers()); }));
        add("Fixed Time Step", TimeFact([](const TimeState& t) { return Seconds(t.FixedDeltaTime); }));
        break;
    case BuiltinDebugPage::Physics2D:
        // Plane bodies hold their pushes; nothing steps them, and the page says so.
        add("Simulation", [] { return std::string("not stepped (bodies keep their pushes)"); });
        // Searches the world for bodies on each read, so the count follows bodies being added or
        // removed.
        add("Bodies", [] {
            const World* world = World::CurrentOrNull();
            return world != nullptr ? std::to_string(world->FindObjectsByType<Rigidbody2D>().size())
                                    : std::string("no running world");
        });
        add("Fixed Time Step", TimeFact([](const TimeState& t) { return Seconds(t.FixedDeltaTime); }));
        break;
    case BuiltinDebugPage::Graphics:
        // The lambda returns a copy of the name; a name set while the page is open appears at the
        // next read.
        add("Device", [] { return GetGraphicsDeviceName(); });
        add("Resolution",
            [] { return std::to_string(Screen::Width()) + " x " + std::to_string(Screen::Height()); });
        add("VSync Count", [] { return std::to_string(Application::VSyncCount()); });
        break;
    }
    // Comes after the last cell is added, so a front end that sees the new revision rebuilds from
    // the full list.
    Reload();
}

} // namespace Engine
