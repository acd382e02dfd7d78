/*
 * Checks how AudioPlayer objects are recycled: AudioManager::Play takes one from AudioPlayerPool,
 * and a stop or the end of a one-shot parks it there again. The tests compare the pool's counts,
 * the manager's registry and the scene objects in the world, which have to agree as players are
 * reused. Parking works as a stack, so the order of the Stop calls decides which player the next
 * Get returns. Players destroyed from outside have to drop out of both the registry and the stack.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/framework/audio/AudioFixture.h"

using namespace Engine;
using namespace VxFramework;

namespace {

class AudioPlayerPoolTest : public AudioFixture {
protected:
    // The true argument takes in inactive objects; without it the parked players would be missing
    // from the final count of 4.
    std::size_t PlayerObjects() const { return _world->FindObjectsByType<AudioPlayer>(true).size(); }
};

TEST_F(AudioPlayerPoolTest, PlayersAreReusedOnceThePoolHasGrown) {
    AudioConfig& config = MakeConfig("pickup", 0.2f);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::vector<AudioPlayerHandle> handles;
        for (int i = 0; i < 4; ++i) {
            handles.push_back(AudioManager::Play(&config, false));
        }
        EXPECT_EQ(AudioPlayerPool::CountAll(), 4u);
        EXPECT_EQ(PlayerObjects(), 4u);
        EXPECT_EQ(AudioManager::PlayerCount(), 4u);
        // 0.3 s outlasts the 0.2 s clip, so the four one-shots park themselves before the next
        // round asks for players.
        Step(3, 0.1f);
        for (const AudioPlayerHandle& handle : handles) {
            EXPECT_FALSE(handle.IsPlaying());
        }
        EXPECT_EQ(AudioPlayerPool::CountInactive(), 4u);
    }
    EXPECT_EQ(PlayerObjects(), 4u) << "no object is made per sound";
}

TEST_F(AudioPlayerPoolTest, PlayersArePersistentAndTheMostRecentlyParkedIsTakenFirst) {
    AudioConfig& config = MakeConfig("music", 1.0f, R"("_type": "Music")");
    GetWorld().SetBuildList({{"Home", [](World&) {}}, {"Map", [](World&) {}}});
    GetWorld().SwitchScene(0);
    AudioPlayer& first = *AudioManager::Play(&config, true).Get();
    AudioPlayer& second = *AudioManager::Play(&config, true).Get();
    EXPECT_TRUE(first.GetSceneObject().IsPersistent());
    EXPECT_TRUE(first.GetSceneObject().IsActiveSelf());

    GetWorld().SwitchScene(1);
    Step();
    EXPECT_TRUE(first.IsAlive());
    EXPECT_EQ(first.GetConfig(), &config) << "the music plays on across the scene switch";
    ASSERT_NE(VoiceOf(first), nullptr);

    first.Stop();
    second.Stop();
    EXPECT_FALSE(second.GetSceneObject().IsActiveSelf());
    EXPECT_EQ(&AudioPlayerPool::Get(), &second);
    EXPECT_TRUE(second.GetSceneObject().IsActiveSelf());
    EXPECT_EQ(&AudioPlayerPool::Get(), &first);
}

TEST_F(AudioPlayerPoolTest, PlayersDestroyedFromOutsideLeaveTheRegistryAndAreNeverHandedOut) {
    AudioConfig& config = MakeConfig("hit");
    AudioPlayer& kept = *AudioManager::Play(&config, true).Get();
    AudioPlayer& parked = *AudioManager::Play(&config, true).Get();
    AudioPlayer& playing = *AudioManager::Play(&config, true).Get();
    const AudioPlayerHandle playingHandle = playing.GetHandle();
    kept.Stop();
    parked.Stop();
    GetWorld().DestroyImmediate(parked.GetSceneObject());
    GetWorld().DestroyImmediate(playing.GetSceneObject());
    EXPECT_EQ(AudioManager::PlayerCount(), 1u);
    EXPECT_FALSE(playingHandle.IsPlaying());
    playingHandle.Stop().FadeOut(1.0f);

    // These calls act on the registered players, so a destroyed one left in the registry would be
    // touched here.
    AudioManager::VolumeSound.SetValue(0.5f);
    AudioManager::StopAll();
    AudioManager::Stop(&config, true);
    Step();

    EXPECT_EQ(&AudioPlayerPool::Get(), &kept) << "the destroyed player parked last is skipped";
    // The pool is empty by now, so Get has to make a player, which brings the registry from 1 to
    // 2.
    AudioPlayer& made = AudioPlayerPool::Get();
    EXPECT_NE(&made, &kept);
    EXPECT_TRUE(made.IsAlive());
    EXPECT_EQ(AudioManager::PlayerCount(), 2u);
}

} // namespace
