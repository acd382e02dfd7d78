/*
 * Plays clips on a recording backend and checks the gain and listener pose that the audio service
 * sends to it. Scene changes are made first, then Step runs the frames that pass them on, so
 * backend values are read after a Step. Gain depends on the distance between source and listener,
 * the rolloff curve and the spatial blend, while the pose comes from whichever listener is active.
 */
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "tests/engine/audio/AudioFixture.h"

using namespace Engine;

namespace {

class AudioSpatialTest : public AudioFixture {
protected:
    float GainOf(const AudioSource& source) {
        // A missing voice gives -1, a gain no case expects, so a source that never reached the
        // backend fails the comparison.
        const RecordedVoice* voice = _backend.FindLatestVoiceOf(source.GetId());
        return voice != nullptr ? voice->Params.Gain : -1.0f;
    }
};

TEST_F(AudioSpatialTest, GainRollsOffBetweenMinimumAndMaximumDistanceByTheBlend) {
    GetWorld().CreateObject("Camera").AddComponent<AudioListener>();
    const auto clip = MakeClip("hit", 5.0f);
    struct Case {
        AudioRolloff Rolloff;
        float Blend;
        float Distance;
        float Expected;
    };
    // With volume 0.8 and distances 1 to 10, logarithmic gain is 0.8 / distance, with distance
    // clamped to that range: 0.5 counts as 1, 40 counts as 10. Linear at 5.5 is (10 - 5.5) / 9 =
    // 0.5, giving 0.4. Blend 0.5 mixes that with full gain: 0.8 * (0.5 + 0.25) = 0.6.
    const Case cases[] = {
        {AudioRolloff::Logarithmic, 1.0f, 0.5f, 0.8f},   {AudioRolloff::Logarithmic, 1.0f, 4.0f, 0.2f},
        {AudioRolloff::Logarithmic, 1.0f, 40.0f, 0.08f}, {AudioRolloff::Linear, 1.0f, 5.5f, 0.4f},
        {AudioRolloff::Linear, 1.0f, 20.0f, 0.0f},       {AudioRolloff::Linear, 0.5f, 5.5f, 0.6f},
        {AudioRolloff::Linear, 0.0f, 20.0f, 0.8f},
    };
    for (const Case& c : cases) {
        AudioSource& source = MakeSource("Speaker", clip, {0.0f, 0.0f, c.Distance});
        source.SetVolume(0.8f);
        source.SetRolloff(c.Rolloff);
        source.SetSpatialBlend(c.Blend);
        source.SetMinDistance(1.0f);
        source.SetMaxDistance(10.0f);
        source.Play();
        Step();
        EXPECT_NEAR(GainOf(source), c.Expected, 1e-5f)
            << "blend " << c.Blend << " at distance " << c.Distance;
        GetWorld().DestroyImmediate(source.GetSceneObject());
    }
}

TEST_F(AudioSpatialTest, AMovingSourceOrListenerChangesTheGain) {
    SceneObject& camera = GetWorld().CreateObject("Camera");
    camera.AddComponent<AudioListener>();
    AudioSource& source = MakeSource("Speaker", MakeClip("teacher_teach_loop", 5.0f), {0.0f, 0.0f, 2.0f});
    source.SetSpatialBlend(1.0f);
    source.Play();
    Step();
    EXPECT_NEAR(GainOf(source), 0.5f, 1e-5f);

    source.GetTransform().SetPosition({0.0f, 0.0f, 4.0f});
    Step();
    EXPECT_NEAR(GainOf(source), 0.25f, 1e-5f);
    EXPECT_EQ(_backend.FindLatestVoiceOf(source.GetId())->Params.Position, glm::vec3(0.0f, 0.0f, 4.0f));

    // The source stays at z = 4, so moving the listener to z = 3 leaves a distance of 1 and full
    // gain.
    camera.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    Step();
    EXPECT_NEAR(GainOf(source), 1.0f, 1e-5f);
}

TEST_F(AudioSpatialTest, TheListenerFollowsTheLatestActiveListenerTransform) {
    EXPECT_EQ(_audio.GetActiveListener(), nullptr);
    Step();
    EXPECT_EQ(_backend.GetListener(), AudioListenerParams{}) << "no listener: the origin, facing +Z";

    SceneObject& first = GetWorld().CreateObject("First");
    first.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    AudioListener& firstListener = first.AddComponent<AudioListener>();
    SceneObject& second = GetWorld().CreateObject("Second");
    second.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    AudioListener& secondListener = second.AddComponent<AudioListener>();
    EXPECT_TRUE(secondListener.IsActiveListener());
    EXPECT_FALSE(firstListener.IsActiveListener());

    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    second.GetTransform().SetRotation(turned);
    Step();
    EXPECT_EQ(_backend.GetListener().Position, glm::vec3(2.0f, 0.0f, 0.0f));
    // A dot product near 1 means equal unit rotations without demanding bit-equal floats.
    EXPECT_NEAR(glm::dot(_backend.GetListener().Rotation, turned), 1.0f, 1e-5f);

    // Counted after the Step that sent the rotation, so a further call could come only from the
    // idle frames.
    const std::size_t listenerCalls = _backend.CountCalls(AudioCallKind::Listener);
    Step(3);
    EXPECT_EQ(_backend.CountCalls(AudioCallKind::Listener), listenerCalls)
        << "a still listener is not re-sent";

    second.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(_backend.GetListener().Position, glm::vec3(3.0f, 0.0f, 0.0f));

    // Deactivating the latest listener hands the role back to the earlier one, whose position is
    // then sent.
    second.SetActive(false);
    Step();
    EXPECT_TRUE(firstListener.IsActiveListener());
    EXPECT_EQ(_backend.GetListener().Position, glm::vec3(1.0f, 0.0f, 0.0f));

    second.SetActive(true);
    EXPECT_TRUE(secondListener.IsActiveListener()) << "re-activation makes it the latest";
    GetWorld().DestroyImmediate(second);
    GetWorld().DestroyImmediate(first);
    EXPECT_EQ(_audio.GetActiveListener(), nullptr);
}

} // namespace
