/*
 * Keeps the voices of each source and brings the backend in line with them once per frame. Play
 * and PlayOneShot only record a voice; Update starts it, later sends changed settings, renders,
 * and then removes what has ended. Stop, Pause, UnPause and Seek act on the backend at once, but
 * only for voices whose Started flag is set, because the backend does not know the others yet. An
 * entry in _sources lasts while its source has voices, and its Paused flag covers the main clip
 * and the one-shots together.
 */
#include "engine/audio/AudioService.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

AudioVoiceParams SourceParams(const AudioSource& source) {
    AudioVoiceParams params;
    params.Source = source.GetId();
    params.Volume = source.GetVolume();
    params.Mute = source.GetMute();
    params.Pitch = source.GetPitch();
    params.Loop = source.GetLoop();
    params.SpatialBlend = source.GetSpatialBlend();
    params.MinDistance = source.GetMinDistance();
    params.MaxDistance = source.GetMaxDistance();
    params.Rolloff = source.GetRolloff();
    params.Position = source.GetTransform().GetPosition();
    return params;
}

// The settings of one voice of a source: a one-shot never loops and scales the volume.
AudioVoiceParams VoiceParams(AudioVoiceParams params, float volumeScale, bool isOneShot,
                             const AudioListenerParams& listener) {
    // Scaled before the gain is computed, so both Volume and Gain carry the one-shot's scale.
    params.Volume *= volumeScale;
    if (isOneShot) {
        params.Loop = false;
    }
    // Mute only zeroes the gain; the voice is still started and updated, so it keeps its place in
    // the clip.
    if (params.Mute) {
        params.Gain = 0.0f;
    } else {
        const float distance = glm::length(params.Position - listener.Position);
        const float attenuation =
            AudioAttenuation(params.Rolloff, distance, params.MinDistance, params.MaxDistance);
        // The blend moves the factor from 1 towards the attenuation: volume 0.8, blend 0.5 and
        // attenuation 0.25 give 0.8 x (1 - 0.375) = 0.5.
        params.Gain = params.Volume * (1.0f + params.SpatialBlend * (attenuation - 1.0f));
    }
    return params;
}

std::string Describe(const AudioSource& source) {
    return "AudioSource on '" + source.GetSceneObject().GetName() + "'";
}

} // namespace

AudioService& AudioService::Of(World& world) {
    // The constructor is private, so std::make_unique could not call it; the lambda can, being
    // inside a member function.
    return WorldService<AudioService>::Of(
        world, [](World& owner) { return std::unique_ptr<AudioService>(new AudioService(owner)); },
        "audio service");
}

AudioService* AudioService::Find(const World& world) {
    return WorldService<AudioService>::Find(world);
}

AudioService::AudioService(World& world)
    : _world(&world), _backend(std::make_unique<RecordingAudioBackend>()) {
    _backend->Init();
    // Nothing else calls Update, so a recorded voice starts only when the world runs this phase.
    world.AddPhaseHook(FramePhase::LateAudio, [this] { Update(); });
    world.EventApplicationPause.Add(Delegate<bool>::From([this](bool paused) { SetOutputPaused(paused); }));
}

AudioService::~AudioService() {
    // The world may be gone already (a new world drops this service), so only the backend is touched.
    _backend->Shutdown();
}

// The null check comes first, so a throw leaves the current backend and its voices untouched.
// After that the order matters: voices are stopped while the old backend still runs, and it is
// shut down before the new one starts.
bool AudioService::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    if (backend == nullptr) {
        throw std::invalid_argument("audio backend must not be null");
    }
    for (auto& [id, voices] : _sources) {
        StopVoices(voices);
    }
    // The new backend knows none of the old voice ids, so the entries go too, along with their
    // paused state.
    _sources.clear();
    _backend->Shutdown();
    const bool started = backend->Init();
    if (started) {
        _backend = std::move(backend);
    } else {
        Log::Warning("audio: the '" + std::string(backend->GetName()) +
                     "' backend could not start; sound is off");
        _backend = std::make_unique<NullAudioBackend>();
        _backend->Init();
    }
    // Forgetting what was sent makes the next Update send the listener to the new backend even if
    // it has not moved.
    _sentListener.reset();
    // The new backend has not heard of a pause already in force, and SetOutputPaused would ignore
    // a repeated request for it.
    if (_outputPaused) {
        _backend->ProcessEvent(AudioEvent::PauseOutput);
    }
    return started;
}

AudioListener* AudioService::GetActiveListener() const {
    // Searched from the back, where AddListener puts the newest; handles to destroyed listeners
    // are skipped.
    for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it) {
        if (AudioListener* listener = it->Get()) {
            return listener;
        }
    }
    return nullptr;
}

void AudioService::SetOutputPaused(bool paused) {
    if (paused == _outputPaused) {
        return;
    }
    _outputPaused = paused;
    _backend->ProcessEvent(paused ? AudioEvent::PauseOutput : AudioEvent::ResumeOutput);
}

