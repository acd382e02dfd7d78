#pragma once
// A sound held in memory: interleaved samples, either 32-bit float in [-1, 1] or signed 16-bit,
// at a sample rate with one or two channels. Clips are shared (sources refer to them by handle);
// a clip never changes after it is made.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

enum class AudioSampleFormat { Float32, Int16 };

class AudioClip final : public Object {
    ENGINE_OBJECT_TYPE(AudioClip, "Engine.AudioClip", Object)
public:
    // Most channels a clip may have (mono or stereo).
    static constexpr int MaxChannels = 2;

    // Reads a WAV file; 8- and 16-bit PCM stay 16-bit, every other encoding is read as float. The
    // clip is named after the file without its folder and extension. Null, with the reason logged as
    // an error, when the file is missing, unreadable, not WAV, or has no samples or too many channels.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    // A clip from interleaved samples (frames x channels values). Throws std::invalid_argument for a
    // sample rate <= 0, a channel count outside [1, MaxChannels] or a count that is not whole frames.
    static std::shared_ptr<AudioClip> FromFloat(std::string_view name, int sampleRate, int channels,
                                                std::vector<float> samples);
    static std::shared_ptr<AudioClip> FromInt16(std::string_view name, int sampleRate, int channels,
                                                std::vector<std::int16_t> samples);

    // Writes the clip as 16-bit PCM WAV (float samples are clamped and rounded); false, logged as an
    // error, when the file cannot be written.
    bool SaveWav(const std::string& path) const;

    // Frames per second.
    int GetSampleRate() const { return _sampleRate; }
    int GetChannels() const { return _channels; }
    // Samples per channel.
    std::size_t GetFrames() const { return _frames; }
    // Duration in seconds at pitch 1.
    float GetLength() const { return static_cast<float>(static_cast<double>(_frames) / _sampleRate); }
    AudioSampleFormat GetFormat() const { return _format; }
    // Interleaved samples; empty unless the format is Float32.
    std::span<const float> GetFloatSamples() const { return _floatSamples; }
    // Interleaved samples; empty unless the format is Int16.
    std::span<const std::int16_t> GetInt16Samples() const { return _int16Samples; }
    // Every sample as 16-bit, converting float samples (clamped to [-1, 1] and rounded).
    std::vector<std::int16_t> ToInt16() const;

private:
    AudioClip(std::string_view name, int sampleRate, int channels, std::size_t sampleCount);

    int _sampleRate = 0;
    int _channels = 0;
    std::size_t _frames = 0;
    AudioSampleFormat _format = AudioSampleFormat::Int16;
    std::vector<float> _floatSamples;
    std::vector<std::int16_t> _int16Samples;
};

} // namespace Engine
