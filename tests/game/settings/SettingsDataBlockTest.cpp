/*
 * Checks the stored settings on their own: their defaults, a save followed by a reload, and the
 * sharing of value objects between readers. The fixture points the persistent data path at a
 * temporary folder and resets the static block, so no test reads or overwrites real saves. Values
 * are compared exactly, which works because numbers such as 0.25, 0.5 and 2.5 have exact binary
 * forms.
 */
#include "game/settings/SettingsDataBlock.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/events/Delegate.h"
#include "tests/support/WorldFixture.h"

using namespace Game;
namespace fs = std::filesystem;

namespace {

class SettingsDataBlockTest : public WorldFixture {
protected:
    SettingsDataBlockTest() {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/settings_block_XXXXXX";
        _root = ::mkdtemp(pattern);
        _previous = Engine::Application::PersistentDataPath();
        Engine::Application::SetPersistentDataPath((_root / "save").string());
        SettingsDataBlock::ResetForTests();
    }
    // Undoes the set-up: the block is reset so that its values do not reach the next test, and the
    // earlier path is back in place before the folder is deleted.
    ~SettingsDataBlockTest() override {
        SettingsDataBlock::ResetForTests();
        Engine::Application::SetPersistentDataPath(_previous);
        fs::remove_all(_root);
    }

    fs::path _root;
    std::string _previous;
};

TEST_F(SettingsDataBlockTest, NewBlockHoldsFullVolumesVibrationOnAndUnitSensitivity) {
    EXPECT_EQ(SettingsDataBlock::SoundVolume()->GetValue(), 1.0f);
    EXPECT_EQ(SettingsDataBlock::MusicVolume()->GetValue(), 1.0f);
    EXPECT_TRUE(SettingsDataBlock::Vibration()->GetValue());
    EXPECT_EQ(SettingsDataBlock::Sensitivity()->GetValue(), 1.0f);
}

TEST_F(SettingsDataBlockTest, StoredValuesSurviveASaveAndAReloadUnchanged) {
    SettingsDataBlock::SoundVolume()->SetValue(0.25f);
    SettingsDataBlock::MusicVolume()->SetValue(0.0f);
    SettingsDataBlock::Vibration()->SetValue(false);
    SettingsDataBlock::Sensitivity()->SetValue(2.5f);
    SettingsDataBlock::Save();
    ASSERT_TRUE(fs::exists(_root / "save" / "VxFramework" / "Game.SettingsDataBlock"));
    // Drops the values held in memory, so the reads below have to come from the saved file. All
    // four differ from their defaults, so a failed load cannot pass for a good one.
    SettingsDataBlock::ResetForTests();

    EXPECT_EQ(SettingsDataBlock::SoundVolume()->GetValue(), 0.25f);
    EXPECT_EQ(SettingsDataBlock::MusicVolume()->GetValue(), 0.0f) << "a stored zero is not a missing member";
    EXPECT_FALSE(SettingsDataBlock::Vibration()->GetValue());
    EXPECT_EQ(SettingsDataBlock::Sensitivity()->GetValue(), 2.5f);
}

TEST_F(SettingsDataBlockTest, EveryReaderSharesOneValueObjectAndHearsEachChange) {
    // Holds on to the object across later calls. The change below goes through a fresh getter call
    // yet must reach the handler added here, which works only if both are the same object.
    std::shared_ptr<SettingsDataBlock::FloatValue> kept = SettingsDataBlock::Sensitivity();
    float heard = 0.0f;
    kept->EventValueChanged.Add(Engine::Delegate<float>::From([&heard](float value) { heard = value; }));
    SettingsDataBlock::Sensitivity()->SetValue(0.5f);
    EXPECT_EQ(heard, 0.5f);
    EXPECT_EQ(kept.get(), SettingsDataBlock::Sensitivity().get());
    EXPECT_THROW(SettingsDataBlock::SetSensitivity(nullptr), std::invalid_argument);
    EXPECT_EQ(kept.get(), SettingsDataBlock::Sensitivity().get()) << "a refused replacement leaves no hole";
}

} // namespace
