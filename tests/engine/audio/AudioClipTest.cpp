/*
 * Checks AudioClip both in memory and as a WAV file: its shape, rejected arguments, exact 16-bit
 * round trips, conversion from float, and the errors logged for files that cannot be read or
 * written. Test files go into a temporary folder that the fixture removes at the end. The last
 * test reads the real sound folder instead and compares it with the list in its README.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/log/Log.h"

using namespace Engine;

namespace {

class AudioClipTest : public ::testing::Test {
protected:
    AudioClipTest() { Log::SetEchoToStandardError(false); }
    // The error_code overload does not throw on a file system error, which matters because an
    // exception leaving a destructor ends the program. A test that never calls PathOf has no
    // folder, and remove_all then has nothing to remove.
    ~AudioClipTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // Makes the test's own folder on demand, but no subfolders named in the file argument; the
    // failed save to "no/such/folder" relies on that.
    std::string PathOf(const std::string& file) {
        std::filesystem::create_directories(_folder);
        return (_folder / file).string();
    }

    LogCapture _log;
    // Carries the running test's name, so tests run side by side do not delete each other's files.
    std::filesystem::path _folder =
        std::filesystem::path(::testing::TempDir()) /
        ("audio_clip_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

// Gives frames * channels interleaved values. Each channel is shifted by c radians, so swapped or
// duplicated channels would show up in a comparison. The peak of 30000 stays inside the 16-bit
// range.
std::vector<std::int16_t> Tone(std::size_t frames, int channels) {
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double phase = 2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / 22050.0 + c;
            samples.push_back(static_cast<std::int16_t>(std::lround(30000.0 * std::sin(phase))));
        }
    }
    return samples;
}

TEST_F(AudioClipTest, ClipFromMemoryReportsItsShapeAndLength) {
    const auto clip = AudioClip::FromInt16("tone", 22050, 2, Tone(11025, 2));
    EXPECT_EQ(clip->GetName(), "tone");
    EXPECT_EQ(clip->GetSampleRate(), 22050);
    EXPECT_EQ(clip->GetChannels(), 2);
    EXPECT_EQ(clip->GetFrames(), 11025u);
    // Length is frames over rate, 11025 / 22050, and does not depend on the channel count.
    EXPECT_FLOAT_EQ(clip->GetLength(), 0.5f);
    EXPECT_EQ(clip->GetFormat(), AudioSampleFormat::Int16);
    EXPECT_TRUE(clip->GetFloatSamples().empty());

    // Refused in turn: a rate of zero, three channels, and three samples that do not divide into
    // whole stereo frames.
    EXPECT_THROW(AudioClip::FromFloat("bad", 0, 1, {0.0f}), std::invalid_argument);
    EXPECT_THROW(AudioClip::FromFloat("bad", 8000, 3, {0.0f, 0.0f, 0.0f}), std::invalid_argument);
    EXPECT_THROW(AudioClip::FromFloat("bad", 8000, 2, {0.0f, 0.0f, 0.0f}), std::invalid_argument);
}

TEST_F(AudioClipTest, SixteenBitWavRoundTripsExactly) {
    for (int channels : {1, 2}) {
        const auto written = AudioClip::FromInt16("tone", 22050, channels, Tone(2205, channels));
        const std::string path = PathOf("tone" + std::to_string(channels) + ".wav");
        ASSERT_TRUE(written->SaveWav(path));
        const auto read = AudioClip::LoadWav(path);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetName(), "tone" + std::to_string(channels));
        EXPECT_EQ(read->GetSampleRate(), 22050);
        EXPECT_EQ(read->GetChannels(), channels);
        EXPECT_EQ(read->GetFormat(), AudioSampleFormat::Int16);
        const auto expected = written->GetInt16Samples();
        const auto actual = read->GetInt16Samples();
        // The four-iterator form of equal also fails when the lengths differ.
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), actual.begin(), actual.end()));
        EXPECT_NE(read->GetId(), written->GetId());
    }
}

TEST_F(AudioClipTest, FloatClipsAreClampedAndRoundedToSixteenBits) {
    const auto clip = AudioClip::FromFloat("float", 8000, 1, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f, -3.0f});
    // The scale is 32767 both ways: 0.5 gives 16383.5, rounded away from zero to 16384, and -1
    // gives -32767, not -32768. The values 2 and -3 are first clamped to 1 and -1.
    const std::vector<std::int16_t> expected = {0, 16384, -16384, 32767, -32767, 32767, -32767};
    EXPECT_EQ(clip->ToInt16(), expected);
    const std::string path = PathOf("float.wav");
    ASSERT_TRUE(clip->SaveWav(path));
    const auto read = AudioClip::LoadWav(path);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ToInt16(), expected);
}

TEST_F(AudioClipTest, UnreadableFilesLogAnErrorAndGiveNull) {
    EXPECT_EQ(AudioClip::LoadWav(PathOf("missing.wav")), nullptr);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "missing.wav' could not be read"));

    const std::string garbage = PathOf("garbage.wav");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // LoadWav opens the file.
    std::ofstream(garbage) << "RIFF this is not a sound";
    EXPECT_EQ(AudioClip::LoadWav(garbage), nullptr);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "garbage.wav' could not be read"));

    const std::string empty = PathOf("empty.wav");
    // Saving a clip without samples succeeds; it is the loading that refuses it.
    ASSERT_TRUE(AudioClip::FromInt16("empty", 8000, 1, {})->SaveWav(empty));
    EXPECT_EQ(AudioClip::LoadWav(empty), nullptr);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "empty.wav' has no samples"));

    EXPECT_FALSE(AudioClip::FromInt16("tone", 8000, 1, {1, 2})->SaveWav(PathOf("no/such/folder/tone.wav")));
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "could not be written"));
}

// The sounds the game ships: each listed file loads, in the small format the content keeps to.
TEST_F(AudioClipTest, ShippedSoundsLoadAndStaySmall) {
    const std::filesystem::path folder = CLASSROOM_SOUNDS_DIR;
    std::ifstream readme(folder / "README.md");
    ASSERT_TRUE(readme.good());
    std::set<std::string> listed;
    for (std::string line; std::getline(readme, line);) {
        const std::size_t open = line.find('`');
        const std::size_t close = line.find(".wav`");
        // Only table rows that begin with a quoted name count. For "| `hit.wav` |", open is 2 and
        // close is 6, so substr(3, 7) gives "hit.wav".
        if (line.starts_with("| `") && open != std::string::npos && close != std::string::npos) {
            listed.insert(line.substr(open + 1, close + 4 - open - 1));
        }
    }
    std::set<std::string> present;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".wav") {
            present.insert(entry.path().filename().string());
        }
    }
    EXPECT_EQ(listed, present) << "every sound is listed in the README, and only those";
    // Two empty sets would also be equal, so a minimum count is checked as well.
    EXPECT_GE(present.size(), 20u);
    for (const std::string& file : present) {
        const std::filesystem::path path = folder / file;
        // At 22050 mono 16-bit frames per second, 100 KiB holds a little over 2.3 s of sound.
        EXPECT_LT(std::filesystem::file_size(path), 100u * 1024u) << file;
        const auto clip = AudioClip::LoadWav(path.string());
        ASSERT_NE(clip, nullptr) << file;
        EXPECT_EQ(clip->GetSampleRate(), 22050) << file;
        EXPECT_EQ(clip->GetChannels(), 1) << file;
        EXPECT_EQ(clip->GetFormat(), AudioSampleFormat::Int16) << file;
        EXPECT_GT(clip->GetLength(), 0.01f) << file;
    }
}

} // namespace
