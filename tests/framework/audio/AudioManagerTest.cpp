/*
 * Checks the static audio manager: how volume settings reach the players, when it subscribes to
 * them, and which players Stop, StopAll and Find pick. Configs are written to a temporary folder
 * by the fixture, played through the manager, and then examined at three places: the player's
 * source, the pool counts and the voices of the recording backend. Changes on a source are visible
 * at once, while a voice follows with the next stepped frame, so a Step comes before voices are
 * read.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tests/framework/audio/AudioFixture.h"

using namespace Engine;
using namespace VxFramework;

namespace {

// Adds nothing to the fixture. The separate type gives these tests their own suite name, which
// also becomes part of the temporary folder's name.
class AudioManagerTest : public AudioFixture {};

// One row of the volume table. Type is the text written into the config's JSON, and Expected is
// the scale times the volume of that type times the master.
struct VolumeCase {
    const char* Name;
    const char* Type;
    float VolumeScale;
    float Master;
    float Music;
    float Sound;
    float Expected;
};

// The sound row gives 0.5 x 0.5 x 0.8 = 0.2 and the music row 0.5 x 0.25 x 0.8 = 0.1. In both, the
// volume of the other type is set to a different value, so mixing them up would show. The fade
// does not appear in the products because it stays at 1 here.
TEST_F(AudioManagerTest, VolumeIsFadeTimesScaleTimesTypeTimesMasterAndZeroMutes) {
    const VolumeCase cases[] = {
        {"all full", "Sound", 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
        {"sound follows the sound volume", "Sound", 0.5f, 0.8f, 0.1f, 0.5f, 0.5f * 0.5f * 0.8f},
        {"music follows the music volume", "Music", 0.5f, 0.8f, 0.25f, 0.9f, 0.5f * 0.25f * 0.8f},
        {"sound volume 0", "Sound", 1.0f, 1.0f, 1.0f, 0.0f, 0.0f},
        {"music volume 0", "Music", 1.0f, 1.0f, 0.0f, 1.0f, 0.0f},
        {"master 0", "Sound", 1.0f, 0.0f, 1.0f, 1.0f, 0.0f},
        {"scale 0", "Music", 0.0f, 1.0f, 1.0f, 1.0f, 0.0f},
    };
    int index = 0;
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The settings are static and outlive a loop pass, so each case first returns to full
        // volume.
        AudioManager::VolumeMaster.SetValue(1.0f);
        AudioManager::VolumeMusic.SetValue(1.0f);
        AudioManager::VolumeSound.SetValue(1.0f);
        // A name of its own gives each case separate config and clip files, so no case reads the
        // values of an earlier one.
        AudioConfig& config = MakeConfig("volume" + std::to_string(index++), 1.0f,
                                         std::string(R"("_type": ")") + c.Type + R"(", "_volumeScale": )" +
                                             std::to_string(c.VolumeScale));
        AudioPlayer& player = *AudioManager::Play(&config, true).Get();
        // Set after Play on purpose: the result then depends on the change reaching a player that
        // is already running.
        AudioManager::VolumeMaster.SetValue(c.Master);
        AudioManager::VolumeMusic.SetValue(c.Music);
        AudioManager::VolumeSound.SetValue(c.Sound);
        EXPECT_NEAR(player.GetAudioSource().GetVolume(), c.Expected, 1e-6f);
        EXPECT_EQ(player.GetAudioSource().GetMute(), c.Expected <= 0.0f);
        // The voice does not exist before the frame's audio update.
        Step();
        ASSERT_NE(VoiceOf(player), nullptr);
        EXPECT_EQ(VoiceOf(player)->Params.Mute, c.Expected <= 0.0f);
        // Puts the player back to idle so it does not run on into the next case.
        player.Stop();
    }
}

// One sound and one music player run side by side, so a change can be checked both on the player
// it concerns and on the one it must leave alone.
TEST_F(AudioManagerTest, EverySetReappliesToPlayersAlreadyPlaying) {
    AudioConfig& sound = MakeConfig("coin");
    AudioConfig& music = MakeConfig("bed", 2.0f, R"("_type": "Music")");
    AudioPlayer& soundPlayer = *AudioManager::Play(&sound, true).Get();
    AudioPlayer& musicPlayer = *AudioManager::Play(&music, true).Get();
    Step();

    AudioManager::VolumeSound.SetValue(0.0f);
    EXPECT_TRUE(soundPlayer.GetAudioSource().GetMute());
    EXPECT_FALSE(musicPlayer.GetAudioSource().GetMute()) << "music does not follow the sound volume";
    Step();
    EXPECT_TRUE(VoiceOf(soundPlayer)->Params.Mute);
    EXPECT_FLOAT_EQ(VoiceOf(soundPlayer)->Params.Gain, 0.0f);

    AudioManager::VolumeSound.SetValue(0.6f);
    EXPECT_FALSE(soundPlayer.GetAudioSource().GetMute()) << "raising it unmutes at once";
    EXPECT_FLOAT_EQ(soundPlayer.GetAudioSource().GetVolume(), 0.6f);
    Step();
    EXPECT_FALSE(VoiceOf(soundPlayer)->Params.Mute);
    EXPECT_FLOAT_EQ(VoiceOf(soundPlayer)->Params.Volume, 0.6f);

    // Something else changed the sources behind the service's back; the same value puts it right.
    soundPlayer.GetAudioSource().SetVolume(0.1f);
    musicPlayer.GetAudioSource().SetMute(true);
    // The value is the same as before, so this passes only if setting an equal value still
    // notifies the listeners.
    AudioManager::VolumeSound.SetValue(0.6f);
    EXPECT_FLOAT_EQ(soundPlayer.GetAudioSource().GetVolume(), 0.6f);
    EXPECT_FALSE(musicPlayer.GetAudioSource().GetMute()) << "every player is re-applied, whatever changed";
}

// The volume settings are static while their subscriptions belong to a world's startup. The test
// counts listeners to catch a second subscription, which would apply each change twice.
TEST_F(AudioManagerTest, StartupSubscribesOnceAfterTheFirstScene) {
    EXPECT_EQ(AudioManager::VolumeMaster.EventValueChanged.Count(), 1u) << "the fixture booted the world";
    EXPECT_EQ(AudioManager::VolumeMusic.EventValueChanged.Count(), 1u);
    EXPECT_EQ(AudioManager::VolumeSound.EventValueChanged.Count(), 1u);
    AudioManager::InitOnStartup();
    EXPECT_EQ(AudioManager::VolumeSound.EventValueChanged.Count(), 1u) << "a second call adds nothing";

    AudioManager::VolumeSound.SetValue(0.25f);
    // The old world has to be gone before the new one is made. Assigning directly would construct
    // the second while the first still lives. The fixture's _backend was taken from the first
    // world, so it must not be used from here on.
    _world.reset();
    _world = std::make_unique<World>();
    EXPECT_FLOAT_EQ(AudioManager::VolumeSound.GetValue(), 1.0f) << "a new world starts afresh";
    EXPECT_EQ(AudioManager::VolumeSound.EventValueChanged.Count(), 0u);
    EXPECT_EQ(AudioManager::PlayerCount(), 0u);
    // Load hooks belong to one world, so the new one needs them before Boot; until then no
    // listener is attached.
    AudioManager::RegisterLoadHooks(*_world);
    _world->Boot();
    EXPECT_EQ(AudioManager::VolumeSound.EventValueChanged.Count(), 1u);
}

// Stop without the all flag goes by the order in which players were created, while the pool hands
// out the player parked last. The test uses that difference to start the first-created player
// later than another one.
TEST_F(AudioManagerTest, StopWithoutAllStopsTheFirstCreatedPlayerOfTheConfig) {
    AudioConfig& loop = MakeConfig("loop");
    AudioConfig& other = MakeConfig("other");

    // Created first and started first.
    AudioPlayer& first = *AudioManager::Play(&loop, true).Get();
    AudioPlayer& second = *AudioManager::Play(&loop, true).Get();
    AudioManager::Stop(&loop, false);
    EXPECT_TRUE(first.IsIdle());
    EXPECT_EQ(second.GetConfig(), &loop);
    // Parks second after first, which puts it on top of the pool.
    second.Stop();

    // Registry order, not start order: the first-created player is now started last.
    AudioManager::Play(&other, true); // second (parked last) is taken first
    AudioPlayer& reused = *AudioManager::Play(&loop, true).Get();
    ASSERT_EQ(&reused, &first);
    // The pool is empty at this point, so a third player is created. It comes after first in the
    // registry.
    AudioPlayer& fresh = *AudioManager::Play(&loop, true).Get();
    ASSERT_NE(&fresh, &first);
    ASSERT_NE(&fresh, &second);
    EXPECT_EQ(AudioManager::Find(&loop).Get(), &first);
    AudioManager::Stop(&loop, false);
    EXPECT_TRUE(first.IsIdle());
    EXPECT_EQ(fresh.GetConfig(), &loop);
    EXPECT_EQ(second.GetConfig(), &other) << "other configs are left alone";

    // Takes first out of the pool again, so two players of this config are running when all are
    // stopped.
    AudioManager::Play(&loop, true);
    AudioManager::Stop(&loop, true);
    EXPECT_FALSE(AudioManager::Find(&loop).IsPlaying()) << "isAll stops every player of the config";
    EXPECT_EQ(second.GetConfig(), &other);
    AudioManager::Stop(&loop, true);
    // The two are first and fresh; second is still playing the other config. Parking a player
    // twice would raise the count.
    EXPECT_EQ(AudioPlayerPool::CountInactive(), 2u) << "stopping idle players releases nothing twice";
}

TEST_F(AudioManagerTest, StopAllStopsEveryPlayerAndFindReportsNone) {
    AudioConfig& a = MakeConfig("a");
    AudioConfig& b = MakeConfig("b", 1.0f, R"("_type": "Music")");
    AudioManager::Play(&a, true);
    AudioManager::Play(&b, true);
    // A second player of the same config, so StopAll has to handle duplicates: three players over
    // two configs.
    AudioManager::Play(&a, false);
    Step();
    ASSERT_EQ(_backend.GetVoices().size(), 3u);

    AudioManager::StopAll();
    EXPECT_FALSE(AudioManager::Find(&a));
    EXPECT_FALSE(AudioManager::Find(&b));
    EXPECT_EQ(AudioPlayerPool::CountInactive(), 3u);
    // The voices end with the next audio update, not inside StopAll.
    Step();
    EXPECT_TRUE(_backend.GetVoices().empty());
    // A repeated call finds idle players and must not park them again, so the count stays at 3.
    AudioManager::StopAll();
    EXPECT_EQ(AudioPlayerPool::CountInactive(), 3u);
    // Find accepts null and reports nothing, unlike Stop and Play, which throw.
    EXPECT_FALSE(AudioManager::Find(nullptr));
}

TEST_F(AudioManagerTest, NullConfigThrowsNamingConfigAndTakesNothing) {
    AudioConfig& a = MakeConfig("a");
    // One player is already running, so a null that was taken to mean any config would show up as
    // a stopped player.
    AudioManager::Play(&a, true);
    const std::size_t made = AudioPlayerPool::CountAll();
    // Both forms of Stop must reject null before they look at the players.
    for (const bool isAll : {false, true}) {
        try {
            AudioManager::Stop(nullptr, isAll);
            // Reached only when nothing was thrown. It records a failure and lets the test go on.
            ADD_FAILURE() << "Stop(null) did not throw";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("config"), std::string::npos);
        }
    }
    try {
        AudioManager::Play(nullptr, false);
        ADD_FAILURE() << "Play(null) did not throw";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("config"), std::string::npos);
    }
    // An unchanged total shows that the failed Play created no player, and none inactive shows
    // that the failed Stop calls parked nothing.
    EXPECT_EQ(AudioPlayerPool::CountAll(), made);
    EXPECT_EQ(AudioPlayerPool::CountInactive(), 0u);
    EXPECT_TRUE(AudioManager::Find(&a));
}

} // namespace
