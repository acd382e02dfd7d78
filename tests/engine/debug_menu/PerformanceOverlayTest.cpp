/*
 * Checks the per-world performance overlay: how it is created, how its module states parse, and
 * how it turns frame times into rates. Stepping the world feeds it one sample per frame, and
 * RecordFrame adds one by hand. A module's state decides both how many lines it shows and, for the
 * frame history, whether samples are taken at all.
 */
#include "engine/debug_menu/PerformanceOverlay.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

class PerformanceOverlayTest : public WorldFixture {
protected:
    // Creates the overlay on first use, so a check that none exists yet has to run before calling
    // it.
    PerformanceOverlay& Overlay() { return PerformanceOverlay::Of(GetWorld()); }
};

TEST_F(PerformanceOverlayTest, OneOverlayPerWorldWithEveryModuleFull) {
    EXPECT_EQ(nullptr, PerformanceOverlay::Find(GetWorld()));
    PerformanceOverlay& overlay = Overlay();
    EXPECT_EQ(&overlay, &PerformanceOverlay::Current());
    EXPECT_EQ(&overlay, PerformanceOverlay::Find(GetWorld()));
    for (PerformanceModule module : {PerformanceModule::Fps, PerformanceModule::Ram, PerformanceModule::Audio,
                                     PerformanceModule::Advanced}) {
        EXPECT_EQ(PerformanceModuleState::Full, overlay.GetState(module));
    }
    overlay.SetAudioState(PerformanceModuleState::Background);
    overlay.SetAdvancedState(PerformanceModuleState::Off);
    EXPECT_EQ(PerformanceModuleState::Background, overlay.GetState(PerformanceModule::Audio));
    EXPECT_EQ(PerformanceModuleState::Full, overlay.GetRamState());
    // One past Off, the last member, so the setter refuses it.
    EXPECT_THROW(overlay.SetRamState(static_cast<PerformanceModuleState>(5)), std::invalid_argument);

    // A new world starts a new overlay.
    _world.reset();
    _world = std::make_unique<World>();
    EXPECT_EQ(nullptr, PerformanceOverlay::Find(GetWorld()));
    // Audio was set to Background in the old world; Full here shows that no state crossed over.
    EXPECT_EQ(PerformanceModuleState::Full, Overlay().GetAudioState());
}

TEST_F(PerformanceOverlayTest, StateNamesParseExactly) {
    EXPECT_EQ("BACKGROUND", EnumToString(PerformanceModuleState::Background));
    EXPECT_EQ(PerformanceModuleState::Off, EnumParse<PerformanceModuleState>("OFF"));
    // The member's number is accepted as well as its name, but the name must match in case.
    EXPECT_EQ(PerformanceModuleState::Basic, EnumParse<PerformanceModuleState>("2"));
    EXPECT_EQ(std::nullopt, EnumParse<PerformanceModuleState>("basic"));
    EXPECT_EQ("FPS", EnumToString(PerformanceModule::Fps));
}

