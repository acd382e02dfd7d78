/*
 * Simulates voices in a map and logs calls in a bounded queue, without touching a sound device.
 * Voice calls change the map entry and then log a snapshot of it; a call for an unknown voice is
 * logged but changes no voice. Render is what moves time: it advances playing voices and removes
 * those that finish. The queries read the map or the log, and the log outlives Shutdown until it
 * is cleared or pushed out by newer calls.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace Engine {

bool RecordingAudioBackend::Init() {
    _initialised = true;
    Record(AudioCallKind::Init);
    return true;
}

// Logged only when it ends an initialised state, so a second call leaves no trace. Voices vanish
// without Stop or Ended entries.
void RecordingAudioBackend::Shutdown() {
    if (!_initialised) {
        return;
    }
    _initialised = false;
    _voices.clear();
    _outputPaused = false;
    Record(AudioCallKind::Shutdown);
}

// Repeated events are logged too, even when the paused state does not change.
void RecordingAudioBackend::ProcessEvent(AudioEvent event) {
    _outputPaused = event == AudioEvent::PauseOutput;
    Record(_outputPaused ? AudioCallKind::PauseOutput : AudioCallKind::ResumeOutput);
}

void RecordingAudioBackend::SetListener(const AudioListenerParams& listener) {
    _listener = listener;
    AudioCall call;
    call.Kind = AudioCallKind::Listener;
    call.Listener = listener;
    Record(std::move(call));
}

void RecordingAudioBackend::PlayVoice(AudioVoiceId voice, const AudioClip& clip,
                                      const AudioVoiceParams& params, float startTime) {
    // Creates the entry or reuses the one under this id; every field is then overwritten, so
    // nothing of an earlier voice remains.
    RecordedVoice& recorded = _voices[voice];
    recorded.Id = voice;
    recorded.Clip = clip.GetId();
    recorded.ClipName = clip.GetName();
    // Divides as double to keep fractions: 22050 frames at 44100 Hz last 0.5 seconds.
    recorded.ClipLength = static_cast<double>(clip.GetFrames()) / clip.GetSampleRate();
    recorded.Params = params;
    recorded.State = AudioVoiceState::Playing;
    // The voice starts inside the clip, while the log below keeps the start time as it was
    // requested.
    recorded.Time = std::clamp(static_cast<double>(startTime), 0.0, recorded.ClipLength);
    RecordVoiceCall(AudioCallKind::Play, recorded, startTime);
}

void RecordingAudioBackend::StopVoice(AudioVoiceId voice) {
    const auto it = _voices.find(voice);
    if (it == _voices.end()) {
        Record(AudioCallKind::Stop, voice);
        return;
    }
    // Logged before the erase, because the snapshot reads the entry.
    RecordVoiceCall(AudioCallKind::Stop, it->second, static_cast<float>(it->second.Time));
    _voices.erase(it);
}

void RecordingAudioBackend::PauseVoice(AudioVoiceId voice) {
    const auto it = _voices.find(voice);
    if (it == _voices.end()) {
        Record(AudioCallKind::Pause, voice);
        return;
    }
    it->second.State = AudioVoiceState::Paused;
    RecordVoiceCall(AudioCallKind::Pause, it->second, static_cast<float>(it->second.Time));
}

void RecordingAudioBackend::ResumeVoice(AudioVoiceId voice) {
    const auto it = _voices.find(voice);
    if (it == _voices.end()) {
        Record(AudioCallKind::Resume, voice);
        return;
    }
    it->second.State = AudioVoiceState::Playing;
    RecordVoiceCall(AudioCallKind::Resume, it->second, static_cast<float>(it->second.Time));
}

void RecordingAudioBackend::SeekVoice(AudioVoiceId voice, float time) {
    const auto it = _voices.find(voice);
    if (it == _voices.end()) {
        Record(AudioCallKind::Seek, voice, time);
        return;
    }
    // Seeking to 9 in a 2-second clip puts the voice at 2, but the log shows the requested 9.
    it->second.Time = std::clamp(static_cast<double>(time), 0.0, it->second.ClipLength);
    RecordVoiceCall(AudioCallKind::Seek, it->second, time);
}

void RecordingAudioBackend::SetVoiceParams(AudioVoiceId voice, const AudioVoiceParams& params) {
    const auto it = _voices.find(voice);
    // There is no voice to copy from, so the entry carries only the id and the given settings,
    // with no source or clip name.
    if (it == _voices.end()) {
        AudioCall call;
        call.Kind = AudioCallKind::Params;
        call.Voice = voice;
        call.Params = params;
        Record(std::move(call));
        return;
    }
    it->second.Params = params;
    RecordVoiceCall(AudioCallKind::Params, it->second, static_cast<float>(it->second.Time));
}

// Advances the playing voices by one frame. While the output is paused, or when no time has
// passed, nothing moves and no voice ends.
void RecordingAudioBackend::Render(float realDeltaSeconds) {
    if (_outputPaused || realDeltaSeconds <= 0.0f) {
        return;
    }
    for (auto it = _voices.begin(); it != _voices.end();) {
        RecordedVoice& voice = it->second;
        if (voice.State != AudioVoiceState::Playing) {
            ++it;
            continue;
        }
        // Half a second at pitch 2 moves the position by 1 second.
        voice.Time += static_cast<double>(realDeltaSeconds) * voice.Params.Pitch;
        if (voice.Time < voice.ClipLength) {
            ++it;
        } else if (voice.Params.Loop && voice.ClipLength > 0.0) {
            // The remainder keeps the overshoot and copes with steps longer than the clip:
            // position 5 in a 2-second loop becomes 1. A looping clip of zero length takes the
            // branch below and ends.
            voice.Time = std::fmod(voice.Time, voice.ClipLength);
            ++it;
        } else {
            voice.Time = voice.ClipLength;
            // Logged at exactly the clip's length and before the erase that invalidates the entry;
            // from then on the status reads as Stopped.
            RecordVoiceCall(AudioCallKind::Ended, voice, static_cast<float>(voice.Time));
            it = _voices.erase(it);
        }
    }
}

AudioVoiceStatus RecordingAudioBackend::GetVoiceStatus(AudioVoiceId voice) const {
    const auto it = _voices.find(voice);
    if (it == _voices.end()) {
        return {};
    }
    return {it->second.State, static_cast<float>(it->second.Time)};
}

std::vector<AudioCall> RecordingAudioBackend::CallsOf(AudioCallKind kind) const {
    std::vector<AudioCall> result;
    for (const AudioCall& call : _calls) {
        if (call.Kind == kind) {
            result.push_back(call);
        }
    }
    return result;
}

// Counts only calls still in the log, not those dropped by the limit or cleared.
std::size_t RecordingAudioBackend::CountCalls(AudioCallKind kind) const {
    return static_cast<std::size_t>(std::count_if(
        _calls.begin(), _calls.end(), [kind](const AudioCall& call) { return call.Kind == kind; }));
}

// Lowering the limit drops the oldest calls at once; 0 empties the log and turns recording off.
void RecordingAudioBackend::SetCallLimit(std::size_t limit) {
    _callLimit = limit;
    while (_calls.size() > _callLimit) {
        _calls.pop_front();
    }
}

// Returns copies, so the result stays valid when voices later change or end.
std::vector<RecordedVoice> RecordingAudioBackend::GetVoices() const {
    std::vector<RecordedVoice> result;
    result.reserve(_voices.size());
    for (const auto& [id, voice] : _voices) {
        result.push_back(voice);
    }
    return result;
}

// The pointer refers into the map and dangles once the voice stops, ends or is cleared by
// Shutdown.
const RecordedVoice* RecordingAudioBackend::FindVoice(AudioVoiceId voice) const {
    const auto it = _voices.find(voice);
    return it != _voices.end() ? &it->second : nullptr;
}

// The map is ordered by id, so walking it backwards meets the highest id first. That is the latest
// voice as long as later voices get higher ids.
const RecordedVoice* RecordingAudioBackend::FindLatestVoiceOf(ObjectId source) const {
    for (auto it = _voices.rbegin(); it != _voices.rend(); ++it) {
        if (it->second.Params.Source == source) {
            return &it->second;
        }
    }
    return nullptr;
}

void RecordingAudioBackend::Record(AudioCall call) {
    // With a limit of 0 the size check below would pop from an empty queue, which is undefined.
    if (_callLimit == 0) {
        return;
    }
    if (_calls.size() >= _callLimit) {
        _calls.pop_front();
    }
    _calls.push_back(std::move(call));
}

void RecordingAudioBackend::Record(AudioCallKind kind, AudioVoiceId voice, float time) {
    AudioCall call;
    call.Kind = kind;
    call.Voice = voice;
    call.Time = time;
    Record(std::move(call));
}

// Copies the voice's details so the entry stays readable after the voice is gone. The time is
// passed separately because Play and Seek log the requested time, not the clamped position.
void RecordingAudioBackend::RecordVoiceCall(AudioCallKind kind, const RecordedVoice& voice, float time) {
    AudioCall call;
    call.Kind = kind;
    call.Voice = voice.Id;
    call.Source = voice.Params.Source;
    call.Clip = voice.ClipName;
    call.Params = voice.Params;
    call.Time = time;
    Record(std::move(call));
}

} // namespace Engine
