/*
 * Checks the link between the stored settings and the services that act on them, the audio volumes
 * and the haptics switch. Init copies the stored values once and subscribes to later changes, so
 * tests write to the settings block and read from the services. Both sides are static state: the
 * base fixture resets them, except for the master volume, which its test puts back itself.
 */
#include "game/settings/SettingsInit.h"

#include <gtest/gtest.h>

#include "framework/audio/AudioManager.h"
#include "framework/vibration/Vibration.h"
#include "game/settings/SettingsDataBlock.h"
#include "tests/game/settings/SettingsFixture.h"

using namespace Game;
using VxFramework::AudioManager;
using VxFramework::Vibration;

namespace {

class SettingsInitTest : public SettingsTests::SettingsFixture {};

TEST_F(SettingsInitTest, InitCopiesTheStoredValuesAndEveryLaterChangeReachesTheServices) {
    SettingsDataBlock::MusicVolume()->SetValue(0.3f);
    SettingsDataBlock::SoundVolume()->SetValue(0.6f);
    SettingsDataBlock::Vibration()->SetValue(false);
    AudioManager::VolumeMaster.SetValue(0.8f);

    SettingsInit::Init();
    EXPECT_FLOAT_EQ(AudioManager::VolumeMusic.GetValue(), 0.3f);
    EXPECT_FLOAT_EQ(AudioManager::VolumeSound.GetValue(), 0.6f);
    EXPECT_FALSE(Vibration::Enabled());

    SettingsDataBlock::MusicVolume()->SetValue(0.0f);
    SettingsDataBlock::SoundVolume()->SetValue(1.0f);
    SettingsDataBlock::Vibration()->SetValue(true);
    EXPECT_FLOAT_EQ(AudioManager::VolumeMusic.GetValue(), 0.0f);
    EXPECT_FLOAT_EQ(AudioManager::VolumeSound.GetValue(), 1.0f);
    EXPECT_TRUE(Vibration::Enabled());
    EXPECT_FLOAT_EQ(AudioManager::VolumeMaster.GetValue(), 0.8f) << "the master volume is not a setting";
    AudioManager::VolumeMaster.SetValue(1.0f);
}

TEST_F(SettingsInitTest, ARepeatedInitAddsNoSecondSubscription) {
    SettingsInit::Init();
    // Counts are taken after the first Init and compared with each other, so the test does not
    // depend on how many handlers a value starts with.
    const std::size_t music = SettingsDataBlock::MusicVolume()->EventValueChanged.Count();
    const std::size_t vibration = SettingsDataBlock::Vibration()->EventValueChanged.Count();
    SettingsInit::Init();
    EXPECT_EQ(SettingsDataBlock::MusicVolume()->EventValueChanged.Count(), music);
    EXPECT_EQ(SettingsDataBlock::Vibration()->EventValueChanged.Count(), vibration);
}

TEST_F(SettingsInitTest, VibrationSwitchedOffStaysOffAfterARestart) {
    SettingsInit::Init();
    SettingsDataBlock::Vibration()->SetValue(false);
    SettingsDataBlock::Save();
    // Stands in for a restart: the values in memory are gone and the next read loads the saved
    // file.
    SettingsDataBlock::ResetForTests();
    // Turned on by hand so that the false expected below can come only from the second Init
    // applying the saved value, not from a leftover of the first run.
    Vibration::SetEnabled(true);

    SettingsInit::Init();
    EXPECT_FALSE(Vibration::Enabled());
}

} // namespace
