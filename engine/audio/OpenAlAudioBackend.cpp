/*
 * Plays the engine's voices on an OpenAL device, holding all device state in one Device object
 * that exists only between a successful Init and Shutdown; without it calls do nothing or return
 * empty results. PlayVoice finds or uploads the clip's buffer, takes a source from the pool,
 * applies the settings and starts it. BeginFrame takes back the sources of ended voices and then
 * deletes the buffers of dead clips. Pausing the output uses the device-wide extension when there
 * is one; otherwise single sources are paused and remembered in a list that the voice methods must
 * keep correct.
 */
#include "engine/audio/OpenAlAudioBackend.h"

#include <algorithm>
#include <map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

// The device requires a positive pitch.
constexpr float kMinimumDevicePitch = 0.01f;

// The engine is left-handed (+Z forward), OpenAL right-handed (-Z forward): mirror Z.
void ToDevice(const glm::vec3& v, ALfloat out[3]) {
    // The point (1, 2, 3) becomes (1, 2, -3). Directions go through the same mirror, so positions
    // and the listener's axes stay consistent.
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// alGetString returns null for a code it does not know; such a code is printed as its number, for
// example "error 5".
std::string DescribeError(ALenum error) {
    const ALchar* text = alGetString(error);
    return text != nullptr ? text : "error " + std::to_string(error);
}

} // namespace

// Owns the device handles, the source pool and the uploaded buffers. A source taken from the
// device belongs either to one entry of Voices or to FreeSources, and Shutdown relies on that to
// delete them all.
struct OpenAlAudioBackend::Device {
    struct Voice {
        ALuint Source = 0;
        // Kept as an id rather than a pointer, so BeginFrame can ask the registry whether the clip
        // still lives without touching it.
        ObjectId Clip = 0;
    };

    ALCdevice* Handle = nullptr;
    ALCcontext* Context = nullptr;
    std::string Name;
    // Both stay null unless the device offers the pause extension; ProcessEvent then falls back to
    // pausing sources one by one.
    LPALCDEVICEPAUSESOFT PauseDevice = nullptr;
    LPALCDEVICERESUMESOFT ResumeDevice = nullptr;
    bool CanReportDisconnect = false;
    bool WarnedDisconnect = false;
    bool WarnedSourceLimit = false;
    bool OutputPaused = false;
    // Keyed by clip id, so voices playing the same clip share one buffer.
    std::map<ObjectId, ALuint> Buffers;
    std::map<AudioVoiceId, Voice> Voices;
    // Stopped sources with no buffer attached, ready for TakeSource.
    std::vector<ALuint> FreeSources;
    // Sources paused by a pause of the output, when the device cannot pause as a whole.
    std::vector<ALuint> PausedByOutput;

    const Voice* Find(AudioVoiceId voice) const {
        const auto it = Voices.find(voice);
        return it != Voices.end() ? &it->second : nullptr;
    }

    // Ends a voice and returns its source to the pool. The iterator is invalid afterwards, so a
    // caller that is looping must fetch the next one first.
    void Release(std::map<AudioVoiceId, Voice>::iterator it) {
        const ALuint source = it->second.Source;
        alSourceStop(source);
        // OpenAL refuses to delete a buffer that is still attached to a source, so it is detached
        // here.
        alSourcei(source, AL_BUFFER, 0);
        // A stale entry would make the next resume of the output start this source, which may by
        // then belong to another voice.
        std::erase(PausedByOutput, source);
        FreeSources.push_back(source);
        Voices.erase(it);
    }