std::size_t AudioService::GetVoiceCount() const {
    std::size_t count = 0;
    for (const auto& [id, voices] : _sources) {
        count += (voices.Main ? 1 : 0) + voices.OneShots.size();
    }
    return count;
}

// Callers check this before touching _sources, so a refused call adds no entry and leaves whatever
// the source already plays running.
bool AudioService::CanPlay(const AudioSource& source, const Handle<AudioClip>& clip,
                           const char* operation) const {
    if (!clip) {
        Log::Warning(Describe(source) + ": " + operation + " without a clip");
        return false;
    }
    if (!source.IsActiveAndEnabled()) {
        Log::Warning(Describe(source) + ": " + operation + " on an inactive source");
        return false;
    }
    return true;
}

AudioService::Voice AudioService::MakeVoice(const Handle<AudioClip>& clip, float volumeScale,
                                            bool isOneShot) {
    Voice voice;
    // Ids only count up, so a restarted clip gets a new id and cannot be confused with the voice
    // it replaces.
    voice.Id = _nextVoice++;
    voice.Clip = clip;
    voice.VolumeScale = volumeScale;
    voice.IsOneShot = isOneShot;
    return voice;
}

void AudioService::Play(AudioSource& source) {
    if (!CanPlay(source, source.GetClip(), "Play")) {
        return;
    }
    SourceVoices& voices = _sources[source.GetId()];
    voices.Source = &source;
    // The old voice must be stopped before it is overwritten, since its id is held nowhere else.
    // One that has not started needs no backend call and is simply replaced.
    if (voices.Main && voices.Main->Started) {
        _backend->StopVoice(voices.Main->Id);
    }
    voices.Main = MakeVoice(source.GetClip(), 1.0f, false);
    // Update does not start voices of a paused source, so the pause has to end here. This also
    // resumes the source's paused one-shots; the new main voice is not started yet and gets no
    // resume call.
    UnPause(source);
}

void AudioService::PlayOneShot(AudioSource& source, const Handle<AudioClip>& clip, float volumeScale) {
    if (!CanPlay(source, clip, "PlayOneShot")) {
        return;
    }
    SourceVoices& voices = _sources[source.GetId()];
    voices.Source = &source;
    // The pause is left alone, unlike in Play: a one-shot added to a paused source waits until the
    // source is unpaused.
    voices.OneShots.push_back(MakeVoice(clip, std::clamp(volumeScale, 0.0f, 1.0f), true));
}

void AudioService::Stop(const AudioSource& source) {
    const auto it = _sources.find(source.GetId());
    if (it == _sources.end()) {
        return;
    }
    StopVoices(it->second);
    // Erasing the entry also drops the paused flag, so a later Play or PlayOneShot begins
    // unpaused.
    _sources.erase(it);
}

// A source without voices has no entry, so pausing it is not remembered for a later Play. Voices
// that have not started need no backend call, because the flag alone keeps Update from starting
// them.
void AudioService::Pause(const AudioSource& source) {
    const auto it = _sources.find(source.GetId());
    if (it == _sources.end() || it->second.Paused) {
        return;
    }
    SourceVoices& voices = it->second;
    voices.Paused = true;
    if (voices.Main && voices.Main->Started) {
        _backend->PauseVoice(voices.Main->Id);
    }
    for (const Voice& voice : voices.OneShots) {
        if (voice.Started) {
            _backend->PauseVoice(voice.Id);
        }
    }
}

void AudioService::UnPause(const AudioSource& source) {
    const auto it = _sources.find(source.GetId());
    if (it == _sources.end() || !it->second.Paused) {
        return;
    }
    SourceVoices& voices = it->second;
    voices.Paused = false;
    if (voices.Main && voices.Main->Started) {
        _backend->ResumeVoice(voices.Main->Id);
    }
    for (const Voice& voice : voices.OneShots) {
        if (voice.Started) {
            _backend->ResumeVoice(voice.Id);
        }
    }
}

void AudioService::Seek(const AudioSource& source, float time) {
    const auto it = _sources.find(source.GetId());
    if (it == _sources.end() || !it->second.Main) {
        return;
    }
    Voice& main = *it->second.Main;
    const AudioClip* clip = main.Clip.Get();
    if (clip == nullptr) {
        return;
    }
    // For a clip of 2 seconds, a request for 5 becomes 2 and one for -1 becomes 0.
    const float clamped = std::clamp(time, 0.0f, clip->GetLength());
    if (main.Started) {
        _backend->SeekVoice(main.Id, clamped);
    } else {
        // Update passes this to the backend as the starting position, so a seek right after Play
        // is not lost.
        main.StartTime = clamped;
    }
}

const AudioService::SourceVoices* AudioService::FindVoices(const AudioSource& source) const {
    const auto it = _sources.find(source.GetId());
    return it != _sources.end() ? &it->second : nullptr;
}

