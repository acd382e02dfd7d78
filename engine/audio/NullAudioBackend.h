#pragma once
// Plays nothing and remembers nothing: every voice reads as stopped, so a source reads as playing
// only until the frame's audio update after its Play. Used when no device can be opened.
#include "engine/audio/IAudioBackend.h"

namespace Engine {

class NullAudioBackend final : public IAudioBackend {
public:
    std::string_view GetName() const override { return "null"; }
    bool Init() override { return true; }
    void Shutdown() override {}
    void BeginFrame() override {}
    void ProcessEvent(AudioEvent) override {}
    void SetListener(const AudioListenerParams&) override {}
    void PlayVoice(AudioVoiceId, const AudioClip&, const AudioVoiceParams&, float) override {}
    void StopVoice(AudioVoiceId) override {}
    void PauseVoice(AudioVoiceId) override {}
    void ResumeVoice(AudioVoiceId) override {}
    void SeekVoice(AudioVoiceId, float) override {}
    void SetVoiceParams(AudioVoiceId, const AudioVoiceParams&) override {}
    void Render(float) override {}
    AudioVoiceStatus GetVoiceStatus(AudioVoiceId) const override { return {}; }
};

} // namespace Engine