    // Returns the clip's buffer, uploading 16-bit samples on first use, or 0 when the upload
    // fails. A failure is not cached, so the next play of the clip tries again.
    ALuint BufferFor(const AudioClip& clip) {
        if (const auto it = Buffers.find(clip.GetId()); it != Buffers.end()) {
            return it->second;
        }
        // OpenAL holds an error until it is read. Reading it here keeps an earlier failure from
        // being blamed on this upload.
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        const std::vector<std::int16_t> samples = clip.ToInt16();
        const ALenum format = clip.GetChannels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        // The size is in bytes: one second of stereo at 44100 Hz is 88200 samples, so 176400
        // bytes.
        alBufferData(buffer, format, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip.GetSampleRate());
        if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            Log::Warning("audio: clip '" + clip.GetName() +
                         "' could not be uploaded: " + DescribeError(error));
            return 0;
        }
        Buffers.emplace(clip.GetId(), buffer);
        return buffer;
    }

    // Reuses a pooled source before asking the device for a new one, and returns 0 when the device
    // has none left.
    ALuint TakeSource() {
        if (!FreeSources.empty()) {
            const ALuint source = FreeSources.back();
            FreeSources.pop_back();
            return source;
        }
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            // The flag lasts as long as this Device, so a burst of dropped sounds logs once; an
            // Init after Shutdown starts with a fresh flag.
            if (!WarnedSourceLimit) {
                WarnedSourceLimit = true;
                Log::Warning(
                    "audio: the device has no free voice; further sounds are dropped while it is full");
            }
            return 0;
        }
        return source;
    }

    // Writes every setting each time, because a pooled source still carries the gain, pitch,
    // looping and position of its previous voice.
    static void Apply(ALuint source, const AudioVoiceParams& params) {
        alSourcef(source, AL_GAIN, std::clamp(params.Gain, 0.0f, 1.0f));
        // A pitch of 0 or below is sent as 0.01, so such a voice creeps forward instead of
        // standing still.
        alSourcef(source, AL_PITCH, std::max(params.Pitch, kMinimumDevicePitch));
        alSourcei(source, AL_LOOPING, params.Loop ? AL_TRUE : AL_FALSE);
        ALfloat position[3] = {0.0f, 0.0f, 0.0f};
        // Any blend above 0 uses the full world position; the blend's effect on loudness is
        // already in Gain. A blend of 0 places the source at the origin relative to the listener,
        // which centres it wherever the listener moves.
        if (params.SpatialBlend > 0.0f) {
            ToDevice(params.Position, position);
            alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        } else {
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        }
        alSourcefv(source, AL_POSITION, position);
    }
};

OpenAlAudioBackend::OpenAlAudioBackend(std::string deviceName) : _requestedDevice(std::move(deviceName)) {}

OpenAlAudioBackend::~OpenAlAudioBackend() {
    Shutdown();
}

// Builds the device in a local and stores it in _device only at the end, so a failure at any step
// leaves the backend unopened and Init can be tried again. A call while already open returns true
// and changes nothing.
bool OpenAlAudioBackend::Init() {
    if (_device != nullptr) {
        return true;
    }
    auto device = std::make_unique<Device>();
    // A null name asks OpenAL for the default device.
    device->Handle = alcOpenDevice(_requestedDevice.empty() ? nullptr : _requestedDevice.c_str());
    if (device->Handle == nullptr) {
        Log::Warning("audio: no output device could be opened" +
                     (_requestedDevice.empty() ? std::string() : " named '" + _requestedDevice + "'"));
        return false;
    }
    device->Context = alcCreateContext(device->Handle, nullptr);
    if (device->Context == nullptr || alcMakeContextCurrent(device->Context) == ALC_FALSE) {
        Log::Warning("audio: the output device could not be started");
        // Either step may have failed: a context that was created but could not be made current
        // must be destroyed before its device is closed.
        if (device->Context != nullptr) {
            alcDestroyContext(device->Context);
        }
        alcCloseDevice(device->Handle);
        return false;
    }
    // Attenuation is the engine's (spatial blend and roll-off curves); the device only pans.
    alDistanceModel(AL_NONE);
    if (alcIsExtensionPresent(device->Handle, "ALC_SOFT_pause_device") == ALC_TRUE) {
        device->PauseDevice =
            reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device->Handle, "alcDevicePauseSOFT"));
        device->ResumeDevice =
            reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device->Handle, "alcDeviceResumeSOFT"));
    }
    device->CanReportDisconnect = alcIsExtensionPresent(device->Handle, "ALC_EXT_disconnect") == ALC_TRUE;
    const ALCchar* name = alcGetString(device->Handle, ALC_DEVICE_SPECIFIER);
    // Building a std::string from a null pointer is undefined, so a missing name becomes empty.
    device->Name = name != nullptr ? name : "";
    Log::Message("audio: output on '" + device->Name + "'");
    _device = std::move(device);
    return true;
}

// Tears down in dependency order: voices, sources, buffers, context, device. The second call finds
// _device null and returns.
void OpenAlAudioBackend::Shutdown() {
    if (_device == nullptr) {
        return;
    }
    Device& d = *_device;
    // Releasing every voice moves its source into FreeSources, so the single delete below covers
    // all sources and no buffer is still attached when buffers are deleted.
    while (!d.Voices.empty()) {
        d.Release(d.Voices.begin());
    }
    if (!d.FreeSources.empty()) {
        alDeleteSources(static_cast<ALsizei>(d.FreeSources.size()), d.FreeSources.data());
    }
    for (const auto& [clip, buffer] : d.Buffers) {
        alDeleteBuffers(1, &buffer);
    }
    // The context must stop being current before it is destroyed, and the device can close only
    // once its context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(d.Context);
    alcCloseDevice(d.Handle);
    _device.reset();
}

