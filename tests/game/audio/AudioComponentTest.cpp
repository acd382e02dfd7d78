/*
 * Spawns audio components from content text and observes them through the audio manager, looking
 * players up by their config. A component draws a config from its list when it plays and remembers
 * it; stopping goes by that config, not by a handle to the player it started. The tests fix the
 * position of a one-shot, the consequence of stopping by config, and the case where nothing was
 * drawn.
 */
#include "game/audio/AudioComponent.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/game/audio/GameAudioFixture.h"

using namespace Game;
using namespace VxFramework;

namespace {

class AudioComponentTest : public GameAudioFixture {};

TEST_F(AudioComponentTest, PlaysAOneShotWhereItStandsOnActivationWithoutFollowing) {
    AudioConfig& chime = MakeConfig("chime", 2.0f, R"("_is3D": true)");
    Engine::SceneObject& object =
        Spawn("Chime", "Game.AudioComponent",
              R"("_audioConfigs": [{"asset": "audio/chime"}], "_playOnEnable": true)",
              R"({"position": [3, 1, -2]})");
    // Enabling the object has already started the sound, so the player can be looked up without a
    // step.
    const AudioPlayerHandle played = AudioManager::Find(&chime);
    ASSERT_TRUE(played.IsPlaying());
    EXPECT_EQ(object.GetComponent<AudioComponent>()->Config(), &chime);
    EXPECT_EQ(played.Get()->GetTransform().GetPosition(), glm::vec3(3.0f, 1.0f, -2.0f));
    EXPECT_FALSE(played.GetAudioSource()->GetLoop());

    // The position is taken once, when the sound starts; moving the object afterwards must leave
    // the player where it was.
    object.GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    Step(5);
    EXPECT_EQ(played.Get()->GetTransform().GetPosition(), glm::vec3(3.0f, 1.0f, -2.0f));
    Step(130);
    EXPECT_FALSE(played.IsPlaying()) << "a one-shot ends after its clip";
}

TEST_F(AudioComponentTest, StopOnDisableStopsTheFirstPlayerOfTheDrawnConfig) {
    AudioConfig& chime = MakeConfig("chime", 5.0f);
    // Started before the component's own player, so it is registered first under the same config
    // and is the one a stop by config reaches.
    const AudioPlayerHandle earlier = AudioManager::Play(&chime, true);
    Engine::SceneObject& object = Spawn("Chime", "Game.AudioComponent",
                                        R"("_audioConfigs": [{"asset": "audio/chime"}], "_playOnEnable": true,
                                           "_stopOnDisable": true)");
    const AudioComponent& component = *object.GetComponent<AudioComponent>();
    ASSERT_EQ(component.Config(), &chime);
    object.SetActive(false);
    EXPECT_FALSE(earlier.IsPlaying()) << "the first registered player of the config, not its own";
}

TEST_F(AudioComponentTest, EmptyListOrNoDrawYetDoesNothing) {
    Engine::SceneObject& object =
        Spawn("Quiet", "Game.AudioComponent",
              R"("_audioConfigs": [], "_playOnEnable": true, "_stopOnDisable": true)");
    AudioComponent& component = *object.GetComponent<AudioComponent>();
    // Nothing can be drawn from an empty list, so the config stays null, and both the direct stop
    // and the one on disable must cope with that.
    component.Play();
    component.Stop();
    object.SetActive(false);
    EXPECT_EQ(component.Config(), nullptr);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
}

} // namespace
