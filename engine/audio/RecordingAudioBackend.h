#pragma once
// A device stand-in for headless runs and tests: records every call it gets (except the per-frame
// BeginFrame and Render) and plays voices on the clock it is rendered with (position += real
// seconds x pitch; a non-looping voice ends, recorded as Ended, once it reaches its clip's length; a
// looping one wraps), so statuses read as on a device. Pausing the output freezes every voice. The
// record keeps the most recent calls up to a limit.
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace Engine {

enum class AudioCallKind {
    Init,
    Shutdown,
    PauseOutput,
    ResumeOutput,
    Listener,
    Play,
    Stop,
    Pause,
    Resume,
    Seek,
    Params,
    // Not a call: a non-looping voice reached its end while rendering.
    Ended
};

struct AudioCall {
    AudioCallKind Kind = AudioCallKind::Init;
    AudioVoiceId Voice = 0;
    // For voice calls: the source and clip of the voice (empty when the voice is unknown).
    ObjectId Source = 0;
    std::string Clip;
    // Play and Params: the settings given; other voice calls: the voice's current settings.
    AudioVoiceParams Params;
    // Play: the start time; Seek: the requested time; other voice calls: the position at the call.
    float Time = 0.0f;
    // Listener calls only.
    AudioListenerParams Listener;
};

struct RecordedVoice {
    AudioVoiceId Id = 0;
    ObjectId Clip = 0;
    std::string ClipName;
    // Seconds at pitch 1.
    double ClipLength = 0.0;
    AudioVoiceParams Params;
    AudioVoiceState State = AudioVoiceState::Playing;
    // Position in seconds.
    double Time = 0.0;
};

class RecordingAudioBackend final : public IAudioBackend {
public:
    // Calls kept before the oldest are dropped.
    static constexpr std::size_t DefaultCallLimit = 10000;

    std::string_view GetName() const override { return "recording"; }
    bool Init() override;
    void Shutdown() override;
    void BeginFrame() override {}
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

    // The recorded calls, oldest first.
    const std::deque<AudioCall>& GetCalls() const { return _calls; }
    // The recorded calls of one kind, oldest first.
    std::vector<AudioCall> CallsOf(AudioCallKind kind) const;
    std::size_t CountCalls(AudioCallKind kind) const;
    void ClearCalls() { _calls.clear(); }
    void SetCallLimit(std::size_t limit);

    // Voices playing or paused, by id (voices are forgotten when they stop or end).
    std::vector<RecordedVoice> GetVoices() const;
    // The voice, or null when it is not playing or paused.
    const RecordedVoice* FindVoice(AudioVoiceId voice) const;
    // The most recently started live voice of a source, or null.
    const RecordedVoice* FindLatestVoiceOf(ObjectId source) const;
    const AudioListenerParams& GetListener() const { return _listener; }
    bool IsOutputPaused() const { return _outputPaused; }
    bool IsInitialised() const { return _initialised; }

private:
    void Record(AudioCall call);
    void Record(AudioCallKind kind, AudioVoiceId voice = 0, float time = 0.0f);
    void RecordVoiceCall(AudioCallKind kind, const RecordedVoice& voice, float time);

    std::deque<AudioCall> _calls;
    std::size_t _callLimit = DefaultCallLimit;
    std::map<AudioVoiceId, RecordedVoice> _voices;
    AudioListenerParams _listener;
    bool _outputPaused = false;
    bool _initialised = false;
};

} // namespace Engine
