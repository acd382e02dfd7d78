/*
 * Drives the debug menu as a stack of pages: opening a page or activating a link pushes one, Back
 * pops the top one and Close empties the stack. Pages fill themselves with cells in Setup, and the
 * tests read those cells directly or through the menu's text dumps. Probe pages log their
 * lifecycle into a shared recorder, the built-in pages are compared with engine state, and one
 * page binds pickers to the performance overlay. Application settings changed on the way are put
 * back by the fixture.
 */
#include "engine/debug_menu/DebugMenu.h"

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/camera/Screen.h"
#include "engine/debug_menu/PerformanceOverlay.h"
#include "engine/events/Delegate.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

// Records its routines as "<title>.<routine>" and holds a link to a child page.
class ProbePage : public DebugPage {
public:
    // The recorder is held by reference and handed on to child pages, so it must outlive all of
    // them.
    ProbePage(std::string title, CallRecorder& calls) : _title(std::move(title)), _calls(calls) {}
    std::string GetTitle() const override { return _title; }

protected:
    void OnCreated() override { _calls.Add(_title + ".Created"); }
    void Setup() override {
        _calls.Add(_title + ".Setup");
        AddCell<DebugButtonCell>("Ping").EventPressed.Add(
            Delegate<>::From([this] { _calls.Add(_title + ".Ping"); }, this));
        // The child is built when the link is followed, not here. Titles grow with depth, "Root"
        // giving "Root/Child" and then "Root/Child/Child", which lets the tests tell the levels
        // apart.
        AddCell<DebugPageLinkCell>("Child",
                                   [this] { return std::make_unique<ProbePage>(_title + "/Child", _calls); });
        // Raises the content revision, which the link test expects to be exactly 1 after set-up.
        Reload();
    }
    void Cleanup() override { _calls.Add(_title + ".Cleanup"); }

private:
    std::string _title;
    CallRecorder& _calls;
};

// The overlay's module pickers, bound while the page is open: what a game's settings page does.
class OverlayPage : public DebugPage {
public:
    std::string GetTitle() const override { return "Overlay"; }

    // Both pointers are null until Setup runs and then refer to cells that the page itself owns.
    DebugEnumPickerCell* _fps = nullptr;
    DebugEnumPickerCell* _ram = nullptr;

protected:
    void Setup() override {
        // Uses the current overlay, so the test obtains one from the world before it opens the
        // page.
        PerformanceOverlay& overlay = PerformanceOverlay::Current();
        _fps = &AddCell(DebugEnumPickerCell::For("FPS", overlay.GetFpsState()));
        // The picker already holds the overlay's state when the handler is bound, so later changes
        // are what reach OnFps.
        _fps->EventActiveValueChanged.Add<&OverlayPage::OnFps>(this);
        _ram = &AddCell(DebugEnumPickerCell::For("RAM", overlay.GetRamState()));
        _ram->EventActiveValueChanged.Add<&OverlayPage::OnRam>(this);
        Reload();
    }
    void Cleanup() override {
        // Removal names the same method and object as the Add in Setup; the two lists must be kept
        // in step.
        _fps->EventActiveValueChanged.Remove<&OverlayPage::OnFps>(this);
        _ram->EventActiveValueChanged.Remove<&OverlayPage::OnRam>(this);
    }

private:
    void OnFps(std::int64_t value) {
        // The picker reports the enum member as an integer. The cast back relies on the picker
        // refusing values that are not members.
        PerformanceOverlay::Current().SetFpsState(static_cast<PerformanceModuleState>(value));
    }
    void OnRam(std::int64_t value) {
        PerformanceOverlay::Current().SetRamState(static_cast<PerformanceModuleState>(value));
    }
};

class DebugMenuTest : public WorldFixture {
protected:
    // Frame rate and VSync count are static settings that would carry over into later tests.
    // Restoring them in the destructor also covers a test that an ASSERT ends early.
    ~DebugMenuTest() override {
        Application::SetTargetFrameRate(_targetFrameRate);
        Application::SetVSyncCount(_vSyncCount);
    }

    // The value a page's label cell shows.
    static std::string Fact(const DebugPage& page, std::string_view label) {
        const DebugCell* cell = page.FindCell(label);
        // A missing cell yields a marker text, so the comparison fails with the label in its
        // message instead of dereferencing null.
        return cell != nullptr ? cell->GetValueText() : "<missing " + std::string(label) + ">";
    }

