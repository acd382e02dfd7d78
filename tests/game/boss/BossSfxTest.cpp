/*
 * Checks the boss's sound front against the audio manager: which calls start a player, which reuse
 * one, and which stay silent. SetSounds chooses both the clips and whether teaching is a loop; a
 * loop is kept in a handle that PlayTeach and StopTeach resume and pause, while a one-shot is not
 * kept. The tests therefore look at that handle, at the manager's player count and at lookups by
 * sound config.
 */
#include "game/boss/BossSfx.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioPlayer.h"
#include "tests/framework/audio/AudioFixture.h"

using namespace Game;
using VxFramework::AudioManager;

namespace {

// A boss object with the sound front and one-second clips.
class BossSfxTest : public AudioFixture {
protected:
    BossSfxTest() : _object(GetWorld().CreateObject("Boss")), _sfx(_object.AddComponent<BossSfx>()) {}

    BossSfx::Sounds TeachOnly() {
        BossSfx::Sounds sounds;
        sounds.Teach = &MakeConfig("teach");
        return sounds;
    }

    // Declared before the component because members are initialised in this order and _sfx is
    // added to _object.
    Engine::SceneObject& _object;
    BossSfx& _sfx;
};

TEST_F(BossSfxTest, ALoopingTeachSoundIsStartedOnceThenPausedAndResumed) {
    _sfx.SetSounds(TeachOnly(), true);
    _sfx.PlayTeach();
    // Kept so that later checks can tell the first player from a replacement.
    const VxFramework::AudioPlayerHandle kept = _sfx.TeachAudioPlayer();
    ASSERT_TRUE(kept.IsPlaying());

    _sfx.StopTeach();
    EXPECT_TRUE(kept.GetAudioSource()->IsPaused());
    // 90 frames of 1/30 second are 3 seconds, three times the clip's length, so a player that was
    // still running down would have ended.
    Step(90, 1.0f / 30.0f);
    ASSERT_TRUE(kept.IsPlaying()) << "a paused loop outlasts its clip";

    _sfx.PlayTeach();
    // The second call finds the loop already running and must not start another on top of it.
    _sfx.PlayTeach();
    EXPECT_FALSE(kept.GetAudioSource()->IsPaused());
    EXPECT_EQ(_sfx.TeachAudioPlayer().Get(), kept.Get());
    EXPECT_EQ(AudioManager::PlayerCount(), 1u) << "every call resumes the same play";

    // Stopped from outside (all sounds stopped), the loop starts again at the next lesson.
    AudioManager::StopAll();
    _sfx.PlayTeach();
    EXPECT_TRUE(_sfx.TeachAudioPlayer().IsPlaying());
}

TEST_F(BossSfxTest, WithoutTheLoopEveryTeachIsAOneShotThatStopTeachLeavesAlone) {
    // Kept in a local so the same config pointer can be used for the lookup after StopTeach.
    const BossSfx::Sounds sounds = TeachOnly();
    _sfx.SetSounds(sounds, false);
    _sfx.PlayTeach();
    _sfx.PlayTeach();
    // One-shots may overlap, so two calls give two players.
    EXPECT_EQ(AudioManager::PlayerCount(), 2u);
    EXPECT_FALSE(_sfx.TeachAudioPlayer().IsPlaying());
    _sfx.StopTeach();
    const VxFramework::AudioPlayerHandle play = AudioManager::Find(sounds.Teach);
    ASSERT_TRUE(play.IsPlaying());
    EXPECT_FALSE(play.GetAudioSource()->IsPaused());
}

TEST_F(BossSfxTest, UnsetSoundsAndEmptyListsPlayNothing) {
    // SetSounds is not called, so each sound is at its default and every call has to cope with
    // having nothing to play.
    _sfx.PlaySlip();
    _sfx.PlayAngry();
    _sfx.PlayHit();
    _sfx.PlayLookBackward();
    _sfx.PlayPanic();
    _sfx.PlayStun();
    _sfx.PlayTransform();
    _sfx.PlayDie();
    _sfx.PlayGrumble();
    _sfx.PlayStartle();
    _sfx.PlaySuspect();
    _sfx.PlayTeach();
    _sfx.StopTeach();
    EXPECT_EQ(AudioManager::PlayerCount(), 0u);
}

TEST_F(BossSfxTest, SoundsFollowTheBossAndListsPlayTheDrawnEntry) {
    BossSfx::Sounds sounds;
    sounds.Hit = &MakeConfig("hit");
    sounds.Grumbles = {&MakeConfig("grumble_a"), &MakeConfig("grumble_b")};
    _sfx.SetSounds(sounds, false);

    _sfx.PlayHit();
    // The boss moves after the sound has started, so the new position can only be heard if the
    // player follows it.
    _object.GetTransform().SetPosition({3.0f, 1.0f, -2.0f});
    Step();
    const VxFramework::AudioPlayer* hit = AudioManager::Find(sounds.Hit).Get();
    ASSERT_NE(hit, nullptr);
    const Engine::Vector3 heard = hit->GetSceneObject().GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(heard.x, 3.0f);
    EXPECT_FLOAT_EQ(heard.z, -2.0f);

    // The largest possible draw has to give the last entry, index 1 of 2; scaling that rounded up
    // would run past the end of the list.
    Engine::Random::SetOverride([] { return std::uint32_t{0xFFFFFFFFu}; });
    _sfx.PlayGrumble();
    EXPECT_TRUE(AudioManager::Find(sounds.Grumbles[1]).IsPlaying());
    EXPECT_FALSE(AudioManager::Find(sounds.Grumbles[0]).IsPlaying());
}

} // namespace