bool AudioService::IsPlaying(const AudioSource& source) const {
    const SourceVoices* voices = FindVoices(source);
    if (voices == nullptr || !voices->Main || voices->Paused) {
        return false;
    }
    // A main voice still waiting for Update counts as playing; the backend is asked only about
    // voices it has been given.
    return !voices->Main->Started ||
           _backend->GetVoiceStatus(voices->Main->Id).State == AudioVoiceState::Playing;
}

// A paused source that holds only one-shots reads as not paused, because the main voice is
// required.
bool AudioService::IsPaused(const AudioSource& source) const {
    const SourceVoices* voices = FindVoices(source);
    return voices != nullptr && voices->Main && voices->Paused;
}

float AudioService::GetTime(const AudioSource& source) const {
    const SourceVoices* voices = FindVoices(source);
    if (voices == nullptr || !voices->Main) {
        return 0.0f;
    }
    const Voice& main = *voices->Main;
    return main.Started ? _backend->GetVoiceStatus(main.Id).Time : main.StartTime;
}

void AudioService::AddListener(AudioListener& listener) {
    // Removing first keeps a single entry per listener and moves a reactivated one to the back,
    // where it counts as the newest.
    RemoveListener(listener);
    _listeners.emplace_back(&listener);
}

void AudioService::RemoveListener(const AudioListener& listener) {
    std::erase_if(_listeners, [&](const Handle<AudioListener>& entry) {
        // Entries of destroyed listeners are cleared out on the same pass, so the list does not
        // gather dead handles.
        return !entry.IsAlive() || entry.GetId() == listener.GetId();
    });
}

// Leaves the map entry and its paused flag in place; callers remove the entry themselves.
void AudioService::StopVoices(SourceVoices& voices) {
    if (voices.Main && voices.Main->Started) {
        _backend->StopVoice(voices.Main->Id);
    }
    for (const Voice& voice : voices.OneShots) {
        if (voice.Started) {
            _backend->StopVoice(voice.Id);
        }
    }
    voices.Main.reset();
    voices.OneShots.clear();
}

AudioListenerParams AudioService::CurrentListener() const {
    AudioListenerParams params;
    if (const AudioListener* listener = GetActiveListener()) {
        const Transform& transform = listener->GetTransform();
        params.Position = transform.GetPosition();
        params.Rotation = transform.GetRotation();
    }
    return params;
}

void AudioService::Update() {
    _backend->BeginFrame();

    const AudioListenerParams listener = CurrentListener();
    // An empty _sentListener differs from any value, so the first frame, and the first after a
    // backend change, sends the listener.
    if (_sentListener != listener) {
        _backend->SetListener(listener);
        _sentListener = listener;
    }

    for (auto it = _sources.begin(); it != _sources.end();) {
        SourceVoices& voices = it->second;
        const AudioSource* source = voices.Source.Get();
        // The source was destroyed without its entry being removed, so its voices are ended here.
        if (source == nullptr) {
            StopVoices(voices);
            it = _sources.erase(it);
            continue;
        }
        // A clip released while it plays ends its voices.
        const auto dropIfClipGone = [&](Voice& voice) {
            if (voice.Clip) {
                return false;
            }
            if (voice.Started) {
                _backend->StopVoice(voice.Id);
            }
            return true;
        };
        // This has to come before the sync below, which dereferences the clip of a voice it
        // starts.
        if (voices.Main && dropIfClipGone(*voices.Main)) {
            voices.Main.reset();
        }
        std::erase_if(voices.OneShots, dropIfClipGone);

        // Read once per source, so its main clip and one-shots get the same settings this frame.
        const AudioVoiceParams base = SourceParams(*source);
        const auto sync = [&](Voice& voice) {
            const AudioVoiceParams params = VoiceParams(base, voice.VolumeScale, voice.IsOneShot, listener);
            if (!voice.Started) {
                if (!voices.Paused) {
                    _backend->PlayVoice(voice.Id, *voice.Clip, params, voice.StartTime);
                    voice.Started = true;
                    voice.Sent = params;
                }
            } else if (params != voice.Sent) {
                _backend->SetVoiceParams(voice.Id, params);
                voice.Sent = params;
            }
        };
        if (voices.Main) {
            sync(*voices.Main);
        }
        for (Voice& voice : voices.OneShots) {
            sync(voice);
        }
        ++it;
    }

    // Rendering follows the sync so that voices started above take part in this frame's time, and
    // precedes the pass below so that clips ending in this frame are removed in it.
    _backend->Render(_world->GetTime().UnscaledDeltaTime);

    for (auto it = _sources.begin(); it != _sources.end();) {
        SourceVoices& voices = it->second;
        const auto ended = [&](const Voice& voice) {
            // A voice still waiting on a paused source was never given to the backend, so it must
            // not be taken for an ended one.
            return voice.Started && _backend->GetVoiceStatus(voice.Id).State == AudioVoiceState::Stopped;
        };
        if (voices.Main && ended(*voices.Main)) {
            voices.Main.reset();
        }
        std::erase_if(voices.OneShots, ended);
        // Also removes entries emptied above because their clips were released.
        if (!voices.Main && voices.OneShots.empty()) {
            it = _sources.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
