#pragma once
// A tiny additive synthesiser for the game's placeholder sounds: tones (with glides and vibrato) and
// filtered noise bursts mixed into one mono buffer. Everything is computed from the recipe and fixed
// seeds, so the same recipe always gives the same samples. A looping buffer wraps what runs past its
// end back to its start, so a loop has no seam.
#include <cstdint>
#include <vector>

namespace Tools {

// Linear attack, decay to the sustain level, hold, then a linear release that ends at the note's end.
struct Envelope {
    float Attack = 0.005f;
    float Decay = 0.05f;
    float Sustain = 0.7f;
    float Release = 0.05f;

    // Gain at t seconds into a note of the given duration; 0 outside it.
    float Gain(float t, float duration) const;
};

enum class Wave { Sine, Square, Triangle, Saw };

struct Tone {
    float Start = 0.0f;
    float Duration = 0.1f;
    float StartHz = 440.0f;
    // Exponential glide from StartHz to EndHz over the note; 0 means no glide.
    float EndHz = 0.0f;
    Wave Shape = Wave::Sine;
    float Amplitude = 0.5f;
    Envelope Contour;
    float VibratoHz = 0.0f;
    // Vibrato depth in semitones.
    float VibratoDepth = 0.0f;
};

struct NoiseBurst {
    float Start = 0.0f;
    float Duration = 0.1f;
    float Amplitude = 0.5f;
    Envelope Contour;
    // One-pole low-pass cut-off; 0 leaves the noise white.
    float CutoffHz = 0.0f;
    // Amplitude modulation rate (a scrubbing or rattling texture); 0 for none.
    float TremoloHz = 0.0f;
    std::uint32_t Seed = 1;
};

// MIDI note number to frequency (69 = A4 = 440 Hz).
float NoteHz(int midiNote);

class SampleBuffer {
public:
    SampleBuffer(int sampleRate, float seconds, bool loops);

    void Add(const Tone& tone);
    void Add(const NoiseBurst& noise);
    // Several tones of one shape and contour starting together.
    void AddChord(float start, float duration, const std::vector<int>& midiNotes, Wave shape, float amplitude,
                  const Envelope& contour);
    // Scales so the loudest sample reaches the peak (silence stays silent).
    void Normalize(float peak);

    int GetSampleRate() const { return _sampleRate; }
    bool Loops() const { return _loops; }
    const std::vector<float>& GetSamples() const { return _samples; }

private:
    // Mixes a value at an index counted from the buffer's start; wraps or drops what lies past the end.
    void Mix(std::int64_t index, float value);

    int _sampleRate;
    bool _loops;
    std::vector<float> _samples;
};

} // namespace Tools
