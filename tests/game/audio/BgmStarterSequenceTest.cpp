/*
 * Drives a playlist component through its music tracks and checks when the current track changes,
 * in what order, and what becomes of the track left behind. Clips are written with MakeConfig
 * before Spawn, whose JSON refers to them by asset path, and one step is taken before the current
 * track is read. Time moves only through Step, so switch times are compared with a tolerance of
 * two and a half steps.
 */
#include "game/audio/BgmStarterSequence.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "tests/game/audio/GameAudioFixture.h"

using namespace Game;
using namespace VxFramework;

namespace {

constexpr float s_delta = 0.05f;

class BgmStarterSequenceTest : public GameAudioFixture {
protected:
    // Steps until the current track's config changes (at most limit seconds); the seconds stepped.
    // elapsed: seconds already stepped since the current track began.
    float StepToNextTrack(float elapsed = 0.0f, float limit = 10.0f) {
        // Tracks are told apart by the address of their config, so a wrap onto the same config
        // does not count as a change and the loop runs on to limit.
        const AudioConfig* before = CurrentConfig();
        while (CurrentConfig() == before && elapsed < limit) {
            Step(1, s_delta);
            elapsed += s_delta;
        }
        return elapsed;
    }
};

TEST_F(BgmStarterSequenceTest, PlaysAShuffledOrderThenRepeatsItSwitchingAfterEachClipWithAFade) {
    AudioConfig& a = MakeConfig("a", 1.0f, R"("_type": "Music")");
    AudioConfig& b = MakeConfig("b", 1.5f, R"("_type": "Music")");
    AudioConfig& c = MakeConfig("c", 2.0f, R"("_type": "Music")");
    Spawn("Playlist", "Game.BgmStarterSequence",
          R"("_configs": [{"asset": "audio/a"}, {"asset": "audio/b"}, {"asset": "audio/c"}])");
    Step(1, s_delta);
    ASSERT_NE(CurrentConfig(), nullptr);

    std::vector<const AudioConfig*> order{CurrentConfig()};
    for (int i = 0; i < 5; ++i) {
        const AudioConfig* playing = CurrentConfig();
        const AudioPlayerHandle previous = BgmManager::Current();
        const float expected = playing->GetClip()->GetLength();
        // The first switch is timed from zero. Later ones start at 7 steps (0.35 s), which the
        // fade check below has already used up. The tolerance of 0.125 s is well under the 0.5 s
        // between clip lengths, so switching on another clip's length fails.
        EXPECT_NEAR(StepToNextTrack(i == 0 ? 0.0f : 7 * s_delta), expected, 2.5f * s_delta) << "switch " << i;
        order.push_back(CurrentConfig());
        EXPECT_TRUE(previous.IsPlaying()) << "the previous track fades out";
        Step(7, s_delta);
        EXPECT_FALSE(previous.IsPlaying()) << "within the 0.3 s fade";
    }
    EXPECT_EQ(std::set<const AudioConfig*>(order.begin(), order.begin() + 3),
              (std::set<const AudioConfig*>{&a, &b, &c}));
    EXPECT_EQ(order[3], order[0]);
    EXPECT_EQ(order[4], order[1]);
    EXPECT_EQ(order[5], order[2]);
}

TEST_F(BgmStarterSequenceTest, PausedGameTimeDelaysTheSwitch) {
    MakeConfig("a", 1.0f, R"("_type": "Music")");
    MakeConfig("b", 1.0f, R"("_type": "Music")");
    Spawn("Playlist", "Game.BgmStarterSequence",
          R"("_configs": [{"asset": "audio/a"}, {"asset": "audio/b"}])");
    Step(1, s_delta);
    const AudioConfig* first = CurrentConfig();
    Engine::Time::SetTimeScale(0.0f);
    // 60 steps make 3 s, three times the clip's length, so a switch timed on unscaled time would
    // show here.
    Step(60, s_delta);
    EXPECT_EQ(CurrentConfig(), first);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(StepToNextTrack(), 1.0f, 2.5f * s_delta);
}

TEST_F(BgmStarterSequenceTest, OneTrackKeepsLoopingAndAnEmptyListPlaysNothing) {
    MakeConfig("a", 0.5f, R"("_type": "Music")");
    Spawn("Empty", "Game.BgmStarterSequence", R"("_configs": [])");
    Step(1, s_delta);
    EXPECT_EQ(CurrentConfig(), nullptr);

    Spawn("Single", "Game.BgmStarterSequence", R"("_configs": [{"asset": "audio/a"}])");
    Step(1, s_delta);
    const AudioPlayerHandle track = BgmManager::Current();
    ASSERT_TRUE(track.IsPlaying());
    // 40 steps make 2 s, four lengths of the 0.5 s clip.
    Step(40, s_delta);
    EXPECT_TRUE(track.IsPlaying()) << "the wrap onto the same clip neither restarts nor fades";
    EXPECT_FLOAT_EQ(track.GetAudioSource()->GetVolume(), 1.0f);
}

TEST_F(BgmStarterSequenceTest, DestroyingThePlaylistLeavesTheTrackPlaying) {
    MakeConfig("a", 1.0f, R"("_type": "Music")");
    MakeConfig("b", 1.0f, R"("_type": "Music")");
    Engine::SceneObject& playlist = Spawn("Playlist", "Game.BgmStarterSequence",
                                          R"("_configs": [{"asset": "audio/a"}, {"asset": "audio/b"}])");
    Step(1, s_delta);
    const AudioPlayerHandle track = BgmManager::Current();
    GetWorld().Destroy(playlist);
    // 3 s is past the end of both 1 s clips.
    Step(60, s_delta);
    EXPECT_TRUE(track.IsPlaying());
    EXPECT_EQ(BgmManager::Current().GetConfig(), track.GetConfig());
}

} // namespace