    // Declared before the menu because members are destroyed in reverse order: the recorder is
    // still alive while the menu goes down. Both go before the base fixture's world.
    CallRecorder _calls;
    DebugMenu _menu;
    // Read when the fixture is constructed, before the test body can change the settings.
    int _targetFrameRate = Application::TargetFrameRate();
    int _vSyncCount = Application::VSyncCount();
};

using Calls = std::vector<std::string>;

TEST_F(DebugMenuTest, PagesOpenThroughLinksAndCloseInReverse) {
    EXPECT_EQ(nullptr, _menu.GetCurrentPage());
    DebugPage& root = _menu.OpenPage<ProbePage>("Root", _calls);
    EXPECT_EQ(Calls({"Root.Created", "Root.Setup"}), _calls.Calls());
    EXPECT_EQ(&_menu, root.GetMenu());
    EXPECT_EQ(1u, root.GetContentRevision());
    EXPECT_FALSE(_menu.Back()) << "the root stays";

    EXPECT_TRUE(_menu.Activate("Ping"));
    EXPECT_TRUE(_menu.Activate("Child"));
    EXPECT_EQ(2u, _menu.GetDepth());
    EXPECT_EQ("Root/Child", _menu.GetCurrentPage()->GetTitle());
    // Activation by index: cell 0 is Ping and cell 1 is the Child link, so this opens the third
    // level.
    EXPECT_TRUE(_menu.Activate(1));
    EXPECT_EQ((std::vector<std::string>{"Root", "Root/Child", "Root/Child/Child"}), _menu.GetPath());
    EXPECT_FALSE(_menu.Activate(2)) << "no such cell";
    EXPECT_FALSE(_menu.Activate("Missing"));

    EXPECT_EQ("# Root > Root/Child > Root/Child/Child\n"
              "[0] Button Ping\n"
              "[1] Link Child\n",
              _menu.DumpPage());

    // Drops the opening calls so that the list checked below holds clean-ups alone.
    _calls.Clear();
    EXPECT_TRUE(_menu.Back());
    EXPECT_EQ("Root/Child", _menu.GetCurrentPage()->GetTitle());
    // Two pages remain after Back, and they are cleaned up from the top down, the root last.
    _menu.Close();
    EXPECT_EQ(Calls({"Root/Child/Child.Cleanup", "Root/Child.Cleanup", "Root.Cleanup"}), _calls.Calls());
    EXPECT_EQ(nullptr, _menu.GetCurrentPage());
    EXPECT_EQ("# (closed)\n", _menu.DumpPage());
}

TEST_F(DebugMenuTest, EnumPickerCyclesThroughTheMembers) {
    auto picker = DebugEnumPickerCell::For("RAM", PerformanceModuleState::Background);
    std::vector<std::int64_t> changes;
    picker->EventActiveValueChanged.Add(
        Delegate<std::int64_t>::From([&](std::int64_t value) { changes.push_back(value); }, &changes));
    EXPECT_EQ("BACKGROUND", picker->GetValueText());

    // The active member goes from BACKGROUND to OFF (4), FULL (0), back to OFF (4) and then BASIC
    // (2). The repeated SetActiveValue(2) reports nothing, which leaves four changes.
    picker->Next();
    EXPECT_EQ(PerformanceModuleState::Off, picker->GetActive<PerformanceModuleState>());
    picker->Next();
    EXPECT_EQ("FULL", picker->GetValueText()) << "wraps after the last member";
    picker->Previous();
    EXPECT_EQ("OFF", picker->GetValueText()) << "wraps before the first member";
    picker->SetActiveValue(2);
    picker->SetActiveValue(2);
    EXPECT_EQ((std::vector<std::int64_t>{4, 0, 4, 2}), changes) << "only changes are reported";

    EXPECT_THROW(picker->SetActiveValue(7), std::invalid_argument);
    // The refused value 7 has left the previous choice in place.
    EXPECT_EQ("BASIC", picker->GetValueText());
    EXPECT_THROW(DebugEnumPickerCell::For("Bad", static_cast<PerformanceModuleState>(9)),
                 std::invalid_argument);

    // A tap steps it on.
    DebugPage& page = _menu.OpenPage(std::make_unique<DebugPage>());
    // The page takes over the picker, so the checks that follow go through the returned reference.
    DebugEnumPickerCell& cell = page.AddCell(std::move(picker));
    _menu.Activate(0);
    // One step on from BASIC, the member that was active before the move.
    EXPECT_EQ("BACKGROUND", cell.GetValueText());
    EXPECT_EQ("# Debug\n[0] Picker RAM: BACKGROUND\n", _menu.DumpPage());
}

