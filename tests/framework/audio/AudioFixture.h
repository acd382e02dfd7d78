#pragma once
// A booted world with the sound service's load hooks, the lifecycle hub, the recording audio
// backend and a temporary content folder, plus helpers that write a clip (a silent WAV of an exact
// length), its clip asset and an AudioConfig, then load the config through the content system.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/content/Resources.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioPlayer.h"
#include "framework/audio/AudioPlayerPool.h"
#include "framework/audio/AudioTypes.h"
#include "framework/core/ScriptCallback.h"
#include "tests/support/WorldFixture.h"

class AudioFixture : public WorldFixture {
protected:
    AudioFixture()
        : _backend(*Engine::AudioService::Of(GetWorld()).GetBackendAs<Engine::RecordingAudioBackend>()) {
        VxFramework::RegisterAudioTypes();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test runs of several build folders apart.
        _folder = std::filesystem::temp_directory_path() / ("audio-test-" + std::to_string(::getpid()) + "-" +
                                                            test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        _previousDataPath = Engine::Application::DataPath();
        Engine::Application::SetDataPath(_folder.string());
        VxFramework::ScriptCallback::SafeInstance();
        VxFramework::AudioManager::RegisterLoadHooks(GetWorld());
        GetWorld().Boot();
    }
    ~AudioFixture() override {
        Engine::Random::SetOverride({});
        Engine::Application::SetDataPath(_previousDataPath);
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    void WriteContent(const std::string& relativePath, const std::string& text) {
        const std::filesystem::path path = _folder / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // "sounds/<name>.wav" (silent, 1000 frames per second) and its asset "audio/clips/<name>".
    void WriteClip(const std::string& name, float seconds) {
        std::filesystem::create_directories(_folder / "sounds");
        const auto frames = static_cast<std::size_t>(seconds * 1000.0f + 0.5f);
        Engine::AudioClip::FromInt16(name, 1000, 1, std::vector<std::int16_t>(frames, 0))
            ->SaveWav((_folder / "sounds" / (name + ".wav")).string());
        WriteContent("audio/clips/" + name + ".json",
                     R"({"type": "Engine.AudioClipAsset", "fields": {"_file": "sounds/)" + name +
                         R"(.wav"}})");
    }

    // The config "audio/<name>" playing the clip of the same name; extraFields are more JSON members.
    VxFramework::AudioConfig& MakeConfig(const std::string& name, float clipSeconds = 1.0f,
                                         const std::string& extraFields = "") {
        WriteClip(name, clipSeconds);
        return WriteConfig(name, R"("_clip": {"asset": "audio/clips/)" + name + R"("})" +
                                     (extraFields.empty() ? "" : ", " + extraFields));
    }

    // The config "audio/<name>" with exactly these fields.
    VxFramework::AudioConfig& WriteConfig(const std::string& name, const std::string& fields) {
        WriteContent("audio/" + name + ".json",
                     R"({"type": "VxFramework.Audio.AudioConfig", "fields": {)" + fields + "}}");
        VxFramework::AudioConfig* config = Engine::Resources::Load<VxFramework::AudioConfig>("audio/" + name);
        EXPECT_NE(config, nullptr) << "audio/" << name << " did not load";
        return *config;
    }

    // The live voice of the player's source, or null (voices start at the frame's audio update).
    const Engine::RecordedVoice* VoiceOf(const VxFramework::AudioPlayer& player) const {
        return _backend.FindLatestVoiceOf(player.GetAudioSource().GetId());
    }

    static bool IsParked(const VxFramework::AudioPlayer& player) {
        return player.IsIdle() && !player.GetSceneObject().IsActiveSelf();
    }

    Engine::RecordingAudioBackend& _backend;
    std::filesystem::path _folder;
    std::string _previousDataPath;
};
