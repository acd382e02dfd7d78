/*
 * Checks one AudioPlayer through its whole life: Play copies the config to the audio source, the
 * player then follows a target, fades or waits out its clip, and finally parks in the pool. Time
 * advances only through Step, so each expectation follows from the number of frames and their
 * length. Many tests play twice on the same pooled player, because state left by the first play
 * (pitch, binding, fade, old handles) must not leak into the second. The backend's voice, read
 * with VoiceOf, shows what is really heard, while the handle shows whether the play still counts
 * as running.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/framework/audio/AudioFixture.h"

using namespace Engine;
using namespace VxFramework;

namespace {

class AudioPlayerTest : public AudioFixture {};

TEST_F(AudioPlayerTest, PlayAppliesTheConfigToTheSource) {
    AudioConfig& config =
        MakeConfig("hit", 0.5f, R"("_is3D": true, "_distance": [2, 25], "_volumeScale": 0.5)");
    // Moves game time to 0.3 s first, so that the play time checked below is a real time stamp and
    // not a zero that an unset field would also give.
    Step(3, 0.1f);
    const AudioPlayerHandle handle = AudioManager::Play(&config, false).SetPosition({1.0f, 2.0f, 3.0f});
    AudioPlayer& player = *handle.Get();
    const AudioSource& source = player.GetAudioSource();
    EXPECT_EQ(player.GetSceneObject().GetName(), "VxFramework.Audio.AudioPlayer");
    EXPECT_EQ(player.GetConfig(), &config);
    EXPECT_EQ(source.GetClip(), config.GetClip());
    EXPECT_FALSE(source.GetLoop());
    EXPECT_FLOAT_EQ(source.GetMinDistance(), 2.0f);
    EXPECT_FLOAT_EQ(source.GetMaxDistance(), 25.0f);
    EXPECT_FLOAT_EQ(source.GetSpatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(source.GetPitch(), 1.0f);
    EXPECT_FLOAT_EQ(source.GetVolume(), 0.5f);
    EXPECT_NEAR(player.GetPlayTime(), 0.3f, 1e-5f);
    EXPECT_TRUE(source.IsPlaying());

    // The source is set up by Play itself, but its voice is looked for only after a frame has run
    // the audio update.
    Step();
    ASSERT_NE(VoiceOf(player), nullptr);
    EXPECT_EQ(VoiceOf(player)->ClipName, "hit");
    EXPECT_EQ(VoiceOf(player)->Params.Position, glm::vec3(1.0f, 2.0f, 3.0f));

    AudioConfig& flat = MakeConfig("click", 0.5f);
    AudioPlayer& flatPlayer = *AudioManager::Play(&flat, true).Get();
    EXPECT_FLOAT_EQ(flatPlayer.GetAudioSource().GetSpatialBlend(), 0.0f);
    EXPECT_TRUE(flatPlayer.GetAudioSource().GetLoop());
    EXPECT_FLOAT_EQ(flatPlayer.GetAudioSource().GetMinDistance(), 1.0f) << "the default distances";
    EXPECT_FLOAT_EQ(flatPlayer.GetAudioSource().GetMaxDistance(), 10.0f);
}

TEST_F(AudioPlayerTest, PitchIsDrawnFromTheRangeOnlyWithVariationAndPlayResetsThePreviousPlay) {
    AudioConfig& varied =
        MakeConfig("grumble", 1.0f, R"("_pitchVariation": true, "_pitchVariationRange": [0.8, 1.2])");
    AudioConfig& plain = MakeConfig("plain", 1.0f, R"("_pitchVariationRange": [0.8, 1.2])");
    // The override pins the random source to its lowest value, which maps to the range's start of
    // 0.8; the highest value further down maps to its end of 1.2.
    Random::SetOverride([] { return 0u; });
    AudioPlayer& player = *AudioManager::Play(&varied, true).Get();
    EXPECT_FLOAT_EQ(player.GetAudioSource().GetPitch(), 0.8f);
    player.Stop();
    Random::SetOverride([] { return 0xFFFFFFFFu; });
    ASSERT_EQ(AudioManager::Play(&varied, true).Get(), &player);
    EXPECT_FLOAT_EQ(player.GetAudioSource().GetPitch(), 1.2f);

    SceneObject& target = GetWorld().CreateObject("Target");
    // Leaves three kinds of state on the player, a pitch of 2, a binding and a half-finished fade,
    // for the next Play to reset.
    player.SetPitch(2.0f).BindTo(&target.GetTransform()).FadeOut(1.0f);
    Step(5, 0.1f);
    player.Stop();
    ASSERT_EQ(AudioManager::Play(&plain, true).Get(), &player);
    EXPECT_FLOAT_EQ(player.GetAudioSource().GetPitch(), 1.0f) << "no variation: pitch 1";
    EXPECT_FLOAT_EQ(player.GetAudioSource().GetVolume(), 1.0f) << "the fade volume is 1 again";
    target.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    // 2 s is well past the end of the old 1 s fade-out; had it survived, it would have stopped the
    // player and the config check would fail.
    Step(20, 0.1f);
    EXPECT_EQ(player.GetTransform().GetPosition(), glm::vec3(0.0f)) << "the binding was cleared";
    EXPECT_EQ(player.GetConfig(), &plain);
}

TEST_F(AudioPlayerTest, OneShotReturnsToThePoolAfterTheClipLengthOfGameTime) {
    // A range of [2, 2] fixes the pitch at 2, so the 0.5 s clip is heard for only 0.25 s. After
    // 0.4 s the voice is gone but the player is still held, and after 0.6 s the 0.5 s delay has
    // released it.
    AudioConfig& config =
        MakeConfig("coin", 0.5f, R"("_pitchVariation": true, "_pitchVariationRange": [2, 2])");
    const AudioPlayerHandle handle = AudioManager::Play(&config, false);
    AudioPlayer& player = *handle.Get();
    Step(4, 0.1f);
    EXPECT_TRUE(handle.IsPlaying()) << "the delay ignores the pitch, although the sound has ended";
    EXPECT_EQ(VoiceOf(player), nullptr);
    Step(2, 0.1f);
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_TRUE(IsParked(player));
    EXPECT_EQ(AudioPlayerPool::CountInactive(), 1u);
    EXPECT_EQ(player.GetAudioSource().GetClip(), config.GetClip()) << "the source keeps its last clip";

    Time::SetTimeScale(0.0f);
    const AudioPlayerHandle paused = AudioManager::Play(&config, false);
    // 10 s of frames at time scale 0 add nothing to the delay, which then needs its full 0.5 s
    // once the scale is back at 1.
    Step(100, 0.1f);
    EXPECT_TRUE(paused.IsPlaying()) << "no game time passes at time scale 0";
    EXPECT_EQ(AudioPlayerPool::CountInactive(), 0u);
    Time::SetTimeScale(1.0f);
    Step(6, 0.1f);
    EXPECT_FALSE(paused.IsPlaying());
    EXPECT_EQ(AudioPlayerPool::CountInactive(), 1u);
}

TEST_F(AudioPlayerTest, LoopPlaysUntilStoppedAndStoppingTwiceIsHarmless) {
    AudioConfig& config = MakeConfig("wipe", 0.3f);
    const AudioPlayerHandle handle = AudioManager::Play(&config, true);
    AudioPlayer& player = *handle.Get();
    Step(50, 0.1f);
    EXPECT_TRUE(handle.IsPlaying());
    ASSERT_NE(VoiceOf(player), nullptr);
    player.Stop();
    // A second Stop that parked the player again would put it in the pool twice, and two later
    // sounds would share it; the inactive count of 1 rules that out.
    player.Stop();
    EXPECT_TRUE(IsParked(player));
    EXPECT_EQ(AudioPlayerPool::CountInactive(), 1u);
    Step();
    EXPECT_EQ(VoiceOf(player), nullptr);
}

TEST_F(AudioPlayerTest, BoundPlayerFollowsItsTargetAndStopsTheLateFrameAfterTheTargetDies) {
    AudioConfig& config = MakeConfig("laugh", 1.0f, R"("_is3D": true)");
    SceneObject& target = GetWorld().CreateObject("Character");
    target.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    const AudioPlayerHandle handle = AudioManager::Play(&config, true).BindTo(&target.GetTransform());
    AudioPlayer& player = *handle.Get();
    Step();
    EXPECT_EQ(player.GetTransform().GetPosition(), glm::vec3(1.0f, 0.0f, 0.0f));
    // The player has to move before the audio update of the same frame, or the voice would lag one
    // frame behind its target.
    EXPECT_EQ(VoiceOf(player)->Params.Position, glm::vec3(1.0f, 0.0f, 0.0f)) << "followed before audio";
    target.GetTransform().SetPosition({4.0f, 0.0f, 2.0f});
    Step();
    EXPECT_EQ(player.GetTransform().GetPosition(), glm::vec3(4.0f, 0.0f, 2.0f));

    // Destroy takes effect at the end of the next frame, so the player still finds its target
    // during that frame and notices the loss one frame later.
    GetWorld().Destroy(target);
    Step();
    EXPECT_TRUE(handle.IsPlaying()) << "the target dies at the end of this frame";
    Step();
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_TRUE(IsParked(player));
    EXPECT_EQ(AudioPlayerPool::CountInactive(), 1u);
}

TEST_F(AudioPlayerTest, FadeOutStopsAtItsEndUnlessAFadeInReplacesIt) {
    AudioConfig& config = MakeConfig("bgm", 1.0f, R"("_type": "Music", "_volumeScale": 0.5)");
    AudioPlayerHandle handle = AudioManager::Play(&config, true);
    AudioPlayer& player = *handle.Get();
    handle.FadeOut(1.0f);
    // Halfway through the fade the factor is 0.5, and the config's scale of 0.5 makes the volume
    // 0.25.
    Step(5, 0.1f);
    EXPECT_NEAR(player.GetAudioSource().GetVolume(), 0.25f, 1e-4f) << "linear, times the config's scale";
    Step(6, 0.1f);
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_TRUE(IsParked(player));

    handle = AudioManager::Play(&config, true);
    handle.FadeOut(1.0f, Ease::OutQuad);
    Step(5, 0.1f);
    // Only one fade runs at a time: the new one takes the place of the fade-out and with it the
    // stop at its end.
    handle.FadeIn(1.0f, Ease::InQuad);
    EXPECT_FLOAT_EQ(player.GetAudioSource().GetVolume(), 0.0f) << "the fade-in starts from 0 at once";
    EXPECT_TRUE(player.GetAudioSource().GetMute());
    // At 0.3 s a linear fade gives 0.3 * 0.5 = 0.15, whereas InQuad would give 0.09 * 0.5 = 0.045.
    Step(3, 0.1f);
    EXPECT_NEAR(player.GetAudioSource().GetVolume(), 0.15f, 1e-4f) << "the ease is not used";
    EXPECT_FALSE(player.GetAudioSource().GetMute());
    Step(20, 0.1f);
    EXPECT_TRUE(handle.IsPlaying()) << "the fade-out was killed";
    EXPECT_FLOAT_EQ(player.GetAudioSource().GetVolume(), 0.5f);
}

TEST_F(AudioPlayerTest, AHandleOfAnEndedPlayNeverReachesTheNextSoundOfItsPlayer) {
    AudioConfig& music = MakeConfig("music", 2.0f, R"("_type": "Music")");
    AudioConfig& hit = MakeConfig("hit", 1.0f);
    // A music manager keeps its track; something else stops everything meanwhile.
    const AudioPlayerHandle track = AudioManager::Play(&music, true);
    AudioPlayer& player = *track.Get();
    AudioManager::StopAll();
    const AudioPlayerHandle sound = AudioManager::Play(&hit, true);
    ASSERT_EQ(sound.Get(), &player) << "the pool recycled the player";
    EXPECT_EQ(track.Get(), nullptr);
    EXPECT_EQ(track.GetAudioSource(), nullptr);
    EXPECT_EQ(track.GetConfig(), nullptr);

    // Each call on the stale handle does nothing and still returns a handle, so the chain can go
    // on. The second of frames after it would let a 0.1 s fade finish if one had started on the
    // recycled player.
    track.SetPosition({9.0f, 9.0f, 9.0f}).SetPitch(0.5f).FadeOut(0.1f).Stop();
    Step(10, 0.1f);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_EQ(sound.GetConfig(), &hit);
    EXPECT_EQ(player.GetTransform().GetPosition(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(player.GetAudioSource().GetPitch(), 1.0f);
    EXPECT_FLOAT_EQ(player.GetAudioSource().GetVolume(), 1.0f);

    // A stopped play's handle stays inert, also once its player serves again.
    sound.Stop();
    EXPECT_FALSE(sound);
    const AudioPlayerHandle again = AudioManager::Play(&hit, true);
    // Both handles lead to players from the same pool, so this Stop has to be told apart by play
    // and not by player.
    sound.Stop();
    EXPECT_TRUE(again.IsPlaying());
    EXPECT_FALSE(AudioPlayerHandle().IsPlaying());
    AudioPlayerHandle().Stop().FadeIn(1.0f);
}

TEST_F(AudioPlayerTest, AConfigWithoutAReadableClipIsLoggedAndReleasesThePlayerAtOnce) {
    // The clip asset itself loads, but the sound file it names does not exist; the config named
    // unset has no clip reference at all.
    WriteContent("audio/clips/gone.json",
                 R"({"type": "Engine.AudioClipAsset", "fields": {"_file": "sounds/gone.wav"}})");
    AudioConfig& unset = WriteConfig("unset", R"("_volumeScale": 0.5)");
    AudioConfig& missing = WriteConfig("missing", R"("_clip": {"asset": "audio/clips/gone"})");
    for (AudioConfig* config : {&unset, &missing}) {
        SCOPED_TRACE(config->GetName());
        // Clearing per round ties the error to the current config; the message about gone.wav is
        // read after the loop, from the last round.
        _log.Clear();
        const AudioPlayerHandle handle = AudioManager::Play(config, false);
        EXPECT_FALSE(handle.IsPlaying());
        EXPECT_TRUE(_log.Contains(LogLevel::Error, "'" + config->GetName() + "' has no clip"));
        EXPECT_EQ(AudioPlayerPool::CountInactive(), 1u);
        EXPECT_FALSE(AudioManager::Find(config));
        // Gives the audio update a frame in which a wrongly started source would reach the backend
        // and show up in the Play count.
        Step();
    }
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "gone.wav"));
    EXPECT_EQ(_backend.CountCalls(AudioCallKind::Play), 0u);
    EXPECT_EQ(AudioPlayerPool::CountAll(), 1u);

    AudioConfig& good = MakeConfig("good");
    EXPECT_TRUE(AudioManager::Play(&good, false).IsPlaying()) << "the released player serves the next sound";
    EXPECT_EQ(AudioPlayerPool::CountAll(), 1u);
}

TEST_F(AudioPlayerTest, AClipSetInCodeIsPlayed) {
    AudioConfig& config = WriteConfig("coded", "");
    // 200 samples at 1000 per second on one channel make 0.2 s, so the 0.3 s stepped below is
    // enough to end the one-shot.
    AudioClipAsset clip(AudioClip::FromInt16("beep", 1000, 1, std::vector<std::int16_t>(200, 0)));
    config.SetClip(&clip);
    const AudioPlayerHandle handle = AudioManager::Play(&config, false);
    ASSERT_TRUE(handle.IsPlaying());
    Step();
    EXPECT_EQ(VoiceOf(*handle.Get())->ClipName, "beep");
    Step(3, 0.1f);
    EXPECT_FALSE(handle.IsPlaying()) << "released after the clip's 0.2 s";
}

} // namespace
