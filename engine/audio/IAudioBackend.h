#pragma once
// The device side of the audio service, in the fixed shape of the engine's backends. Per frame the
// service calls BeginFrame, then listener and voice changes, then Render with the frame's real
// (unscaled) seconds, then reads voice statuses. Voice calls name voices the service started with
// PlayVoice; a call for a voice the backend does not know (finished, or dropped for want of device
// resources) is ignored. Main thread only.
#include <string_view>

#include "engine/audio/AudioVoice.h"

namespace Engine {

class AudioClip;

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // A short name for logs ("null", "recording", "openal").
    virtual std::string_view GetName() const = 0;
    // Opens the device; false (logged as a warning) when it cannot, and the backend must not be used.
    virtual bool Init() = 0;
    // Stops every voice and closes the device; safe to call twice.
    virtual void Shutdown() = 0;
    // Start of the frame's audio update.
    virtual void BeginFrame() = 0;
    // Pausing the output freezes every voice where it is; resuming continues them.
    virtual void ProcessEvent(AudioEvent event) = 0;

    virtual void SetListener(const AudioListenerParams& listener) = 0;
    // Starts the clip at startTime seconds. The clip outlives the voice or the service stops the
    // voice before the clip goes.
    virtual void PlayVoice(AudioVoiceId voice, const AudioClip& clip, const AudioVoiceParams& params,
                           float startTime) = 0;
    virtual void StopVoice(AudioVoiceId voice) = 0;
    virtual void PauseVoice(AudioVoiceId voice) = 0;
    virtual void ResumeVoice(AudioVoiceId voice) = 0;
    // Moves the position to the given seconds of the clip.
    virtual void SeekVoice(AudioVoiceId voice, float time) = 0;
    // Called only when the settings changed since the last call or PlayVoice.
    virtual void SetVoiceParams(AudioVoiceId voice, const AudioVoiceParams& params) = 0;

    // End of the frame's audio update; realDeltaSeconds is the frame's unscaled time.
    virtual void Render(float realDeltaSeconds) = 0;
    // Stopped for a voice that ended, was stopped, or is unknown.
    virtual AudioVoiceStatus GetVoiceStatus(AudioVoiceId voice) const = 0;
};

} // namespace Engine
