/*
 * Renders tones and noise bursts sample by sample and sums them into one mono float buffer. Both
 * Add overloads turn seconds into sample positions, compute a contour-shaped value per sample and
 * pass it to Mix, which alone decides whether a position past the end wraps or is dropped. Sums
 * may exceed 1 while layers pile up, so Normalize belongs after the last Add; layers added later
 * would miss its scaling.
 */
#include "tools/generate_sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tools {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Expects a phase in cycles, within [0, 1). Triangle starts at its top and saw at its bottom, so
// an attack above zero is needed to hide the jump from silence.
float WaveValue(Wave shape, float phase) {
    switch (shape) {
    case Wave::Sine:
        return std::sin(kTwoPi * phase);
    case Wave::Square:
        return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::Triangle:
        return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    case Wave::Saw:
        return 2.0f * phase - 1.0f;
    }
    return 0.0f;
}

// xorshift32: the same sequence on every platform, unlike the standard distributions.
class NoiseSource {
public:
    // Xorshift turns a zero state into zero for ever, so seed 0 is replaced by 1.
    explicit NoiseSource(std::uint32_t seed) : _state(seed != 0 ? seed : 1u) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483647.5f - 1.0f;
    }

private:
    std::uint32_t _state;
};

} // namespace

float Envelope::Gain(float t, float duration) const {
    if (t < 0.0f || t > duration) {
        return 0.0f;
    }
    float level = Sustain;
    if (Attack > 0.0f && t < Attack) {
        level = t / Attack;
    } else if (Decay > 0.0f && t < Attack + Decay) {
        // Falls in a straight line from 1 to Sustain. The checks for stages above zero also keep
        // these divisions from dividing by zero.
        level = 1.0f - (1.0f - Sustain) * (t - Attack) / Decay;
    }
    const float untilEnd = duration - t;
    if (Release > 0.0f && untilEnd < Release) {
        // Multiplies rather than replaces the level, so a note that ends in mid-decay still fades
        // to zero without a jump.
        level *= untilEnd / Release;
    }
    return level;
}

float NoteHz(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

SampleBuffer::SampleBuffer(int sampleRate, float seconds, bool loops)
    : _sampleRate(sampleRate), _loops(loops),
      _samples(static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sampleRate))), 0.0f) {}

void SampleBuffer::Mix(std::int64_t index, float value) {
    const auto size = static_cast<std::int64_t>(_samples.size());
    if (size == 0 || index < 0) {
        return;
    }
    if (index >= size) {
        if (!_loops) {
            return;
        }
        // In a loop of 44100 samples, index 44200 lands on 100. The remainder also handles sounds
        // several times longer than the loop.
        index %= size;
    }
    _samples[static_cast<std::size_t>(index)] += value;
}

void SampleBuffer::Add(const Tone& tone) {
    const float rate = static_cast<float>(_sampleRate);
    const auto first = static_cast<std::int64_t>(std::lround(tone.Start * rate));
    const auto count = static_cast<std::int64_t>(std::lround(tone.Duration * rate));
    const float endHz = tone.EndHz > 0.0f ? tone.EndHz : tone.StartHz;
    float phase = 0.0f;
    for (std::int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float progress = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        // Equal ratios in equal times: halfway from 100 Hz to 1200 Hz is about 346 Hz. StartHz
        // must be above zero.
        float hz = tone.StartHz * std::pow(endHz / tone.StartHz, progress);
        if (tone.VibratoDepth != 0.0f) {
            hz *= std::pow(2.0f, tone.VibratoDepth / 12.0f * std::sin(kTwoPi * tone.VibratoHz * t));
        }
        Mix(first + i, tone.Amplitude * tone.Contour.Gain(t, tone.Duration) * WaveValue(tone.Shape, phase));
        // Phase is accumulated because the frequency changes; computing it as hz * t would make
        // the wave jump. Dropping whole cycles keeps it in the range WaveValue expects.
        phase += hz / rate;
        phase -= std::floor(phase);
    }
}

void SampleBuffer::Add(const NoiseBurst& noise) {
    const float rate = static_cast<float>(_sampleRate);
    const auto first = static_cast<std::int64_t>(std::lround(noise.Start * rate));
    const auto count = static_cast<std::int64_t>(std::lround(noise.Duration * rate));
    // The share of the gap to the new sample closed at each step: about 0.68 for 4000 Hz at a rate
    // of 22050. A share of 1 passes the noise through unchanged.
    const float smoothing = noise.CutoffHz > 0.0f ? 1.0f - std::exp(-kTwoPi * noise.CutoffHz / rate) : 1.0f;
    NoiseSource source(noise.Seed);
    float filtered = 0.0f;
    for (std::int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        filtered += smoothing * (source.Next() - filtered);
        float gain = noise.Amplitude * noise.Contour.Gain(t, noise.Duration);
        if (noise.TremoloHz > 0.0f) {
            gain *= 0.5f + 0.5f * std::sin(kTwoPi * noise.TremoloHz * t);
        }
        Mix(first + i, gain * filtered);
    }
}

void SampleBuffer::AddChord(float start, float duration, const std::vector<int>& midiNotes, Wave shape,
                            float amplitude, const Envelope& contour) {
    for (int note : midiNotes) {
        Tone tone;
        tone.Start = start;
        tone.Duration = duration;
        tone.StartHz = NoteHz(note);
        tone.Shape = shape;
        tone.Amplitude = amplitude;
        tone.Contour = contour;
        // Every note gets the full amplitude, so four notes at 0.1 can add up to 0.4.
        Add(tone);
    }
}

void SampleBuffer::Normalize(float peak) {
    float loudest = 0.0f;
    for (float sample : _samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest <= 0.0f) {
        return;
    }
    const float scale = peak / loudest;
    for (float& sample : _samples) {
        sample *= scale;
    }
}

} // namespace Tools
