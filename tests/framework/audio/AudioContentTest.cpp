/*
 * Loads the shipped audio configs through the content system and checks them against the shipped
 * sound files. The first pass walks the config folder, tests each config's settings and notes the
 * file name its clip uses. The second pass walks the sound folder and looks each WAV up in those
 * names, so it depends on the first having finished.
 */
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioTypes.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace VxFramework;

namespace {

// The data path is global to the application, so the destructor puts the earlier one back for
// tests that run later in the same process.
class AudioContentTest : public WorldFixture {
protected:
    AudioContentTest() {
        RegisterAudioTypes();
        _previous = Application::DataPath();
        Application::SetDataPath(CLASSROOM_CONTENT_DIR);
    }
    ~AudioContentTest() override { Application::SetDataPath(_previous); }
    std::string _previous;
};

// Every shipped config loads with a readable clip and sane settings, and every shipped sound has one.
TEST_F(AudioContentTest, EveryShippedSoundHasAConfigThatLoadsItsClip) {
    const std::filesystem::path content(CLASSROOM_CONTENT_DIR);
    std::set<std::string> played;
    // The iterator does not enter subfolders, so only files directly in this folder count as
    // configs.
    for (const auto& entry : std::filesystem::directory_iterator(content / "audio")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        // Content paths are relative to the data path and carry no extension, hence the stem.
        const std::string path = "audio/" + entry.path().stem().string();
        SCOPED_TRACE(path);
        const AudioConfig* config = Resources::Load<AudioConfig>(path);
        // The pointer checks are fatal because the lines after them dereference the result. The
        // first broken config therefore ends the test, and the trace names its path.
        ASSERT_NE(config, nullptr);
        ASSERT_NE(config->GetClipAsset(), nullptr);
        const AudioClip* clip = config->GetClip().Get();
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->GetLength(), 0.0f);
        // Just the file name is kept, without its folder, to match the lookup in the second pass.
        played.insert(std::filesystem::path(config->GetClipAsset()->GetFile()).filename().string());
        EXPECT_GT(config->GetVolumeScale(), 0.0f);
        // x is the lower and y the upper end of the range; equal ends are allowed and mean a fixed
        // value.
        EXPECT_LE(config->GetDistance().x, config->GetDistance().y);
        EXPECT_LE(config->GetPitchVariationRange().x, config->GetPitchVariationRange().y);
        EXPECT_GT(config->GetPitchVariationRange().x, 0.0f);
        if (config->GetAudioType() == AudioType::Music) {
            EXPECT_FALSE(config->Is3D()) << "music beds are flat";
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(content / "sounds")) {
        if (entry.path().extension() == ".wav") {
            EXPECT_TRUE(played.contains(entry.path().filename().string()))
                << entry.path().filename() << " has no config";
        }
    }
    EXPECT_EQ(_log.Count(LogLevel::Error), 0u);
    // Warnings count as failures too, so a config that loads with a complaint does not pass.
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0u);
}

} // namespace
