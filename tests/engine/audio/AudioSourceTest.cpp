/*
 * Checks AudioSource and its AudioService against a backend that records each call it gets. Play,
 * Pause and Stop change what the source reports at once, but a new voice and changed settings
 * reach the backend only in the audio update of a world step, while stops and seeks reach it
 * directly. Tests therefore step the world before they look for Play or Params calls. Clips have
 * exact lengths and steps a fixed duration, so the expected playback times can be worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/content/FieldVisitor.h"
#include "engine/time/Time.h"
#include "tests/engine/audio/AudioFixture.h"

using namespace Engine;

namespace {

class AudioSourceTest : public AudioFixture {};

TEST_F(AudioSourceTest, PlayPauseUnPauseStopReachTheBackendAndTrackTheVoice) {
    const auto clip = MakeClip("coin", 1.0f);
    AudioSource& source = MakeSource("Speaker", clip, {1.0f, 2.0f, 3.0f});
    source.SetVolume(0.8f);
    source.SetPitch(1.5f);

    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(_backend.CountCalls(AudioCallKind::Play), 0u) << "voices start at the frame's audio update";
    Step(1, 0.1f);
    const std::vector<AudioCall> plays = _backend.CallsOf(AudioCallKind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].Source, source.GetId());
    EXPECT_EQ(plays[0].Clip, "coin");
    EXPECT_FLOAT_EQ(plays[0].Params.Volume, 0.8f);
    EXPECT_FLOAT_EQ(plays[0].Params.Pitch, 1.5f);
    EXPECT_EQ(plays[0].Params.Position, glm::vec3(1.0f, 2.0f, 3.0f));
    // The step that starts the voice also advances it: 0.1 s at pitch 1.5 is 0.15 s of clip.
    EXPECT_NEAR(source.GetTime(), 0.15f, 1e-5f);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // Several steps, so that a Pause call repeated on each frame would be counted.
    Step(3, 0.1f);
    EXPECT_EQ(_backend.CountCalls(AudioCallKind::Pause), 1u);
    EXPECT_NEAR(source.GetTime(), 0.15f, 1e-5f) << "a paused clip holds its position";

    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Step(1, 0.1f);
    EXPECT_EQ(_backend.CountCalls(AudioCallKind::Resume), 1u);
    // The three paused steps add nothing: 0.15 + 0.1 * 1.5 = 0.3.
    EXPECT_NEAR(source.GetTime(), 0.3f, 1e-5f);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // No step lies between Stop() and this check, so the call must reach the backend directly and
    // not wait for the audio update.
    EXPECT_EQ(_backend.CountCalls(AudioCallKind::Stop), 1u);
    EXPECT_EQ(_backend.FindLatestVoiceOf(source.GetId()), nullptr);
    EXPECT_EQ(source.GetClip(), Handle<AudioClip>(*clip)) << "the source keeps its clip";
    EXPECT_EQ(_audio.GetVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayRestartsAndEndsAPause) {
    const auto clip = MakeClip("music", 2.0f);
    AudioSource& source = MakeSource("Music", clip);
    source.Play();
    Step(5, 0.1f);
    source.Pause();
    // Play on a paused source starts over and does not resume: 0.5 s had been played, yet one step
    // later the time is 0.1 and not 0.6.
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Step(1, 0.1f);
    EXPECT_EQ(_backend.CountCalls(AudioCallKind::Play), 2u);
    EXPECT_EQ(_backend.GetVoices().size(), 1u) << "the restart replaced the old voice";
    EXPECT_NEAR(source.GetTime(), 0.1f, 1e-5f);
}

// One run in two stages of 0.1 s frames. After FramesPlaying the clip must still sound at
// TimeWhilePlaying; after FramesUntilEnded more it must have ended, unless it loops.
struct EndCase {
    const char* Name;
    float Pitch;
    bool Loop;
    int FramesPlaying;
    float TimeWhilePlaying;
    int FramesUntilEnded;
};

// Uses WithParamInterface because AudioFixture already brings the gtest Test base, and
// TestWithParam would add a second one.
class AudioSourceEndTest : public AudioFixture, public ::testing::WithParamInterface<EndCase> {};

// The game's time scale is 0 throughout: playback runs on real time.
TEST_P(AudioSourceEndTest, ClipRunsOnRealTimeAndEndsUnlessLooping) {
    const EndCase& c = GetParam();
    Time::SetTimeScale(0.0f);
    AudioSource& source = MakeSource("Speaker", MakeClip("win", 0.5f));
    source.SetPitch(c.Pitch);
    source.SetLoop(c.Loop);
    source.Play();

    Step(c.FramesPlaying, 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.GetTime(), c.TimeWhilePlaying, 1e-4f);

    Step(c.FramesUntilEnded, 0.1f);
    EXPECT_EQ(source.IsPlaying(), c.Loop);
    EXPECT_EQ(_backend.CountCalls(AudioCallKind::Ended), c.Loop ? 0u : 1u);
    EXPECT_EQ(_backend.CountCalls(AudioCallKind::Stop), 0u) << "an ended voice is not stopped again";
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceEndTest,
                         ::testing::Values(EndCase{"Once", 1.0f, false, 4, 0.4f, 2},
                                           EndCase{"FastPitchEndsSooner", 2.0f, false, 2, 0.4f, 1},
                                           EndCase{"SlowPitchLastsLonger", 0.5f, false, 9, 0.45f, 2},
                                           EndCase{"LoopWraps", 1.0f, true, 7, 0.2f, 20}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AudioSourceTest, ChangedSettingsReachTheBackendOnceAtTheAudioUpdate) {
    AudioSource& source = MakeSource("Speaker", MakeClip("hit", 5.0f));
    source.Play();
    Step();
    // The id is kept so that later lookups prove this voice was updated, not replaced by a new
    // one.
    const AudioVoiceId voice = _backend.FindLatestVoiceOf(source.GetId())->Id;
    Step(3);
    EXPECT_EQ(_backend.CountCalls(AudioCallKind::Params), 0u) << "unchanged settings are not sent again";

    source.SetVolume(0.25f);
    source.SetPitch(0.75f);
    source.SetLoop(true);
    Step();
    // Three setters before one step give one Params call, since changes are gathered until the
    // audio update.
    ASSERT_EQ(_backend.CountCalls(AudioCallKind::Params), 1u);
    const RecordedVoice* recorded = _backend.FindVoice(voice);
    EXPECT_FLOAT_EQ(recorded->Params.Volume, 0.25f);
    EXPECT_FLOAT_EQ(recorded->Params.Gain, 0.25f);
    EXPECT_FLOAT_EQ(recorded->Params.Pitch, 0.75f);
    EXPECT_TRUE(recorded->Params.Loop);

    source.SetMute(true);
    Step();
    EXPECT_TRUE(_backend.FindVoice(voice)->Params.Mute);
    // Gain is the loudness that results from volume and mute: 0.25 before, 0 while muted.
    EXPECT_FLOAT_EQ(_backend.FindVoice(voice)->Params.Gain, 0.0f);
    source.SetMute(false);
    Step();
    EXPECT_FLOAT_EQ(_backend.FindVoice(voice)->Params.Gain, 0.25f) << "unmuting restores the volume at once";
}

TEST_F(AudioSourceTest, SettingsAreClampedToTheirRanges) {
    AudioSource& source = MakeSource("Speaker", nullptr);
    // Volume and pitch are tried beyond both ends of their ranges, blend and minimum distance only
    // below zero. Values out of range are moved to the nearest limit, not refused.
    source.SetVolume(1.5f);
    source.SetPitch(-2.0f);
    source.SetSpatialBlend(-1.0f);
    source.SetMinDistance(-3.0f);
    EXPECT_FLOAT_EQ(source.GetVolume(), 1.0f);
    EXPECT_FLOAT_EQ(source.GetPitch(), AudioSource::MinPitch);
    EXPECT_FLOAT_EQ(source.GetSpatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(source.GetMinDistance(), 0.0f);
    source.SetPitch(10.0f);
    source.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source.GetPitch(), AudioSource::MaxPitch);
    EXPECT_FLOAT_EQ(source.GetVolume(), 0.0f);
}

// A play followed at once by a position or a fade's first volume must not sound a frame at the old
// settings.
TEST_F(AudioSourceTest, AVoiceStartsWithTheSettingsOfTheEndOfTheFrame) {
    AudioSource& source = MakeSource("Music", MakeClip("music_home", 2.0f));
    source.Play();
    source.SetVolume(0.0f);
    source.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Step();
    // The settings are read from the Play call itself; a Params call on a later frame would come
    // too late to keep the first frame silent.
    const std::vector<AudioCall> plays = _backend.CallsOf(AudioCallKind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].Params.Gain, 0.0f);
    EXPECT_EQ(plays[0].Params.Position, glm::vec3(5.0f, 0.0f, 0.0f));
}

TEST_F(AudioSourceTest, SetTimeMovesThePlayingClip) {
    AudioSource& source = MakeSource("Speaker", MakeClip("music", 2.0f));
    source.Play();
    // No voice exists yet, so this sets where the voice will start: the Play call carries 0.5, and
    // the 0.1 s step brings the time to 0.6.
    source.SetTime(0.5f);
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(_backend.CallsOf(AudioCallKind::Play).at(0).Time, 0.5f);
    EXPECT_NEAR(source.GetTime(), 0.6f, 1e-5f);
    source.SetTime(9.0f);
    // With a voice running, the seek is sent at once, without a step.
    EXPECT_FLOAT_EQ(_backend.CallsOf(AudioCallKind::Seek).at(0).Time, 2.0f) << "clamped to the clip";
    source.Stop();
    // A stopped source has no playing clip to move, so its time stays 0.
    source.SetTime(1.0f);
    EXPECT_FLOAT_EQ(source.GetTime(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopWithTheSource) {
    const auto loop = MakeClip("teacher_teach_loop", 1.0f);
    const auto hit = MakeClip("hit", 0.2f);
    AudioSource& source = MakeSource("Teacher", loop);
    source.SetVolume(0.5f);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(*hit, 0.5f);
    source.PlayOneShot(*hit);
    Step(1, 0.1f);

    // Voices start in the order they were asked for: the loop first, then the two one-shots.
    const std::vector<AudioCall> plays = _backend.CallsOf(AudioCallKind::Play);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[1].Clip, "hit");
    // A one-shot's volume is the source's volume times its own scale: 0.5 * 0.5 = 0.25. Without a
    // scale it is the source's 0.5.
    EXPECT_FLOAT_EQ(plays[1].Params.Volume, 0.25f);
    EXPECT_FALSE(plays[1].Params.Loop) << "one-shots never loop";
    EXPECT_FLOAT_EQ(plays[2].Params.Volume, 0.5f);

    // Three steps in all make 0.3 s, past the 0.2 s one-shots but well inside the 1 s loop.
    Step(2, 0.1f);
    EXPECT_EQ(_backend.CountCalls(AudioCallKind::Ended), 2u);
    EXPECT_TRUE(source.IsPlaying()) << "the one-shots ending does not end the clip";

    source.PlayOneShot(*hit);
    // The short step starts the one-shot but leaves it far from its 0.2 s end, so it must be
    // Stop() that empties the voice list.
    Step(1, 0.01f);
    source.Stop();
    EXPECT_TRUE(_backend.GetVoices().empty());
}

TEST_F(AudioSourceTest, AOneShotAloneDoesNotMakeTheSourcePlaying) {
    AudioSource& source = MakeSource("Speaker", nullptr);
    // MakeClip keeps the clip in the fixture. One from NewClip would be freed at the end of this
    // statement, and its voice would end with it.
    source.PlayOneShot(*MakeClip("coin", 0.3f));
    Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(_backend.GetVoices().size(), 1u);
}

TEST_F(AudioSourceTest, DeactivatingStopsAndPlayOnAwakePlaysOnActivation) {
    AudioSource& source = MakeSource("Speaker", MakeClip("music", 2.0f));
    source.Play();
    source.PlayOneShot(*MakeClip("coin", 1.0f));
    Step();
    source.GetSceneObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // One stop for the clip and one for the one-shot, both sent without waiting for a step.
    EXPECT_EQ(_backend.CountCalls(AudioCallKind::Stop), 2u);

    source.SetPlayOnAwake(true);
    // Nobody calls Play here; with play-on-awake set, activation alone starts the clip.
    source.GetSceneObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // Disabling the component stops the source just as deactivating its object does.
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DestroyingThePlayingObjectStopsItsVoices) {
    AudioSource& source = MakeSource("Speaker", MakeClip("music", 2.0f));
    source.Play();
    Step();
    GetWorld().Destroy(source.GetSceneObject());
    // After this step the voice must be gone from both the backend and the service's own count.
    Step();
    EXPECT_TRUE(_backend.GetVoices().empty());
    EXPECT_EQ(_audio.GetVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayWithoutAClipOrOnAnInactiveSourceWarnsAndPlaysNothing) {
    AudioSource& empty = MakeSource("Empty", nullptr);
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "AudioSource on 'Empty': Play without a clip"));

    AudioSource& hidden = MakeSource("Hidden", MakeClip("coin", 0.3f));
    hidden.GetSceneObject().SetActive(false);
    hidden.Play();
    // A one-shot on an inactive source is refused as well, even though the clip itself is fine.
    hidden.PlayOneShot(hidden.GetClip());
    EXPECT_FALSE(hidden.IsPlaying());
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "AudioSource on 'Hidden': Play on an inactive source"));
    // Voices start only during a step, so without one the count of zero would prove nothing.
    Step();
    EXPECT_EQ(_backend.CountCalls(AudioCallKind::Play), 0u);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheSource) {
    AudioSource& source = MakeSource("Speaker", MakeClip("a", 1.0f));
    const auto other = MakeClip("b", 1.0f);
    source.Play();
    Step();
    source.SetClip(source.GetClip());
    EXPECT_TRUE(source.IsPlaying()) << "the same clip changes nothing";
    source.SetClip(*other);
    // The source does not go on with the new clip by itself; it needs another Play().
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(_backend.CountCalls(AudioCallKind::Stop), 1u);
}

TEST_F(AudioSourceTest, AReleasedClipEndsItsVoice) {
    // NewClip, not MakeClip: the fixture would otherwise hold a second owner and the reset below
    // would free nothing. The source does not keep its clip alive.
    auto clip = NewClip("temporary", 2.0f);
    AudioSource& source = MakeSource("Speaker", clip);
    source.Play();
    Step();
    clip.reset();
    Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(_backend.GetVoices().empty());
}

TEST_F(AudioSourceTest, PausingTheApplicationFreezesTheOutputAndResumingContinues) {
    AudioSource& source = MakeSource("Speaker", MakeClip("music", 2.0f));
    GetWorld().CreateObject("Camera").AddComponent<AudioListener>();
    source.Play();
    Step(2, 0.1f);

    GetWorld().RaisePause(true);
    EXPECT_TRUE(_audio.IsOutputPaused());
    EXPECT_EQ(_backend.CountCalls(AudioCallKind::PauseOutput), 1u)
        << "one pause however many components heard it";
    // Half a second of steps while the output is paused leaves the time at 0.2; the first step
    // after resuming brings it to 0.3.
    Step(5, 0.1f);
    EXPECT_NEAR(source.GetTime(), 0.2f, 1e-5f);

    GetWorld().RaisePause(false);
    EXPECT_EQ(_backend.CountCalls(AudioCallKind::ResumeOutput), 1u);
    Step(1, 0.1f);
    EXPECT_NEAR(source.GetTime(), 0.3f, 1e-5f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ANewBackendStopsEverySource) {
    AudioSource& source = MakeSource("Speaker", MakeClip("music", 2.0f));
    source.Play();
    Step();
    // From here on _backend refers to the backend that was replaced, so the test asks _audio for
    // the current one and leaves _backend alone.
    EXPECT_TRUE(_audio.SetBackend(std::make_unique<NullAudioBackend>()));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NE(_audio.GetBackendAs<NullAudioBackend>(), nullptr);
    // A service must have a backend: null is refused with an exception.
    EXPECT_THROW(_audio.SetBackend(nullptr), std::invalid_argument);
}

TEST_F(AudioSourceTest, VisitFieldsLoadsClampedDesignerData) {
    // A loader that writes a fixed value into every float field and sets every flag.
    class Loader final : public FieldVisitor {
    public:
        bool IsLoading() const override { return true; }
        void Field(std::string_view, bool& value) override { value = true; }
        void Field(std::string_view, std::int32_t&) override {}
        void Field(std::string_view, std::int64_t&) override {}
        void Field(std::string_view, float& value) override { value = 7.0f; }
        void Field(std::string_view, double&) override {}
        void Field(std::string_view, std::string&) override {}
        void Field(std::string_view, glm::vec2&) override {}
        void Field(std::string_view, glm::vec3&) override {}
        void Field(std::string_view, glm::vec4&) override {}
        void Field(std::string_view, glm::quat&) override {}
        void Field(std::string_view, glm::ivec2&) override {}
        void Field(std::string_view, glm::ivec3&) override {}
        void EnumField(std::string_view, std::int64_t& value, const EnumInfo&) override { value = 1; }
        // Only notes the name and leaves the slot untouched, so the source still has no clip.
        void Reference(std::string_view name, ReferenceSlot&) override { References.emplace_back(name); }
        bool BeginObject(std::string_view) override { return false; }
        void EndObject() override {}
        bool BeginArray(std::string_view, std::size_t&) override { return false; }
        void EndArray() override {}
        std::vector<std::string> References;
    };
    AudioSource& source = MakeSource("Speaker", nullptr);
    Loader loader;
    // Each float field receives 7: volume and spatial blend are cut to 1 and pitch to MaxPitch,
    // while the maximum distance stays 7. The loader writes through references and not through the
    // setters, so the clamping has to happen within VisitFields.
    source.VisitFields(loader);
    EXPECT_EQ(loader.References, std::vector<std::string>{"_clip"});
    EXPECT_FLOAT_EQ(source.GetVolume(), 1.0f);
    EXPECT_FLOAT_EQ(source.GetPitch(), AudioSource::MaxPitch);
    EXPECT_FLOAT_EQ(source.GetSpatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(source.GetMaxDistance(), 7.0f);
    EXPECT_EQ(source.GetRolloff(), AudioRolloff::Linear);
    EXPECT_TRUE(source.GetLoop());
    EXPECT_TRUE(source.GetPlayOnAwake());
}

// No service, backend or voice carries from one world to the next.
TEST(AudioServiceWorldTest, EachWorldHasItsOwnService) {
    Log::SetEchoToStandardError(false);
    // Declared outside the inner scope so that the clip outlives the first world, and a missing
    // voice cannot be put down to a freed clip.
    const auto clip = AudioClip::FromInt16("music", 1000, 1, std::vector<std::int16_t>(2000, 0));
    ObjectId firstSource = 0;
    {
        World first;
        AudioService& audio = AudioService::Of(first);
        EXPECT_EQ(&AudioService::Of(first), &audio);
        AudioSource& source = first.CreateObject("Speaker").AddComponent<AudioSource>();
        // The id is saved because the source is destroyed with its world, and the second backend
        // is asked about it afterwards.
        firstSource = source.GetId();
        source.SetClip(*clip);
        source.Play();
        first.Step(0.1f);
        // Leaves the first service with a voice and a paused output, the state that must not show
        // up in the second world.
        audio.SetOutputPaused(true);
    }
    World second;
    // This must come before Of(): Find only looks for a service, while Of makes one when there is
    // none.
    EXPECT_EQ(AudioService::Find(second), nullptr);
    AudioService& audio = AudioService::Of(second);
    auto* backend = audio.GetBackendAs<RecordingAudioBackend>();
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(backend->GetVoices().empty());
    EXPECT_EQ(backend->FindLatestVoiceOf(firstSource), nullptr);
    EXPECT_FALSE(audio.IsOutputPaused());
}

} // namespace
