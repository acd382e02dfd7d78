/*
 * Exercises the manager that keeps one background track current, replacing it at once or by a
 * cross-fade. Whether a request changes anything is decided by the clip and not by the config, so
 * two configs sharing a clip count as the same track. Handles taken from Current before a change
 * let the tests follow the old player afterwards. The last cases cover players stopped behind the
 * manager's back, null configs and the scene component that starts or silences the music.
 */
#include "game/audio/BgmManager.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/game/audio/GameAudioFixture.h"

using namespace Game;
using namespace VxFramework;

namespace {

class BgmManagerTest : public GameAudioFixture {};

TEST_F(BgmManagerTest, SameClipThroughAnotherConfigChangesNothingNotEvenAFade) {
    AudioConfig& bed = MakeConfig("bed", 5.0f, R"("_type": "Music")");
    // Shares the clip of the first config but halves the volume scale, so applying this config by
    // mistake would show in the volume compared below.
    AudioConfig& sameClip =
        WriteConfig("bed_quiet", R"("_clip": {"asset": "audio/clips/bed"}, "_volumeScale": 0.5)");
    BgmManager::Play(&bed);
    const AudioPlayerHandle first = BgmManager::Current();
    ASSERT_TRUE(first.IsPlaying());
    Step(3);
    const float volume = first.GetAudioSource()->GetVolume();

    BgmManager::Play(&sameClip);
    // A fade time must not get round the comparison of clips; otherwise the running track would
    // fade out and restart.
    BgmManager::Play(&sameClip, 1.0f);
    BgmManager::Play(&bed, 1.0f);
    Step(30);
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_EQ(CurrentConfig(), &bed);
    EXPECT_FLOAT_EQ(first.GetAudioSource()->GetVolume(), volume);
    EXPECT_TRUE(first.GetAudioSource()->GetLoop());
}

TEST_F(BgmManagerTest, AnotherTrackReplacesTheCurrentOneAtOnce) {
    AudioConfig& home = MakeConfig("home", 2.0f, R"("_type": "Music")");
    AudioConfig& level = MakeConfig("level", 2.0f, R"("_type": "Music")");
    BgmManager::Play(&home);
    // Taken before the switch, since Current refers to the new track afterwards.
    const AudioPlayerHandle first = BgmManager::Current();
    BgmManager::Play(&level);
    EXPECT_FALSE(first.IsPlaying()) << "stopped at once";
    EXPECT_EQ(CurrentConfig(), &level);
    EXPECT_TRUE(BgmManager::Current().GetAudioSource()->GetLoop());
    Step(180);
    EXPECT_EQ(CurrentConfig(), &level) << "a track loops past its clip's length";
}

TEST_F(BgmManagerTest, CrossFadeFadesTheOldTrackOutAndTheNewOneInOverTheDuration) {
    AudioConfig& home = MakeConfig("home", 5.0f, R"("_type": "Music")");
    AudioConfig& level = MakeConfig("level", 5.0f, R"("_type": "Music")");
    BgmManager::Play(&home);
    const AudioPlayerHandle old = BgmManager::Current();
    Step();
    BgmManager::Play(&level, 1.0f);
    const AudioPlayerHandle fresh = BgmManager::Current();
    EXPECT_EQ(fresh.GetConfig(), &level);
    EXPECT_FLOAT_EQ(fresh.GetAudioSource()->GetVolume(), 0.0f) << "the new track starts silent";

    // 25 steps of 0.02 are 0.5 seconds, half of the one second fade, so both volumes should be
    // near 0.5. The tolerance leaves room for a step more or less.
    Step(25, 0.02f);
    ASSERT_TRUE(old.IsPlaying());
    EXPECT_NEAR(old.GetAudioSource()->GetVolume(), 0.5f, 0.05f);
    EXPECT_NEAR(fresh.GetAudioSource()->GetVolume(), 0.5f, 0.05f);

    // Another 0.6 seconds bring the total to 1.1, just past the end of the fade.
    Step(30, 0.02f);
    EXPECT_FALSE(old.IsPlaying()) << "the faded-out track stops itself";
    EXPECT_FLOAT_EQ(fresh.GetAudioSource()->GetVolume(), 1.0f);
}

TEST_F(BgmManagerTest, StopWithoutATrackDoesNothingAndStopForgetsTheTrack) {
    AudioConfig& sound = MakeConfig("coin");
    // A sound the manager did not start; stopping without a current track must not reach it.
    const AudioPlayerHandle other = AudioManager::Play(&sound, true);
    BgmManager::Stop();
    EXPECT_TRUE(other.IsPlaying()) << "nothing else is touched";

    AudioConfig& bed = MakeConfig("bed", 2.0f, R"("_type": "Music")");
    BgmManager::Play(&bed);
    const AudioPlayerHandle track = BgmManager::Current();
    BgmManager::Stop();
    EXPECT_FALSE(track.IsPlaying());
    EXPECT_EQ(CurrentConfig(), nullptr);
    // Works only because the stop forgot the track; a remembered clip would make this request look
    // like a repeat and be ignored.
    BgmManager::Play(&bed);
    EXPECT_TRUE(BgmManager::Current().IsPlaying()) << "the same clip plays again after a stop";
}

TEST_F(BgmManagerTest, TrackStoppedElsewhereIsNoLongerCurrent) {
    AudioConfig& bed = MakeConfig("bed", 2.0f, R"("_type": "Music")");
    AudioConfig& coin = MakeConfig("coin", 2.0f);
    BgmManager::Play(&bed);
    // Goes past the manager, which is not told that its track has ended and has to notice it by
    // itself.
    AudioManager::Stop(&bed);
    // The pooled player now plays another sound: the manager must neither keep it nor stop it.
    const AudioPlayerHandle reused = AudioManager::Play(&coin, true);
    // The cross-fade would fade out whatever still counted as the old track, so a stale reference
    // would silence the reused player within these steps.
    BgmManager::Play(&bed, 0.5f);
    Step(60);
    EXPECT_TRUE(reused.IsPlaying());
    EXPECT_EQ(CurrentConfig(), &bed);
    // Repeats the check for a direct stop: the new track ends while the reused player goes on.
    BgmManager::Stop();
    EXPECT_TRUE(reused.IsPlaying());
}

TEST_F(BgmManagerTest, NullConfigIsRejected) {
    EXPECT_THROW(BgmManager::Play(nullptr), std::invalid_argument);
    // The overload with a fade is checked separately, as null must be refused there too.
    EXPECT_THROW(BgmManager::Play(nullptr, 0.3f), std::invalid_argument);
}

TEST_F(BgmManagerTest, StarterContinuesTheSameClipAndSilencesWithoutATrack) {
    AudioConfig& bed = MakeConfig("bed", 5.0f, R"("_type": "Music")");
    // Another config on the same clip, which the starter below refers to by its asset path.
    WriteConfig("bed_again", R"("_clip": {"asset": "audio/clips/bed"}, "_type": "Music")");
    BgmManager::Play(&bed);
    const AudioPlayerHandle first = BgmManager::Current();

    Spawn("Continue", "Game.BgmStarter", R"("_bgm": {"asset": "audio/bed_again"})");
    Step();
    EXPECT_TRUE(first.IsPlaying()) << "no restart";
    // The current config stays the original one, which shows that the starter's request was
    // dropped rather than swapped in quietly.
    EXPECT_EQ(CurrentConfig(), &bed);

    // A starter without a track is a request for silence, so it stops the music instead of leaving
    // it alone.
    Spawn("Silence", "Game.BgmStarter", "");
    Step();
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_EQ(CurrentConfig(), nullptr);
}

} // namespace
