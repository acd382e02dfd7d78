#pragma once
// How one sound or music track plays: a designer-made asset, one per sound, e.g.
// {"type": "VxFramework.Audio.AudioConfig", "fields": {"_clip": {"asset": "audio/clips/hit"},
// "_is3D": true, "_distance": [1, 20]}}. The defaults below are the constructor's; the asset sets the
// real values. A volume scale outside [0, 1] is clamped when loaded.
#include <glm/vec2.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/content/Asset.h"
#include "engine/core/Handle.h"
#include "framework/audio/AudioType.h"

namespace VxFramework {

class AudioConfig final : public Engine::Asset {
    ENGINE_OBJECT_TYPE(AudioConfig, "VxFramework.Audio.AudioConfig", Engine::Asset)
public:
    AudioConfig() = default;

    // What is played: the clip asset's clip (its file is read on first use); none when unset or
    // unreadable.
    Engine::Handle<Engine::AudioClip> GetClip() const;
    // The clip asset; none when unset.
    Engine::AudioClipAsset* GetClipAsset() const { return _clip.Get(); }
    // Replaces what is played (none: nothing can play).
    void SetClip(Engine::AudioClipAsset* clip) { _clip = clip; }
    // Chooses the music or the sound volume.
    AudioType GetAudioType() const { return _type; }
    // The config's own volume factor, in [0, 1].
    float GetVolumeScale() const { return _volumeScale; }
    // Positional (spatial blend 1) or flat (0).
    bool Is3D() const { return _is3D; }
    // The source's minimum (x) and maximum (y) distance, in scene units.
    const glm::vec2& GetDistance() const { return _distance; }
    // True: each play draws its pitch uniformly from GetPitchVariationRange (both ends included).
    bool GetPitchVariation() const { return _pitchVariation; }
    // The pitch range: min (x), max (y).
    const glm::vec2& GetPitchVariationRange() const { return _pitchVariationRange; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::AudioClipAsset> _clip;
    AudioType _type = AudioType::Sound;
    float _volumeScale = 1.0f;
    bool _is3D = false;
    glm::vec2 _distance{1.0f, 10.0f};
    bool _pitchVariation = false;
    glm::vec2 _pitchVariationRange{1.0f, 1.0f};
};

} // namespace VxFramework
