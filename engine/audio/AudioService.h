#pragma once
// The audio of one world: the backend, the sources' voices and the active listener. Made on first
// use for a world (AudioService::Of) and dropped when the next world is made, so nothing carries
// from one world (or test) to the next. The default backend is the RecordingAudioBackend, so headless
// runs and tests behave as with a device; a windowed run sets the OpenAlAudioBackend.
//
// Playback runs on real (unscaled) time: the time scale never slows, pauses or ends a sound. Play and
// PlayOneShot take effect at the frame's audio update (the LateAudio phase), so a voice starts with
// the settings its source has at the end of the frame (a position or volume set right after Play
// applies from the first sample); a source reads as playing from the call on. The update also moves
// the listener and positional voices and applies changed settings. A voice started during a frame
// counts that whole frame's real time. Pausing the application (any AudioSource or AudioListener
// gets the pause callback) pauses the output, resuming continues it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Handle.h"

namespace Engine {

class AudioListener;
class AudioSource;
class World;

class AudioService {
public:
    // The service of this world, made with the default backend on first use.
    static AudioService& Of(World& world);
    // The service of this world if one was made, else null.
    static AudioService* Find(const World& world);

    ~AudioService();
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // Stops every voice on the old backend (sources read as stopped), shuts it down and starts the
    // new one. A backend whose Init fails is dropped with a warning and the NullAudioBackend is used:
    // false then. Throws std::invalid_argument for a null backend.
    bool SetBackend(std::unique_ptr<IAudioBackend> backend);
    IAudioBackend& GetBackend() const { return *_backend; }
    // The backend as T, or null when another kind is in use.
    template <class T>
    T* GetBackendAs() const {
        return dynamic_cast<T*>(_backend.get());
    }

    // The most recently activated listener that is still active, or null (the listener then sits at
    // the world origin facing +Z).
    AudioListener* GetActiveListener() const;
    // True while the application is paused.
    bool IsOutputPaused() const { return _outputPaused; }
    // Pauses or resumes the whole output; normally driven by the application's pause callback.
    void SetOutputPaused(bool paused);
    // Voices playing, paused or waiting to start.
    std::size_t GetVoiceCount() const;

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Voice {
        AudioVoiceId Id = 0;
        Handle<AudioClip> Clip;
        // One-shots: the scale of the source's volume; the main clip: 1.
        float VolumeScale = 1.0f;
        bool IsOneShot = false;
        bool Started = false;
        // Where the voice starts when it has not started yet.
        float StartTime = 0.0f;
        AudioVoiceParams Sent;
    };
    struct SourceVoices {
        Handle<AudioSource> Source;
        std::optional<Voice> Main;
        std::vector<Voice> OneShots;
        bool Paused = false;
    };

    explicit AudioService(World& world);

    void Play(AudioSource& source);
    void PlayOneShot(AudioSource& source, const Handle<AudioClip>& clip, float volumeScale);
    void Stop(const AudioSource& source);
    void Pause(const AudioSource& source);
    void UnPause(const AudioSource& source);
    void Seek(const AudioSource& source, float time);
    bool IsPlaying(const AudioSource& source) const;
    bool IsPaused(const AudioSource& source) const;
    float GetTime(const AudioSource& source) const;
    void AddListener(AudioListener& listener);
    void RemoveListener(const AudioListener& listener);

    Voice MakeVoice(const Handle<AudioClip>& clip, float volumeScale, bool isOneShot);
    void Update();
    AudioListenerParams CurrentListener() const;
    void StopVoices(SourceVoices& voices);
    const SourceVoices* FindVoices(const AudioSource& source) const;
    bool CanPlay(const AudioSource& source, const Handle<AudioClip>& clip, const char* operation) const;

    World* _world;
    std::unique_ptr<IAudioBackend> _backend;
    // By source id: creation order, so backend calls come in a stable order.
    std::map<ObjectId, SourceVoices> _sources;
    std::vector<Handle<AudioListener>> _listeners;
    std::optional<AudioListenerParams> _sentListener;
    AudioVoiceId _nextVoice = 1;
    bool _outputPaused = false;
};

} // namespace Engine