TEST_F(PerformanceOverlayTest, FrameRateFollowsTheFramesAndKeepsALimitedHistory) {
    // The overlay has to exist before the steps, since it samples frames as they run.
    PerformanceOverlay& overlay = Overlay();
    Step(10, 1.0f / 60.0f);
    EXPECT_EQ(10u, overlay.GetFrameTimes().size());
    EXPECT_NEAR(60.0f, overlay.GetCurrentFps(), 0.01f);

    overlay.ClearHistory();
    overlay.RecordFrame(1.0f / 30.0f);
    overlay.RecordFrame(1.0f / 60.0f);
    // Zero and negative times are dropped; otherwise the latest rate would no longer be 60.
    overlay.RecordFrame(0.0f);
    overlay.RecordFrame(-1.0f);
    EXPECT_NEAR(60.0f, overlay.GetCurrentFps(), 0.01f);
    // The average is frames over total time: 2 / (1/30 + 1/60) = 2 / 0.05 = 40, not the mean of
    // the two rates, which would be 45.
    EXPECT_NEAR(40.0f, overlay.GetAverageFps(), 0.01f);
    EXPECT_NEAR(30.0f, overlay.GetMinFps(), 0.01f);
    EXPECT_NEAR(60.0f, overlay.GetMaxFps(), 0.01f);

    overlay.ClearHistory();
    // Overfills the history by five, with frame i lasting i milliseconds so that each sample is
    // identifiable.
    for (std::size_t i = 1; i <= PerformanceOverlay::HistoryLength + 5; ++i) {
        overlay.RecordFrame(static_cast<float>(i) / 1000.0f);
    }
    const std::vector<float> frames = overlay.GetFrameTimes();
    ASSERT_EQ(PerformanceOverlay::HistoryLength, frames.size());
    // Samples 1 to 5 have been pushed out, leaving 6 at the front. The 125 expected at the back
    // fixes HistoryLength at 120.
    EXPECT_FLOAT_EQ(6.0f / 1000.0f, frames.front()) << "oldest first";
    EXPECT_FLOAT_EQ(125.0f / 1000.0f, frames.back());
    EXPECT_NEAR(1000.0f / 125.0f, overlay.GetCurrentFps(), 0.01f);
}

TEST_F(PerformanceOverlayTest, StatesDecideWhatIsShownAndSampled) {
    PerformanceOverlay& overlay = Overlay();
    struct Case {
        PerformanceModuleState State;
        std::size_t FpsLines;
        bool Samples;
    };
    // Background shows nothing yet keeps sampling, while Off does neither; that is the difference
    // between the two hidden states.
    const Case cases[] = {
        {PerformanceModuleState::Full, 4, true},  {PerformanceModuleState::Text, 3, true},
        {PerformanceModuleState::Basic, 1, true}, {PerformanceModuleState::Background, 0, true},
        {PerformanceModuleState::Off, 0, false},
    };
    for (const Case& test : cases) {
        const std::string name = EnumToString(test.State);
        // Empties the history for each case so that the count comes from its own two steps.
        overlay.ClearHistory();
        overlay.SetFpsState(test.State);
        Step(2);
        EXPECT_EQ(test.FpsLines, overlay.GetModuleLines(PerformanceModule::Fps).size()) << name;
        EXPECT_EQ(test.Samples ? 2u : 0u, overlay.GetFrameTimes().size()) << name;
        EXPECT_EQ(test.FpsLines > 0, overlay.IsShown(PerformanceModule::Fps)) << name;
        // FPS is the first block of the dump, and its header is printed even when the module shows
        // no lines.
        EXPECT_EQ(0u, overlay.Dump().find("FPS [" + name + "]\n")) << name;
    }

    overlay.SetFpsState(PerformanceModuleState::Full);
    overlay.SetRamState(PerformanceModuleState::Basic);
    overlay.SetAudioState(PerformanceModuleState::Text);
    overlay.SetAdvancedState(PerformanceModuleState::Off);
    // The loop ended on Off with a cleared history, so these two steps are the whole content of
    // the graph.
    Step(2);
    const std::string dump = overlay.Dump();
    EXPECT_NE(std::string::npos, dump.find("  60 FPS\n"));
    EXPECT_NE(std::string::npos, dump.find("  Graph: 2 frames\n"));
    EXPECT_NE(std::string::npos, dump.find("RAM [BASIC]\n  Resident "));
    EXPECT_EQ(std::string::npos, dump.find("Reserved")) << "BASIC shows the headline only";
    // The block directly follows its header, and its text reflects that no audio was started in
    // this test.
    EXPECT_NE(std::string::npos, dump.find("Audio [TEXT]\n  Audio not started\n"));
    EXPECT_NE(std::string::npos, dump.find("Advanced [OFF]\n"));
    // Advanced is the last block, so the dump must end right after its header when the module is
    // off.
    EXPECT_EQ(dump.size(), dump.find("Advanced [OFF]\n") + std::string("Advanced [OFF]\n").size());
}

} // namespace
