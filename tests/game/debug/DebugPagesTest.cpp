/*
 * Tests the debug menu's two game pages: one lets the user pick a display state for each
 * performance module, the other links to the ready-made tool pages. A pick travels from the picker
 * cell to the overlay, which changes at once, and to DebugDataBlock, which keeps the state's name
 * and reaches the file when the app pauses. At start-up Init goes the other way, parsing the
 * stored names and applying them to the overlay. Tests therefore compare three places: picker,
 * overlay and block.
 */
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/debug_menu/DebugMenu.h"
#include "engine/debug_menu/PerformanceOverlay.h"
#include "game/debug/DebugDataBlock.h"
#include "game/debug/DebugPageInformation.h"
#include "game/debug/DebugPagePerfscope.h"
#include "tests/game/debug/DebugSaveFixture.h"

using namespace Game;
using Engine::PerformanceModule;
using Engine::PerformanceModuleState;

namespace {

// Lets a test run the clean-up routine while the page (and its pickers) still exist.
class ExposedPerfscope : public DebugPagePerfscope {
public:
    using DebugPagePerfscope::Cleanup;
};

struct ModuleCase {
    const char* Label;
    PerformanceModule Module;
};

// In the order in which the page lists its pickers; one test compares the two by index, so keep
// them aligned.
constexpr ModuleCase s_modules[] = {{"FPS", PerformanceModule::Fps},
                                    {"RAM", PerformanceModule::Ram},
                                    {"Audio", PerformanceModule::Audio},
                                    {"Advanced", PerformanceModule::Advanced}};

// Maps a module to its own stored name. Advanced leaves the switch and is served by the final
// return, so every path returns a value. The reference points into the block and must not be used
// after a reset.
const std::optional<std::string>& Stored(const DebugDataBlock& block, PerformanceModule module) {
    switch (module) {
    case PerformanceModule::Fps:
        return block.PerfscopeFpsState();
    case PerformanceModule::Ram:
        return block.PerfscopeRamState();
    case PerformanceModule::Audio:
        return block.PerfscopeAudioState();
    case PerformanceModule::Advanced:
        break;
    }
    return block.PerfscopeAdvancedState();
}

class DebugPagesTest : public DebugSaveFixture {
protected:
    Engine::PerformanceOverlay& Overlay() { return Engine::PerformanceOverlay::Of(GetWorld()); }
    // Looks only at the page on top of the menu, so the wanted page must be open and current.
    Engine::DebugEnumPickerCell& Picker(const char* label) {
        auto* picker = dynamic_cast<Engine::DebugEnumPickerCell*>(_menu.GetCurrentPage()->FindCell(label));
        EXPECT_NE(picker, nullptr) << label;
        return *picker;
    }

    Engine::DebugMenu _menu;
};

TEST_F(DebugPagesTest, PerfscopeListsTheFourModulesAtTheOverlaysCurrentStates) {
    // Two modules get different states before the page opens, so pickers that merely started at a
    // fixed default would fail the comparison.
    Overlay().SetRamState(PerformanceModuleState::Text);
    Overlay().SetAdvancedState(PerformanceModuleState::Off);
    Engine::DebugPage& page = _menu.OpenPage<DebugPagePerfscope>();

    EXPECT_EQ(page.GetTitle(), "Perfscope");
    EXPECT_GE(page.GetContentRevision(), 1u) << "reloaded after the cells were added";
    ASSERT_EQ(page.GetCells().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(s_modules[i].Label);
        auto* picker = dynamic_cast<Engine::DebugEnumPickerCell*>(page.GetCell(i));
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->GetLabel(), s_modules[i].Label);
        EXPECT_EQ(picker->GetActive<PerformanceModuleState>(), Overlay().GetState(s_modules[i].Module));
    }
    // Asks IsLoaded instead of Instance, because Instance would itself load the block and spoil
    // the check.
    EXPECT_FALSE(DebugDataBlock::IsLoaded()) << "opening the page stores nothing";
}

TEST_F(DebugPagesTest, PickingAStateSetsOnlyThatModuleAndStoresOnlyItsName) {
    _menu.OpenPage<DebugPagePerfscope>();
    for (const ModuleCase& picked : s_modules) {
        SCOPED_TRACE(picked.Label);
        // Each turn starts with all modules at Full and an unloaded block, so a pick from the turn
        // before cannot hide a wrong write.
        Overlay().SetFpsState(PerformanceModuleState::Full);
        Overlay().SetRamState(PerformanceModuleState::Full);
        Overlay().SetAudioState(PerformanceModuleState::Full);
        Overlay().SetAdvancedState(PerformanceModuleState::Full);
        DebugDataBlock::ResetForTests();

        Picker(picked.Label).SetActiveValue(static_cast<std::int64_t>(PerformanceModuleState::Basic));

        const DebugDataBlock& block = DebugDataBlock::Instance();
        for (const ModuleCase& other : s_modules) {
            const bool same = other.Module == picked.Module;
            EXPECT_EQ(Overlay().GetState(other.Module),
                      same ? PerformanceModuleState::Basic : PerformanceModuleState::Full)
                << other.Label;
            // The untouched members read "OFF", the content of a new block, although the overlay
            // shows them at Full. Only the picked module's name is copied, not the state of the
            // whole overlay.
            EXPECT_EQ(Stored(block, other.Module), same ? "BASIC" : "OFF") << other.Label;
        }
    }
}

TEST_F(DebugPagesTest, StoredChoiceReachesTheFileAtPause) {
    _menu.OpenPage<DebugPagePerfscope>();
    Picker("Audio").SetActiveValue(static_cast<std::int64_t>(PerformanceModuleState::Background));
    // The pick alone changes the block in memory; the pause and the step after it are what get it
    // saved.
    GetWorld().RaisePause(true);
    Step();

    // Drops the block in memory, so the next Instance has to read the name back from the file.
    DebugDataBlock::ResetForTests();
    EXPECT_EQ(DebugDataBlock::Instance().PerfscopeAudioState(), "BACKGROUND");
}