TEST_F(DebugMenuTest, TogglesAndLabels) {
    DebugPage& page = _menu.OpenPage(std::make_unique<DebugPage>());
    DebugToggleCell& toggle = page.AddCell<DebugToggleCell>("Slow Motion", false);
    std::vector<bool> changes;
    toggle.EventValueChanged.Add(Delegate<bool>::From([&](bool on) { changes.push_back(on); }, &changes));
    int calls = 0;
    page.AddCell<DebugLabelCell>("Reads", [&] { return std::to_string(++calls); });
    // The explicit return type is needed: a body that just throws would otherwise be deduced as
    // void.
    page.AddCell<DebugLabelCell>("Broken", []() -> std::string { throw std::runtime_error("no data"); });

    _menu.Activate("Slow Motion");
    // The first activation already switched the toggle on, so setting true again must not raise
    // the event.
    toggle.SetValue(true);
    _menu.Activate("Slow Motion");
    EXPECT_EQ((std::vector<bool>{true, false}), changes);
    // Dumping the page reads each label once, the throwing one included, so the counter stands at
    // 1 afterwards. An extra read anywhere before this would shift the "2" and "3" expected below.
    EXPECT_EQ(0u, _menu.DumpPage().find("# Debug\n[0] Toggle Slow Motion: Off\n"));
    EXPECT_EQ("2", page.GetCell(1)->GetValueText())
        << "labels read their provider each time (the dump read 1)";
    EXPECT_EQ("3", page.GetCell(1)->GetValueText());
    // The provider's exception is caught by the cell, shown as this text and logged with its
    // message.
    EXPECT_EQ("<error>", page.GetCell(2)->GetValueText());
    EXPECT_TRUE(_log.Contains(LogLevel::Exception, "no data"));
}

