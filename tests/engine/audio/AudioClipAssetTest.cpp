/*
 * Checks that an AudioClipAsset reads its file only when the clip is asked for, then keeps the
 * clip, and that it reports an unusable file once. The JSON asset and the WAV are written in
 * separate steps, so their order shows when the file is read.
 */
#include "engine/audio/AudioClipAsset.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioTypes.h"
#include "engine/content/Resources.h"
#include "tests/engine/content/ContentFixture.h"

using namespace Engine;

namespace {

class AudioClipAssetTest : public ContentTests::ContentFixture {
protected:
    AudioClipAssetTest() { RegisterAudioTypes(); }

    // Writes mono silence at 1000 frames per second, so 250 frames last 0.25 s. The folder is made
    // first because SaveWav fails when it is missing.
    void WriteWav(const std::string& relativePath, std::size_t frames) {
        std::filesystem::create_directories((_content.Path() / relativePath).parent_path());
        ASSERT_TRUE(AudioClip::FromInt16("tone", 1000, 1, std::vector<std::int16_t>(frames, 0))
                        ->SaveWav((_content.Path() / relativePath).string()));
    }
    AudioClipAsset* LoadClipAsset(const std::string& name, const std::string& file) {
        WriteContent("clips/" + name + ".json",
                     R"({"type": "Engine.AudioClipAsset", "fields": {"_file": ")" + file + R"("}})");
        return Resources::Load<AudioClipAsset>("clips/" + name);
    }
};

TEST_F(AudioClipAssetTest, ReadsTheWavOnFirstUseAndKeepsTheClip) {
    AudioClipAsset* asset = LoadClipAsset("hit", "sounds/hit.wav");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->GetFile(), "sounds/hit.wav");
    WriteWav("sounds/hit.wav", 250); // written after the asset loaded: read only when first used
    const Handle<AudioClip> clip = asset->GetClip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetName(), "hit");
    EXPECT_FLOAT_EQ(clip->GetLength(), 0.25f);
    std::filesystem::remove(_content.Path() / "sounds/hit.wav");
    EXPECT_EQ(asset->GetClip(), clip) << "the same clip, without reading the file again";
    Step();
    EXPECT_TRUE(clip.IsAlive()) << "kept while the asset lives";
    EXPECT_EQ(_log.Count(LogLevel::Error), 0u) << Errors();
}

TEST_F(AudioClipAssetTest, AnUnusableFileIsLoggedOnceAndGivesNoClip) {
    // The third row names this existing file by its full path, so that row fails over the form of
    // the path and not over a missing WAV.
    WriteWav("elsewhere.wav", 10);
    const std::string cases[] = {"sounds/missing.wav", "../elsewhere.wav",
                                 (_content.Path() / "elsewhere.wav").string(), ""};
    int index = 0;
    for (const std::string& file : cases) {
        SCOPED_TRACE(file);
        _log.Clear();
        AudioClipAsset* asset = LoadClipAsset("case" + std::to_string(index++), file);
        ASSERT_NE(asset, nullptr);
        EXPECT_FALSE(asset->GetClip());
        // Asked a second time on purpose: the failure has to be remembered, or the error count
        // would be 2.
        EXPECT_FALSE(asset->GetClip());
        EXPECT_EQ(_log.Count(LogLevel::Error), 1u) << Errors();
    }
}

TEST_F(AudioClipAssetTest, AClipMadeInCodeNeedsNoFile) {
    // The asset takes its name from the clip; 100 frames at 1000 per second give 0.1 s.
    AudioClipAsset asset(AudioClip::FromInt16("beep", 1000, 1, std::vector<std::int16_t>(100, 0)));
    EXPECT_EQ(asset.GetName(), "beep");
    EXPECT_TRUE(asset.GetFile().empty());
    ASSERT_TRUE(asset.GetClip());
    EXPECT_FLOAT_EQ(asset.GetClip()->GetLength(), 0.1f);
}

} // namespace
