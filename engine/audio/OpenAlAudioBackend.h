#pragma once
// Sound output through OpenAL Soft: one device source per voice (sources are pooled), one device
// buffer per clip (uploaded at its first play, freed once the clip is gone). The engine computes each
// voice's gain, distance attenuation included, so the device's own distance model is off; positional
// voices (spatial blend above 0) are panned by their world position around the listener, flat ones
// are centred. Stereo clips are never panned. When the device runs out of sources a play is dropped
// with one warning. Init fails (logged as a warning) when no device can be opened.
#include <memory>
#include <string>

#include "engine/audio/IAudioBackend.h"

namespace Engine {

class OpenAlAudioBackend final : public IAudioBackend {
public:
    // An empty name opens the system's default output device.
    explicit OpenAlAudioBackend(std::string deviceName = {});
    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    std::string_view GetName() const override { return "openal"; }
    bool Init() override;
    void Shutdown() override;
    void BeginFrame() override;
    void ProcessEvent(AudioEvent event) override;
    void SetListener(const AudioListenerParams& listener) override;
    void PlayVoice(AudioVoiceId voice, const AudioClip& clip, const AudioVoiceParams& params,
                   float startTime) override;
    void StopVoice(AudioVoiceId voice) override;
    void PauseVoice(AudioVoiceId voice) override;
    void ResumeVoice(AudioVoiceId voice) override;
    void SeekVoice(AudioVoiceId voice, float time) override;
    void SetVoiceParams(AudioVoiceId voice, const AudioVoiceParams& params) override;
    void Render(float realDeltaSeconds) override;
    AudioVoiceStatus GetVoiceStatus(AudioVoiceId voice) const override;

    // The opened device's name; empty before Init succeeded.
    const std::string& GetDeviceName() const;
    // Voices playing or paused on the device.
    std::size_t GetVoiceCount() const;

private:
    struct Device;
    std::string _requestedDevice;
    std::unique_ptr<Device> _device;
};

} // namespace Engine
