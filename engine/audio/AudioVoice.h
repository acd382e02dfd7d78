#pragma once
// What the audio service tells a backend: one voice per playing clip of a source (its main clip
// and each one-shot), and the listener. Positions are world space of the engine (left-handed,
// Y up, +Z forward); a backend converts to its device's conventions.
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/AudioRolloff.h"
#include "engine/core/ObjectRegistry.h"

namespace Engine {

// Given out by the service, never reused within one service; 0 means none.
using AudioVoiceId = std::uint64_t;

enum class AudioVoiceState { Stopped, Playing, Paused };

struct AudioVoiceStatus {
    AudioVoiceState State = AudioVoiceState::Stopped;
    // Playback position in seconds of the clip.
    float Time = 0.0f;
};

// The settings of a voice; Gain is what the backend applies, the rest is there to be recorded and
// to pan positional voices.
struct AudioVoiceParams {
    // The AudioSource playing the voice.
    ObjectId Source = 0;
    // The source's volume in [0, 1], times the one-shot's scale for a one-shot.
    float Volume = 1.0f;
    bool Mute = false;
    // Playback-rate factor (1 = as recorded).
    float Pitch = 1.0f;
    bool Loop = false;
    // 0 = flat (no panning, no attenuation), 1 = fully positional.
    float SpatialBlend = 0.0f;
    float MinDistance = 1.0f;
    float MaxDistance = 500.0f;
    AudioRolloff Rolloff = AudioRolloff::Logarithmic;
    glm::vec3 Position{0.0f};
    // Final linear gain in [0, 1]: 0 when muted, else volume x the distance attenuation blended by
    // the spatial blend.
    float Gain = 1.0f;

    bool operator==(const AudioVoiceParams&) const = default;
};

struct AudioListenerParams {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    bool operator==(const AudioListenerParams&) const = default;
};

// Application events a backend reacts to.
enum class AudioEvent { PauseOutput, ResumeOutput };

} // namespace Engine
