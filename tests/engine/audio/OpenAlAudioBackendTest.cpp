/*
 * Runs the audio service on the OpenAL backend, once with a device name that cannot be opened and
 * once with the default device. The first path ends on the silent backend; the second counts real
 * voices, and is skipped where no device opens.
 */
#include "engine/audio/OpenAlAudioBackend.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/NullAudioBackend.h"
#include "tests/engine/audio/AudioFixture.h"

using namespace Engine;

namespace {

class OpenAlAudioBackendTest : public AudioFixture {
protected:
    OpenAlAudioBackendTest() {
        // OpenAL Soft reads its driver list once per process: the silent driver keeps tests off the
        // speakers and gives CI, which has no sound card, a device to exercise. A developer's own
        // setting wins.
        setenv("ALSOFT_DRIVERS", "null", 0);
    }
};

TEST_F(OpenAlAudioBackendTest, WithoutADeviceTheServiceWarnsAndFallsBackToSilence) {
    AudioSource& source = MakeSource("Speaker", MakeClip("coin", 0.5f));
    // SetBackend returns false, yet the service is left with a working silent backend instead of
    // none.
    EXPECT_FALSE(_audio.SetBackend(std::make_unique<OpenAlAudioBackend>("no such output device")));
    EXPECT_TRUE(_log.Contains(LogLevel::Warning,
                              "audio: no output device could be opened named 'no such output device'"));
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "the 'openal' backend could not start; sound is off"));
    EXPECT_NE(_audio.GetBackendAs<NullAudioBackend>(), nullptr);

    source.Play();
    Step(3);
    EXPECT_FALSE(source.IsPlaying()) << "nothing plays without a device";
    // Pausing and resuming must also run through the fallback without trouble.
    GetWorld().RaisePause(true);
    GetWorld().RaisePause(false);
    Step();
}

TEST_F(OpenAlAudioBackendTest, PlaysPausesAndStopsOnADevice) {
    if (!_audio.SetBackend(std::make_unique<OpenAlAudioBackend>())) {
        GTEST_SKIP() << "no OpenAL device here";
    }
    // The service owns the backend, so this pointer is used only until SetBackend replaces it at
    // the end.
    auto* backend = _audio.GetBackendAs<OpenAlAudioBackend>();
    ASSERT_NE(backend, nullptr);
    EXPECT_FALSE(backend->GetDeviceName().empty());

    // 22050 * 2 mono samples at 22050 Hz make a two second tone.
    const auto clip = AudioClip::FromFloat("tone", 22050, 1, std::vector<float>(22050 * 2, 0.25f));
    AudioSource& music = MakeSource("Music", clip);
    music.SetLoop(true);
    AudioSource& voice = MakeSource("Voice", clip, {3.0f, 0.0f, 4.0f});
    voice.SetSpatialBlend(1.0f);
    music.Play();
    voice.Play();
    // The one-shot gets a voice of its own beside the source's clip, which makes three with the
    // music.
    voice.PlayOneShot(*clip, 0.5f);
    Step();
    EXPECT_EQ(backend->GetVoiceCount(), 3u) << "several voices play at once";
    EXPECT_TRUE(music.IsPlaying());

    music.Pause();
    music.UnPause();
    EXPECT_TRUE(music.IsPlaying());
    music.SetVolume(0.3f);
    music.SetPitch(1.2f);
    Step();

    GetWorld().RaisePause(true);
    EXPECT_TRUE(music.IsPlaying()) << "a paused output keeps its voices";
    GetWorld().RaisePause(false);

    // Stop ends the source's clip and its one-shot together, taking the count from 3 to 1.
    voice.Stop();
    Step();
    EXPECT_EQ(backend->GetVoiceCount(), 1u);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    // Read without a Step in between: stopping frees the voice at once.
    EXPECT_EQ(backend->GetVoiceCount(), 0u);
    EXPECT_TRUE(_audio.SetBackend(std::make_unique<NullAudioBackend>()));
}

} // namespace
