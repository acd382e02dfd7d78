#pragma once
// A fresh world with its audio service on the recording backend, and helpers to make clips and
// sources.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "tests/support/WorldFixture.h"

class AudioFixture : public WorldFixture {
protected:
    AudioFixture()
        : _audio(Engine::AudioService::Of(GetWorld())),
          _backend(*_audio.GetBackendAs<Engine::RecordingAudioBackend>()) {}

    // A silent mono clip of exactly the given length (1000 frames per second).
    static std::shared_ptr<Engine::AudioClip> NewClip(const std::string& name, float seconds) {
        const auto frames = static_cast<std::size_t>(seconds * 1000.0f + 0.5f);
        return Engine::AudioClip::FromInt16(name, 1000, 1, std::vector<std::int16_t>(frames, 0));
    }
    // A clip as NewClip makes, kept alive for the whole test.
    std::shared_ptr<Engine::AudioClip> MakeClip(const std::string& name, float seconds) {
        return _clips.emplace_back(NewClip(name, seconds));
    }

    Engine::AudioSource& MakeSource(const std::string& name, const std::shared_ptr<Engine::AudioClip>& clip,
                                    glm::vec3 position = glm::vec3(0.0f)) {
        Engine::SceneObject& object = GetWorld().CreateObject(name);
        object.GetTransform().SetPosition(position);
        Engine::AudioSource& source = object.AddComponent<Engine::AudioSource>();
        if (clip != nullptr) {
            source.SetClip(*clip);
        }
        return source;
    }

    std::vector<std::shared_ptr<Engine::AudioClip>> _clips;
    Engine::AudioService& _audio;
    Engine::RecordingAudioBackend& _backend;
};