TEST_F(DebugPagesTest, AfterCleanupPickersTouchNeitherOverlayNorBlock) {
    auto& page = _menu.OpenPage<ExposedPerfscope>();
    // Run while the page is still open, so its pickers can be operated although their
    // subscriptions are gone. The overlay then stays at Full and the block is not even loaded.
    page.Cleanup();
    for (const ModuleCase& module : s_modules) {
        Picker(module.Label).SetActiveValue(static_cast<std::int64_t>(PerformanceModuleState::Text));
        EXPECT_EQ(Overlay().GetState(module.Module), PerformanceModuleState::Full) << module.Label;
    }
    EXPECT_FALSE(DebugDataBlock::IsLoaded());
    // Closing runs the clean-up again on a page that has already been cleaned up.
    _menu.Close();
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u) << "a second clean-up is harmless";
}

TEST_F(DebugPagesTest, TwoOpenPagesKeepTheirOwnSubscriptions) {
    auto& first = _menu.OpenPage<ExposedPerfscope>();
    auto& second = _menu.OpenPage<ExposedPerfscope>();
    second.Cleanup();
    // Found through the first page itself, since Picker would search the second one, which is now
    // current.
    auto* firstRam = dynamic_cast<Engine::DebugEnumPickerCell*>(first.FindCell("RAM"));
    ASSERT_NE(firstRam, nullptr);
    firstRam->SetActiveValue(static_cast<std::int64_t>(PerformanceModuleState::Text));
    EXPECT_EQ(Overlay().GetRamState(), PerformanceModuleState::Text)
        << "the other page's clean-up left it bound";
}

TEST_F(DebugPagesTest, InitAppliesStoredNamesAndFallsBackToFull) {
    // Names match exactly, including case and spaces: "TEXT" works, "basic" and "Off " do not.
    // Numbers in text form are accepted as well if they belong to a state, so "2" is Basic and "4"
    // is Off, while "7" and "-1" are out of range. Whatever cannot be parsed, or is absent,
    // becomes Full.
    const struct {
        std::optional<std::string> stored;
        PerformanceModuleState expected;
    } cases[] = {
        {"OFF", PerformanceModuleState::Off},         {"TEXT", PerformanceModuleState::Text},
        {"2", PerformanceModuleState::Basic},         {"4", PerformanceModuleState::Off},
        {std::nullopt, PerformanceModuleState::Full}, {"basic", PerformanceModuleState::Full},
        {"Off ", PerformanceModuleState::Full},       {"", PerformanceModuleState::Full},
        {"7", PerformanceModuleState::Full},          {"-1", PerformanceModuleState::Full},
        {"garbage", PerformanceModuleState::Full},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("<absent>"));
        EXPECT_EQ(DebugPagePerfscope::ParseState(c.stored), c.expected);
    }

    // Each member drives its own module.
    DebugDataBlock& block = DebugDataBlock::Instance();
    // Four different inputs, two valid and two that fall back, so a value applied to the wrong
    // module would show.
    block.SetPerfscopeFpsState("TEXT");
    block.SetPerfscopeRamState(std::nullopt);
    block.SetPerfscopeAudioState("BACKGROUND");
    block.SetPerfscopeAdvancedState("7");
    // Moves RAM away from Full beforehand; otherwise the fall-back could not be told from Init
    // leaving the module alone.
    Overlay().SetRamState(PerformanceModuleState::Off);
    DebugPagePerfscope::Init();
    EXPECT_EQ(Overlay().GetFpsState(), PerformanceModuleState::Text);
    EXPECT_EQ(Overlay().GetRamState(), PerformanceModuleState::Full);
    EXPECT_EQ(Overlay().GetAudioState(), PerformanceModuleState::Background);
    EXPECT_EQ(Overlay().GetAdvancedState(), PerformanceModuleState::Full);
}

TEST_F(DebugPagesTest, InitWithANewBlockTurnsEveryModuleOff) {
    // No name is stored yet, but a new block holds "OFF" rather than absent names, so the
    // fall-back to Full does not apply.
    DebugPagePerfscope::Init();
    for (const ModuleCase& module : s_modules) {
        EXPECT_EQ(Overlay().GetState(module.Module), PerformanceModuleState::Off) << module.Label;
    }
}

TEST_F(DebugPagesTest, ToolsLinksEachReadyMadePageInOrder) {
    Engine::DebugPage& page = _menu.OpenPage<DebugPageInformation>();
    EXPECT_EQ(page.GetTitle(), "Tools");
    EXPECT_GE(page.GetContentRevision(), 1u);
    const std::vector<std::string> order = {"System Info",      "Time",    "Application", "Screen",
                                            "Quality Settings", "Physics", "Physics 2D",  "Graphics"};
    ASSERT_EQ(page.GetCells().size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        const Engine::DebugCell& cell = *page.GetCell(i);
        EXPECT_EQ(cell.GetLabel(), order[i]);
        EXPECT_STREQ(cell.GetKind(), "Link");
        EXPECT_EQ(cell.GetValueText(), "") << "no sub-text";
        // Opens the link's page on top of this one. Back must then return here, because Activate
        // takes an index into the current page's cells and the next turn expects the Tools list.
        ASSERT_TRUE(_menu.Activate(i));
        EXPECT_EQ(_menu.GetCurrentPage()->GetTitle(), order[i]) << "opens the matching ready-made page";
        EXPECT_TRUE(_menu.Back());
    }
}

} // namespace