void OpenAlAudioBackend::BeginFrame() {
    if (_device == nullptr) {
        return;
    }
    Device& d = *_device;
    // Voices that ended since the last frame give their source back.
    for (auto it = d.Voices.begin(); it != d.Voices.end();) {
        ALint state = AL_STOPPED;
        alGetSourcei(it->second.Source, AL_SOURCE_STATE, &state);
        // Paused voices are kept. A voice whose clip has died is dropped even while it plays,
        // because its buffer is about to be deleted.
        const bool gone =
            state == AL_STOPPED || state == AL_INITIAL || !ObjectRegistry::IsAlive(it->second.Clip);
        if (gone) {
            // Release erases the entry, so the following iterator is taken beforehand.
            const auto next = std::next(it);
            d.Release(it);
            it = next;
        } else {
            ++it;
        }
    }
    // Must run after the voice loop, which has detached the buffers of dead clips from their
    // sources.
    for (auto it = d.Buffers.begin(); it != d.Buffers.end();) {
        if (ObjectRegistry::IsAlive(it->first)) {
            ++it;
        } else {
            alDeleteBuffers(1, &it->second);
            it = d.Buffers.erase(it);
        }
    }
    // Polled each frame until a loss is seen, then not again, so the warning appears once.
    if (d.CanReportDisconnect && !d.WarnedDisconnect) {
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(d.Handle, ALC_CONNECTED, 1, &connected);
        if (connected == ALC_FALSE) {
            d.WarnedDisconnect = true;
            Log::Warning("audio: the output device '" + d.Name + "' was disconnected; sound is off");
        }
    }
}

void OpenAlAudioBackend::ProcessEvent(AudioEvent event) {
    if (_device == nullptr) {
        return;
    }
    Device& d = *_device;
    const bool pause = event == AudioEvent::PauseOutput;
    // A repeated pause or resume has no effect.
    if (pause == d.OutputPaused) {
        return;
    }
    d.OutputPaused = pause;
    if (d.PauseDevice != nullptr && d.ResumeDevice != nullptr) {
        (pause ? d.PauseDevice : d.ResumeDevice)(d.Handle);
        return;
    }
    if (pause) {
        for (const auto& [id, voice] : d.Voices) {
            ALint state = AL_STOPPED;
            alGetSourcei(voice.Source, AL_SOURCE_STATE, &state);
            // Only sources that are playing are remembered, so a voice paused by PauseVoice stays
            // paused when the output resumes.
            if (state == AL_PLAYING) {
                alSourcePause(voice.Source);
                d.PausedByOutput.push_back(voice.Source);
            }
        }
    } else {
        for (ALuint source : d.PausedByOutput) {
            alSourcePlay(source);
        }
        d.PausedByOutput.clear();
    }
}

void OpenAlAudioBackend::SetListener(const AudioListenerParams& listener) {
    if (_device == nullptr) {
        return;
    }
    ALfloat position[3];
    ToDevice(listener.Position, position);
    ALfloat at[3];
    ALfloat up[3];
    // Turns the engine's forward and up axes by the listener's rotation, then mirrors them. The
    // identity rotation gives forward (0, 0, -1) and up (0, 1, 0), OpenAL's own default
    // orientation.
    ToDevice(listener.Rotation * glm::vec3(0.0f, 0.0f, 1.0f), at);
    ToDevice(listener.Rotation * glm::vec3(0.0f, 1.0f, 0.0f), up);
    const ALfloat orientation[6] = {at[0], at[1], at[2], up[0], up[1], up[2]};
    alListenerfv(AL_POSITION, position);
    alListenerfv(AL_ORIENTATION, orientation);
}