TEST_F(DebugMenuTest, BuiltinPagesShowLiveEngineFacts) {
    struct Case {
        BuiltinDebugPage Page;
        const char* Title;
    };
    const Case cases[] = {
        {BuiltinDebugPage::SystemInfo, "System Info"},
        {BuiltinDebugPage::Time, "Time"},
        {BuiltinDebugPage::Application, "Application"},
        {BuiltinDebugPage::Screen, "Screen"},
        {BuiltinDebugPage::QualitySettings, "Quality Settings"},
        {BuiltinDebugPage::Physics, "Physics"},
        {BuiltinDebugPage::Physics2D, "Physics 2D"},
        {BuiltinDebugPage::Graphics, "Graphics"},
    };
    DebugPage& tools = _menu.OpenPage(std::make_unique<DebugPage>());
    for (const Case& test : cases) {
        // Links are added in table order, so cell index i opens cases[i].
        tools.AddCell<DebugPageLinkCell>(test.Title, test.Page);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Must be fatal: after a failed activation the current page would still be the tools page.
        ASSERT_TRUE(_menu.Activate(i));
        const DebugPage* page = _menu.GetCurrentPage();
        EXPECT_EQ(cases[i].Title, page->GetTitle());
        EXPECT_FALSE(page->GetCells().empty()) << cases[i].Title;
        EXPECT_EQ(1u, page->GetContentRevision()) << "reloaded after set-up";
        for (const auto& cell : page->GetCells()) {
            EXPECT_FALSE(cell->GetValueText().empty()) << cases[i].Title << " " << cell->GetLabel();
        }
        // Returns to the tools page, whose cells the next index refers to.
        EXPECT_TRUE(_menu.Back());
    }

    const DebugPage& system = _menu.OpenBuiltinPage(BuiltinDebugPage::SystemInfo);
    // Searching backwards from position 0 can match at the very start alone, which makes it a
    // prefix test.
    EXPECT_EQ(0u, Fact(system, "Operating System").rfind("Linux", 0));
    EXPECT_EQ(std::to_string(std::thread::hardware_concurrency()), Fact(system, "Processor Count"));
    EXPECT_NE(std::string::npos, Fact(system, "System Memory").find(" MB"));
    EXPECT_NE("0.0 MB", Fact(system, "Process Memory"));
    _menu.Back();

    const DebugPage& time = _menu.OpenBuiltinPage(BuiltinDebugPage::Time);
    // The page is already open, so the values below show that its labels follow the engine live.
    // At scale 0.5, a 0.02 s step gives a delta of 0.01 s while the unscaled delta stays 0.02 s.
    Time::SetTimeScale(0.5f);
    Step(3, 0.02f);
    EXPECT_EQ("0.50", Fact(time, "Time Scale"));
    EXPECT_EQ("3", Fact(time, "Frame Count"));
    EXPECT_EQ("0.0100 s", Fact(time, "Delta Time"));
    EXPECT_EQ("0.0200 s", Fact(time, "Unscaled Delta Time"));
    _menu.Back();

    Application::SetTargetFrameRate(30);
    Application::SetVSyncCount(0);
    const DebugPage& application = _menu.OpenBuiltinPage(BuiltinDebugPage::Application);
    EXPECT_EQ(Application::Version(), Fact(application, "Version"));
    EXPECT_EQ(Application::Identifier(), Fact(application, "Identifier"));
    EXPECT_EQ(Application::PersistentDataPath(), Fact(application, "Persistent Data Path"));
    EXPECT_EQ("30", Fact(application, "Target Frame Rate"));
    _menu.Back();
    const DebugPage& quality = _menu.OpenBuiltinPage(BuiltinDebugPage::QualitySettings);
    EXPECT_EQ("0", Fact(quality, "VSync Count"));
    // Changed while the page is open; -1 is shown as words, not as a number.
    Application::SetTargetFrameRate(-1);
    EXPECT_EQ("platform default", Fact(quality, "Target Frame Rate"));
    _menu.Back();

    Screen::SetResolution(800, 600);
    // A DPI of zero is displayed as "unknown"; setting 326 further down switches the same cell to
    // a number.
    Screen::SetDpi(0.0f);
    Screen::SetSafeArea(Rect{0, 40, 800, 520});
    const DebugPage& screen = _menu.OpenBuiltinPage(BuiltinDebugPage::Screen);
    EXPECT_EQ("800 x 600", Fact(screen, "Resolution"));
    EXPECT_EQ("unknown", Fact(screen, "DPI"));
    // Follows from the 800 x 600 resolution, which is wider than it is high.
    EXPECT_EQ("Landscape", Fact(screen, "Orientation"));
    EXPECT_EQ("(0, 40) 800 x 520", Fact(screen, "Safe Area"));
    Screen::SetDpi(326.0f);
    EXPECT_EQ("326", Fact(screen, "DPI"));
    _menu.Back();

    PhysicsWorld::Of(GetWorld()).SetGravity({0, -5, 0});
    const DebugPage& physics = _menu.OpenBuiltinPage(BuiltinDebugPage::Physics);
    EXPECT_EQ("(0.00, -5.00, 0.00)", Fact(physics, "Gravity"));
    EXPECT_EQ("0.0200 s", Fact(physics, "Fixed Time Step"));
}

TEST_F(DebugMenuTest, PickerPageDrivesTheOverlayUntilCleanedUp) {
    // Asking for the overlay here makes it exist before the page's Setup looks it up.
    PerformanceOverlay& overlay = PerformanceOverlay::Of(GetWorld());
    overlay.SetRamState(PerformanceModuleState::Text);
    OverlayPage& page = _menu.OpenPage<OverlayPage>();
    EXPECT_EQ("TEXT", page._ram->GetValueText()) << "the picker starts at the overlay's state";

    // The change travels from the picker through its event to OnRam, which writes the overlay's
    // state.
    page._ram->SetActiveValue(static_cast<std::int64_t>(PerformanceModuleState::Basic));
    EXPECT_EQ(PerformanceModuleState::Basic, overlay.GetRamState());
    EXPECT_EQ(PerformanceModuleState::Full, overlay.GetFpsState()) << "other modules unchanged";
    // Dump, unlike DumpPage, appends the overlay's own text after a separator, and the FPS module
    // leads it.
    EXPECT_NE(std::string::npos, _menu.Dump().find("-- Overlay --\nFPS [FULL]"));
    EXPECT_NE(std::string::npos, _menu.Dump().find("RAM [BASIC]"));
}

} // namespace
