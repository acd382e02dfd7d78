#pragma once
// Plays clips at its object's position through the world's AudioService (timing rules there): one
// main clip (Play, with loop, pause and position) plus any number of one-shots on top. Deactivating
// the component or its object stops everything it plays; with play-on-awake and a clip, activating it
// plays the clip. Volume, pitch, blend and distances are clamped to their ranges when set or loaded.
// Positional attenuation follows AudioRolloff, blended by the spatial blend: gain = volume x
// (1 + blend x (attenuation - 1)).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRolloff.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {

class AudioSource final : public Component {
    ENGINE_OBJECT_TYPE(AudioSource, "Engine.AudioSource", Component)
public:
    static constexpr float MinPitch = 0.01f;
    static constexpr float MaxPitch = 3.0f;

    // The main clip; none until set. Setting another clip stops the source.
    const Handle<AudioClip>& GetClip() const { return _clip; }
    void SetClip(const Handle<AudioClip>& clip);
    // A looping main clip plays until stopped; changes apply to a playing clip.
    bool GetLoop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Linear volume in [0, 1].
    float GetVolume() const { return _volume; }
    void SetVolume(float volume);
    // A muted source plays on silently (its position keeps moving).
    bool GetMute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    // Playback-rate factor in [MinPitch, MaxPitch]; also changes how long a clip lasts.
    float GetPitch() const { return _pitch; }
    void SetPitch(float pitch);
    // 0 = flat (no attenuation or panning), 1 = fully positional; in [0, 1].
    float GetSpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    // Scene units, >= 0: full volume within the minimum distance.
    float GetMinDistance() const { return _minDistance; }
    void SetMinDistance(float distance);
    // Scene units, >= 0: where the roll-off ends (a value below the minimum acts as the minimum).
    float GetMaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance);
    AudioRolloff GetRolloff() const { return _rolloff; }
    void SetRolloff(AudioRolloff rolloff) { _rolloff = rolloff; }
    // Play the clip whenever the component becomes active (off by default).
    bool GetPlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    // Plays the main clip from its start (restarting it if it plays, ending a pause). Without a clip,
    // or on an inactive source, nothing plays and a warning is logged.
    void Play();
    // Plays a clip once over whatever plays, at the source's settings with its volume x volumeScale
    // (clamped to [0, 1]); never loops; stopped and paused with the source. Warns as Play does.
    void PlayOneShot(const Handle<AudioClip>& clip, float volumeScale = 1.0f);
    // Stops the main clip and every one-shot; the clip and settings stay.
    void Stop();
    // Holds the main clip and the one-shots where they are; IsPlaying reads false meanwhile.
    void Pause();
    // Continues after Pause; nothing otherwise.
    void UnPause();
    // The main clip is playing (started, not paused, not ended). One-shots do not count.
    bool IsPlaying() const;
    bool IsPaused() const;
    // Position of the main clip in seconds; 0 when it is not playing or paused.
    float GetTime() const;
    // Moves a playing or paused main clip to the position (clamped to the clip); no effect otherwise.
    void SetTime(float seconds);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void ClampSettings();

    Handle<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    bool _mute = false;
    float _pitch = 1.0f;
    float _spatialBlend = 0.0f;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;
    AudioRolloff _rolloff = AudioRolloff::Logarithmic;
    bool _playOnAwake = false;
};

} // namespace Engine