// Starting an id that is still in use releases the old voice first, so an id never holds two
// sources. If the buffer or source cannot be had, no voice is stored and later calls for the id
// are ignored.
void OpenAlAudioBackend::PlayVoice(AudioVoiceId voice, const AudioClip& clip, const AudioVoiceParams& params,
                                   float startTime) {
    if (_device == nullptr) {
        return;
    }
    Device& d = *_device;
    if (const auto existing = d.Voices.find(voice); existing != d.Voices.end()) {
        d.Release(existing);
    }
    // Fetched before the source, so a failed upload takes nothing from the pool.
    const ALuint buffer = d.BufferFor(clip);
    if (buffer == 0) {
        return;
    }
    const ALuint source = d.TakeSource();
    if (source == 0) {
        return;
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    Device::Apply(source, params);
    alSourcef(source, AL_SEC_OFFSET, std::clamp(startTime, 0.0f, clip.GetLength()));
    alSourcePlay(source);
    // While the output is paused source by source, a new voice must not be heard. It is played and
    // then paused because OpenAL ignores a pause on a source that has not started; resuming the
    // output then starts it.
    if (d.OutputPaused && d.PauseDevice == nullptr) {
        alSourcePause(source);
        d.PausedByOutput.push_back(source);
    }
    d.Voices.emplace(voice, Device::Voice{source, clip.GetId()});
}

void OpenAlAudioBackend::StopVoice(AudioVoiceId voice) {
    if (_device == nullptr) {
        return;
    }
    if (const auto it = _device->Voices.find(voice); it != _device->Voices.end()) {
        _device->Release(it);
    }
}

void OpenAlAudioBackend::PauseVoice(AudioVoiceId voice) {
    if (_device == nullptr) {
        return;
    }
    if (const Device::Voice* found = _device->Find(voice)) {
        // Forgets a pause made by the output, otherwise resuming the output would also restart a
        // voice that was paused on request.
        std::erase(_device->PausedByOutput, found->Source);
        alSourcePause(found->Source);
    }
}

void OpenAlAudioBackend::ResumeVoice(AudioVoiceId voice) {
    if (_device == nullptr) {
        return;
    }
    const Device::Voice* found = _device->Find(voice);
    if (found == nullptr) {
        return;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(found->Source, AL_SOURCE_STATE, &state);
    // alSourcePlay on a playing source would restart it from the beginning, so only a paused one
    // goes on.
    if (state != AL_PAUSED) {
        return;
    }
    if (_device->OutputPaused && _device->PauseDevice == nullptr) {
        // Resumes with the output.
        _device->PausedByOutput.push_back(found->Source);
    } else {
        alSourcePlay(found->Source);
    }
}

void OpenAlAudioBackend::SeekVoice(AudioVoiceId voice, float time) {
    if (_device == nullptr) {
        return;
    }
    if (const Device::Voice* found = _device->Find(voice)) {
        // OpenAL rejects negative offsets, so a time below 0 seeks to the start.
        alSourcef(found->Source, AL_SEC_OFFSET, std::max(time, 0.0f));
    }
}

void OpenAlAudioBackend::SetVoiceParams(AudioVoiceId voice, const AudioVoiceParams& params) {
    if (_device == nullptr) {
        return;
    }
    if (const Device::Voice* found = _device->Find(voice)) {
        Device::Apply(found->Source, params);
    }
}

void OpenAlAudioBackend::Render(float realDeltaSeconds) {
    // The device mixes on its own thread in real time; nothing to advance here.
    (void)realDeltaSeconds;
}

// Asks the device directly, so a voice that ended on the mixer's thread reads as Stopped even
// before BeginFrame has reclaimed it.
AudioVoiceStatus OpenAlAudioBackend::GetVoiceStatus(AudioVoiceId voice) const {
    if (_device == nullptr) {
        return {};
    }
    const Device::Voice* found = _device->Find(voice);
    if (found == nullptr) {
        return {};
    }
    ALint state = AL_STOPPED;
    alGetSourcei(found->Source, AL_SOURCE_STATE, &state);
    ALfloat offset = 0.0f;
    alGetSourcef(found->Source, AL_SEC_OFFSET, &offset);
    switch (state) {
    case AL_PLAYING:
        return {AudioVoiceState::Playing, offset};
    case AL_PAUSED:
        return {AudioVoiceState::Paused, offset};
    default:
        return {};
    }
}

const std::string& OpenAlAudioBackend::GetDeviceName() const {
    // The function returns a reference, so the empty name needs storage that outlives the call. A
    // reference to a real device name is valid only until Shutdown.
    static const std::string s_none;
    return _device != nullptr ? _device->Name : s_none;
}

// A voice that has ended still counts until BeginFrame or another call releases it.
std::size_t OpenAlAudioBackend::GetVoiceCount() const {
    return _device != nullptr ? _device->Voices.size() : 0;
}

} // namespace Engine
