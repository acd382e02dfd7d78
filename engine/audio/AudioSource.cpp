/*
 * Holds a source's settings and passes playback requests to the world's AudioService, which keeps
 * all playback state under the source's id. Setters only store values; the service reads them at
 * each update, so a playing voice follows changes without being told. Play and PlayOneShot make
 * the service if needed, while the other calls do nothing, or report not playing, when none
 * exists.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioService.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"

namespace Engine {

void AudioSource::SetClip(const Handle<AudioClip>& clip) {
    // Setting the same clip again leaves it playing; a different one ends the one-shots too,
    // through Stop.
    if (clip == _clip) {
        return;
    }
    Stop();
    _clip = clip;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    // The lower bound keeps the pitch above zero: 0 becomes 0.01 and 5 becomes 3.
    _pitch = std::clamp(pitch, MinPitch, MaxPitch);
}

void AudioSource::SetSpatialBlend(float blend) {
    _spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::SetMinDistance(float distance) {
    _minDistance = std::max(distance, 0.0f);
}

void AudioSource::SetMaxDistance(float distance) {
    // Not compared with the minimum here, so the two can be set in either order; AudioAttenuation
    // treats a maximum of 5 with a minimum of 10 as 10.
    _maxDistance = std::max(distance, 0.0f);
}

void AudioSource::Play() {
    AudioService::Of(GetWorld()).Play(*this);
}

void AudioSource::PlayOneShot(const Handle<AudioClip>& clip, float volumeScale) {
    AudioService::Of(GetWorld()).PlayOneShot(*this, clip, volumeScale);
}

void AudioSource::Stop() {
    if (AudioService* service = AudioService::Find(GetWorld())) {
        service->Stop(*this);
    }
}

void AudioSource::Pause() {
    if (AudioService* service = AudioService::Find(GetWorld())) {
        service->Pause(*this);
    }
}

void AudioSource::UnPause() {
    if (AudioService* service = AudioService::Find(GetWorld())) {
        service->UnPause(*this);
    }
}

bool AudioSource::IsPlaying() const {
    const AudioService* service = AudioService::Find(GetWorld());
    return service != nullptr && service->IsPlaying(*this);
}

bool AudioSource::IsPaused() const {
    const AudioService* service = AudioService::Find(GetWorld());
    return service != nullptr && service->IsPaused(*this);
}

float AudioSource::GetTime() const {
    const AudioService* service = AudioService::Find(GetWorld());
    return service != nullptr ? service->GetTime(*this) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (AudioService* service = AudioService::Find(GetWorld())) {
        service->Seek(*this, seconds);
    }
}

void AudioSource::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_clip", _clip);
    VisitField(visitor, "_loop", _loop);
    VisitField(visitor, "_volume", _volume);
    VisitField(visitor, "_mute", _mute);
    VisitField(visitor, "_pitch", _pitch);
    VisitField(visitor, "_spatialBlend", _spatialBlend);
    VisitField(visitor, "_minDistance", _minDistance);
    VisitField(visitor, "_maxDistance", _maxDistance);
    VisitField(visitor, "_rolloff", _rolloff);
    VisitField(visitor, "_playOnAwake", _playOnAwake);
    if (visitor.IsLoading()) {
        // Loading writes the fields directly, past the setters, so the ranges are restored
        // afterwards.
        ClampSettings();
    }
}

void AudioSource::OnActivate() {
    // Checking the clip first avoids the warning Play would log for a source that has none.
    if (_playOnAwake && _clip) {
        Play();
    }
}

void AudioSource::OnDeactivate() {
    Stop();
}

void AudioSource::ClampSettings() {
    // Each value goes through its own setter, so its range is defined in one place.
    SetVolume(_volume);
    SetPitch(_pitch);
    SetSpatialBlend(_spatialBlend);
    SetMinDistance(_minDistance);
    SetMaxDistance(_maxDistance);
}

} // namespace Engine
