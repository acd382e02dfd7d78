/*
 * Builds the list of sound recipes, each pairing a name, length, loop flag and peak with a
 * callback that adds layers to a SampleBuffer. Small helpers turn plain numbers into tones and
 * noise bursts, the drum and music functions place those in a buffer, and SoundCatalogue registers
 * everything through local lambdas. No samples are computed while the list is built: they appear
 * when a caller makes a buffer of the recipe's length and runs Build on it. The caller then
 * normalises to Peak, so amplitudes here set the balance between layers of one sound, not its
 * final loudness.
 */
#include "tools/generate_sounds/SoundCatalogue.h"

namespace Tools {
namespace {

// Contours shared by the recipes.
constexpr Envelope kPluck{.Attack = 0.002f, .Decay = 0.12f, .Sustain = 0.0f, .Release = 0.01f};
// The sustain of 0.6 keeps a note sounding until its release, whereas kPluck has faded out after
// 0.122 s however long the note is.
constexpr Envelope kBlip{.Attack = 0.002f, .Decay = 0.03f, .Sustain = 0.6f, .Release = 0.02f};
// With no decay stage the level reaches 1 after 0.01 s and stays there until the last 0.05 s.
constexpr Envelope kHeld{.Attack = 0.01f, .Decay = 0.0f, .Sustain = 1.0f, .Release = 0.05f};
constexpr Envelope kThump{.Attack = 0.001f, .Decay = 0.12f, .Sustain = 0.0f, .Release = 0.01f};
// Silent after 0.031 s (attack plus decay), so a longer duration adds nothing audible.
constexpr Envelope kTick{.Attack = 0.001f, .Decay = 0.03f, .Sustain = 0.0f, .Release = 0.005f};
// The moving stages take 0.53 s (0.08 + 0.2 + 0.25); in a shorter note the release starts before
// the decay is over.
constexpr Envelope kPad{.Attack = 0.08f, .Decay = 0.2f, .Sustain = 0.6f, .Release = 0.25f};

// Music beds: 120 beats per minute, one bar of four beats.
constexpr float kBeat = 0.5f;
// 2.0 s. The music functions also step by literal 0.25 s and 0.125 s, a half and a quarter of
// kBeat, so a change of tempo has to reach those numbers too.
constexpr float kBar = 4.0f * kBeat;

// Glides by equal ratios, so the pitch moves evenly to the ear. A toHz of 0 means a steady pitch,
// which is what Pitched relies on. Vibrato stays at its default of none.
Tone Sweep(float start, float duration, float fromHz, float toHz, Wave shape, float amplitude,
           Envelope contour) {
    Tone tone;
    tone.Start = start;
    tone.Duration = duration;
    tone.StartHz = fromHz;
    tone.EndHz = toHz;
    tone.Shape = shape;
    tone.Amplitude = amplitude;
    tone.Contour = contour;
    return tone;
}

Tone Pitched(float start, float duration, float hz, Wave shape, float amplitude, Envelope contour) {
    return Sweep(start, duration, hz, 0.0f, shape, amplitude, contour);
}

Tone Note(float start, float duration, int midi, Wave shape, float amplitude, Envelope contour) {
    return Pitched(start, duration, NoteHz(midi), shape, amplitude, contour);
}

// Takes the tone by value and returns the changed copy, so it can wrap a Sweep or Note inside the
// call to Add. The depth is how far the pitch swings to either side.
Tone Vibrato(Tone tone, float hz, float depthSemitones) {
    tone.VibratoHz = hz;
    tone.VibratoDepth = depthSemitones;
    return tone;
}

// A cutoffHz of 0 skips the low-pass filter. Tremolo is not a parameter here; a recipe that wants
// it sets TremoloHz on the result, as board_wipe_loop does.
NoiseBurst Noise(float start, float duration, float amplitude, Envelope contour, float cutoffHz,
                 std::uint32_t seed) {
    NoiseBurst noise;
    noise.Start = start;
    noise.Duration = duration;
    noise.Amplitude = amplitude;
    noise.Contour = contour;
    noise.CutoffHz = cutoffHz;
    noise.Seed = seed;
    return noise;
}

// The fast drop in pitch gives the thud. kThump is silent after 0.121 s, when the glide has come
// down to about 60 Hz, so the final 45 Hz is not heard.
void Kick(SampleBuffer& b, float start) {
    b.Add(Sweep(start, 0.16f, 150.0f, 45.0f, Wave::Sine, 0.6f, kThump));
}

// Unfiltered noise keeps its high frequencies and sounds bright. Callers pass a different seed for
// each stroke within a bar, so the strokes are not exact copies of one another.
void HiHat(SampleBuffer& b, float start, float amplitude, std::uint32_t seed) {
    b.Add(Noise(start, 0.05f, amplitude, kTick, 0.0f, seed));
}

// Noise gives the rattle and a short falling tone gives the body. The tone ends after 0.08 s,
// while kThump is still at about 0.4 of full level, so its 0.01 s release is what prevents a
// click.
void Snare(SampleBuffer& b, float start, std::uint32_t seed) {
    b.Add(Noise(start, 0.14f, 0.35f, kThump, 4000.0f, seed));
    b.Add(Sweep(start, 0.08f, 240.0f, 160.0f, Wave::Triangle, 0.2f, kThump));
}

void MusicHome(SampleBuffer& b) {
    // Cmaj7 then Am7 pads over a soft bass and an arpeggio; tails wrap into the bar's start.
    b.AddChord(0.0f, 1.1f, {60, 64, 67, 71}, Wave::Triangle, 0.1f, kPad);
    // Starts 0.1 s before the first chord ends, so the two overlap. This one runs to 2.1 s in a
    // 2.0 s bar, and its last 0.1 s, already in the release, lands under the first chord's attack
    // to make the same overlap at the loop point.
    b.AddChord(1.0f, 1.1f, {57, 60, 64, 67}, Wave::Triangle, 0.1f, kPad);
    b.Add(Note(0.0f, 0.95f, 48, Wave::Sine, 0.25f,
               {.Attack = 0.01f, .Decay = 0.3f, .Sustain = 0.5f, .Release = 0.2f}));
    b.Add(Note(1.0f, 0.95f, 45, Wave::Sine, 0.25f,
               {.Attack = 0.01f, .Decay = 0.3f, .Sustain = 0.5f, .Release = 0.2f}));
    // The notes of the two pad chords, one octave up: four for the first half of the bar, four for
    // the second.
    const int arpeggio[] = {72, 76, 79, 83, 69, 72, 76, 79};
    for (int i = 0; i < 8; ++i) {
        // A note lasts 0.3 s but starts every 0.25 s, so neighbours overlap slightly. The last one
        // ends at 2.05 s and wraps, by then almost silent.
        b.Add(Note(0.25f * static_cast<float>(i), 0.3f, arpeggio[i], Wave::Sine, 0.16f,
                   {.Attack = 0.005f, .Decay = 0.25f, .Sustain = 0.0f, .Release = 0.02f}));
    }
}

void MusicGameplayPhase1(SampleBuffer& b) {
    const int bass[] = {36, 36, 48, 36, 41, 41, 43, 43};
    const int lead[] = {72, 76, 79, 76};
    for (int beat = 0; beat < 4; ++beat) {
        const float t = kBeat * static_cast<float>(beat);
        Kick(b, t);
        // Half a beat after the kick, at 0.25 s, 0.75 s and so on. The seeds run from 101 to 104.
        HiHat(b, t + kBeat / 2.0f, 0.15f, 101u + static_cast<std::uint32_t>(beat));
        b.Add(Note(t, 0.22f, lead[beat], Wave::Square, 0.06f, kBlip));
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
        // Lasting 0.2 s in steps of 0.25 s leaves a short gap, so repeated pitches such as 36, 36
        // are heard as separate notes.
        b.Add(Note(0.25f * static_cast<float>(eighth), 0.2f, bass[eighth], Wave::Square, 0.1f,
                   {.Attack = 0.003f, .Decay = 0.1f, .Sustain = 0.4f, .Release = 0.03f}));
    }
}

void MusicGameplayPhase2(SampleBuffer& b) {
    const int bass[] = {45, 45, 57, 45, 43, 43, 55, 43};
    const int arpeggio[] = {69, 72, 76, 81};
    for (int beat = 0; beat < 4; ++beat) {
        const float t = kBeat * static_cast<float>(beat);
        Kick(b, t);
        // Beats count from 0, so the snare falls on the second and fourth beats of the bar, at 0.5
        // s and 1.5 s.
        if (beat % 2 == 1) {
            Snare(b, t, 201u + static_cast<std::uint32_t>(beat));
        }
    }
    for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
        const float t = 0.125f * static_cast<float>(sixteenth);
        // The odd sixteenths, between the eighth notes, are the louder ones, which gives an
        // off-beat push.
        HiHat(b, t, sixteenth % 2 == 0 ? 0.08f : 0.14f, 301u + static_cast<std::uint32_t>(sixteenth));
        // The second half of the bar plays the same four-note figure two semitones lower (69, 72,
        // 76, 81 becomes 67, 70, 74, 79), following the bass, which drops from 45 to 43 at the
        // same moment.
        b.Add(Note(t, 0.11f, arpeggio[sixteenth % 4] + (sixteenth >= 8 ? -2 : 0), Wave::Saw, 0.045f, kPluck));
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
        b.Add(Note(0.25f * static_cast<float>(eighth), 0.22f, bass[eighth], Wave::Saw, 0.11f,
                   {.Attack = 0.003f, .Decay = 0.12f, .Sustain = 0.35f, .Release = 0.03f}));
    }
}

} // namespace

// The callbacks capture nothing, so they stay valid after this function returns and can run in any
// order or more than once. A new builder that captures a local by reference would break that.
std::vector<SoundRecipe> SoundCatalogue() {
    std::vector<SoundRecipe> sounds;
    const auto addRecipe = [&](std::string name, float seconds, bool loops, float peak,
                               std::function<void(SampleBuffer&)> build) {
        SoundRecipe recipe;
        recipe.Name = std::move(name);
        recipe.Seconds = seconds;
        recipe.Loops = loops;
        recipe.Peak = peak;
        recipe.Build = std::move(build);
        sounds.push_back(std::move(recipe));
    };
    // One-shots share a peak of 0.8. Their buffer does not wrap, so a layer that runs past the
    // given seconds is cut off there, without its release. When a layer is moved or lengthened,
    // check that start plus duration still fits.
    const auto add = [&](std::string name, float seconds, std::function<void(SampleBuffer&)> build) {
        addRecipe(std::move(name), seconds, false, 0.8f, std::move(build));
    };
    // Loops choose their own peak. Their layers may run past the end on purpose, because the
    // excess is mixed in at the start.
    const auto addLoop = [&](std::string name, float seconds, float peak,
                             std::function<void(SampleBuffer&)> build) {
        addRecipe(std::move(name), seconds, true, peak, std::move(build));
    };

    // Interface.
    add("button_click", 0.06f, [](SampleBuffer& b) {
        b.Add(Note(0.0f, 0.05f, 96, Wave::Square, 0.3f, kTick));
        b.Add(Noise(0.0f, 0.02f, 0.3f, kTick, 6000.0f, 11u));
    });
    add("notification", 0.4f, [](SampleBuffer& b) {
        b.Add(Note(0.0f, 0.25f, 88, Wave::Sine, 0.4f,
                   {.Attack = 0.003f, .Decay = 0.22f, .Sustain = 0.0f, .Release = 0.02f}));
        // Begins while the first note is still fading and ends at 0.12 + 0.28 = 0.4 s, exactly the
        // recipe's length.
        b.Add(Note(0.12f, 0.28f, 93, Wave::Sine, 0.4f,
                   {.Attack = 0.003f, .Decay = 0.25f, .Sustain = 0.0f, .Release = 0.02f}));
    });
    add("coin", 0.32f, [](SampleBuffer& b) {
        b.Add(Note(0.0f, 0.07f, 83, Wave::Square, 0.25f, kBlip));
        b.Add(Note(0.07f, 0.25f, 88, Wave::Square, 0.25f,
                   {.Attack = 0.002f, .Decay = 0.22f, .Sustain = 0.0f, .Release = 0.02f}));
    });
    add("pickup", 0.2f,
        [](SampleBuffer& b) { b.Add(Sweep(0.0f, 0.18f, 400.0f, 950.0f, Wave::Triangle, 0.5f, kBlip)); });
    add("win", 1.0f, [](SampleBuffer& b) {
        const int arpeggio[] = {72, 76, 79};
        for (int i = 0; i < 3; ++i) {
            // The 0.14 s notes start 0.12 s apart, so each overlaps the next by the 0.02 s release
            // of kBlip and the run has no gaps. The chord follows on the same step, at 0.36 s.
            b.Add(Note(0.12f * static_cast<float>(i), 0.14f, arpeggio[i], Wave::Square, 0.2f, kBlip));
        }
        b.AddChord(0.36f, 0.64f, {72, 76, 79, 84}, Wave::Triangle, 0.2f,
                   {.Attack = 0.005f, .Decay = 0.2f, .Sustain = 0.5f, .Release = 0.3f});
    });
    add("lose", 1.0f, [](SampleBuffer& b) {
        const int fall[] = {67, 66, 65};
        for (int i = 0; i < 3; ++i) {
            b.Add(Note(0.22f * static_cast<float>(i), 0.2f, fall[i], Wave::Saw, 0.25f, kBlip));
        }
        // Picks up at 3 * 0.22 = 0.66 s, where a fourth step would fall, and slides down two
        // semitones with a slow wobble until 1.0 s.
        b.Add(Vibrato(Sweep(0.66f, 0.34f, NoteHz(64), NoteHz(62), Wave::Saw, 0.25f,
                            {.Attack = 0.005f, .Decay = 0.05f, .Sustain = 0.8f, .Release = 0.2f}),
                      6.0f, 0.3f));
    });

    // Characters and items.
    add("hit", 0.2f, [](SampleBuffer& b) {
        b.Add(Sweep(0.0f, 0.18f, 180.0f, 60.0f, Wave::Sine, 0.7f, kThump));
        b.Add(Noise(0.0f, 0.08f, 0.5f, kTick, 2500.0f, 21u));
    });
    add("laugh", 0.6f, [](SampleBuffer& b) {
        const int syllables[] = {76, 74, 72, 71};
        for (int i = 0; i < 4; ++i) {
            // Each syllable slides down three semitones. At 25 Hz the vibrato makes two and a half
            // swings within 0.1 s, so it is heard as a flutter rather than as a wavering pitch.
            b.Add(Vibrato(Sweep(0.14f * static_cast<float>(i), 0.1f, NoteHz(syllables[i]),
                                NoteHz(syllables[i] - 3), Wave::Triangle, 0.5f, kBlip),
                          25.0f, 0.5f));
        }
    });
    add("throw", 0.25f, [](SampleBuffer& b) {
        // Attack and release take up 0.24 s of the 0.25 s, so the noise swells and fades with
        // almost no hold, like something passing by.
        b.Add(Noise(0.0f, 0.25f, 0.6f, {.Attack = 0.12f, .Decay = 0.0f, .Sustain = 1.0f, .Release = 0.12f},
                    1800.0f, 31u));
        b.Add(Sweep(0.0f, 0.22f, 300.0f, 700.0f, Wave::Sine, 0.1f, kHeld));
    });
    add("collide", 0.15f, [](SampleBuffer& b) {
        b.Add(Noise(0.0f, 0.1f, 0.6f, kThump, 3000.0f, 41u));
        b.Add(Sweep(0.0f, 0.12f, 260.0f, 120.0f, Wave::Triangle, 0.4f, kThump));
    });
    add("shoot", 0.2f,
        [](SampleBuffer& b) { b.Add(Sweep(0.0f, 0.18f, 900.0f, 200.0f, Wave::Square, 0.3f, kBlip)); });

    // The teacher.
    add("teacher_angry", 0.6f, [](SampleBuffer& b) {
        b.Add(Vibrato(Sweep(0.0f, 0.6f, 110.0f, 82.0f, Wave::Saw, 0.4f,
                            {.Attack = 0.02f, .Decay = 0.1f, .Sustain = 0.8f, .Release = 0.15f}),
                      9.0f, 1.0f));
        b.Add(Noise(0.0f, 0.6f, 0.15f, {.Attack = 0.02f, .Decay = 0.1f, .Sustain = 0.8f, .Release = 0.15f},
                    900.0f, 51u));
    });
    add("teacher_grumble", 0.5f, [](SampleBuffer& b) {
        b.Add(Vibrato(Sweep(0.0f, 0.5f, 130.0f, 110.0f, Wave::Triangle, 0.5f,
                            {.Attack = 0.03f, .Decay = 0.1f, .Sustain = 0.7f, .Release = 0.12f}),
                      5.0f, 1.5f));
    });
    add("teacher_startle", 0.3f,
        [](SampleBuffer& b) { b.Add(Sweep(0.0f, 0.25f, 300.0f, 800.0f, Wave::Square, 0.3f, kBlip)); });
    add("teacher_suspect", 0.5f, [](SampleBuffer& b) {
        b.Add(Note(0.0f, 0.28f, 57, Wave::Sine, 0.5f, kHeld));
        // Starts 0.02 s after the steady note ends and rises seven semitones from the same pitch,
        // like a question.
        b.Add(Sweep(0.3f, 0.2f, NoteHz(57), NoteHz(64), Wave::Sine, 0.5f, kHeld));
    });
    add("teacher_slip", 0.5f, [](SampleBuffer& b) {
        b.Add(Sweep(0.0f, 0.15f, 400.0f, 900.0f, Wave::Sine, 0.4f, kHeld));
        // Takes over at the 900 Hz where the rise ended, so the pitch is continuous although the
        // level dips between the two tones. The thump then starts at 0.35 s, when this one ends.
        b.Add(Sweep(0.15f, 0.2f, 900.0f, 250.0f, Wave::Sine, 0.4f, kHeld));
        b.Add(Sweep(0.35f, 0.15f, 140.0f, 50.0f, Wave::Sine, 0.7f, kThump));
    });
    add("teacher_panic", 0.6f, [](SampleBuffer& b) {
        for (int i = 0; i < 6; ++i) {
            b.Add(
                Note(0.1f * static_cast<float>(i), 0.09f, i % 2 == 0 ? 79 : 83, Wave::Square, 0.25f, kBlip));
        }
    });
    add("teacher_stun", 0.7f, [](SampleBuffer& b) {
        // A swing of two semitones each way, twelve times a second, makes the high note warble.
        b.Add(Vibrato(Note(0.0f, 0.7f, 91, Wave::Sine, 0.35f,
                           {.Attack = 0.01f, .Decay = 0.1f, .Sustain = 0.7f, .Release = 0.3f}),
                      12.0f, 2.0f));
    });
    add("teacher_look_back", 0.25f, [](SampleBuffer& b) {
        b.Add(Noise(0.0f, 0.22f, 0.5f, {.Attack = 0.08f, .Decay = 0.0f, .Sustain = 1.0f, .Release = 0.12f},
                    1200.0f, 61u));
    });
    addLoop("teacher_teach_loop", 1.0f, 0.7f, [](SampleBuffer& b) {
        // A droning "blah blah" at speaking pace; the last syllable's tail wraps into the first.
        const int syllables[] = {52, 55, 50, 53, 52};
        for (int i = 0; i < 5; ++i) {
            b.Add(Note(0.2f * static_cast<float>(i), 0.17f, syllables[i], Wave::Square, 0.2f,
                       {.Attack = 0.02f, .Decay = 0.05f, .Sustain = 0.6f, .Release = 0.06f}));
        }
    });
    add("teacher_transform", 0.9f, [](SampleBuffer& b) {
        b.Add(Sweep(0.0f, 0.9f, 100.0f, 1200.0f, Wave::Saw, 0.3f,
                    {.Attack = 0.05f, .Decay = 0.0f, .Sustain = 1.0f, .Release = 0.1f}));
        // The 0.8 s attack ends just where the 0.1 s release begins, so the noise keeps growing
        // under the rising tone and drops away only at the very end.
        b.Add(Noise(0.0f, 0.9f, 0.3f, {.Attack = 0.8f, .Decay = 0.0f, .Sustain = 1.0f, .Release = 0.1f},
                    5000.0f, 71u));
    });
    add("teacher_die", 0.9f, [](SampleBuffer& b) {
        b.Add(Sweep(0.0f, 0.9f, 600.0f, 60.0f, Wave::Saw, 0.4f,
                    {.Attack = 0.01f, .Decay = 0.2f, .Sustain = 0.7f, .Release = 0.3f}));
    });
    add("teacher_hit", 0.25f, [](SampleBuffer& b) {
        b.Add(Sweep(0.0f, 0.22f, 140.0f, 45.0f, Wave::Sine, 0.7f, kThump));
        b.Add(Note(0.0f, 0.12f, 43, Wave::Square, 0.15f, kThump));
        b.Add(Noise(0.0f, 0.06f, 0.4f, kTick, 2000.0f, 81u));
    });

    // Music notes.
    add("note_hit", 0.25f, [](SampleBuffer& b) {
        b.Add(Note(0.0f, 0.25f, 84, Wave::Sine, 0.5f,
                   {.Attack = 0.002f, .Decay = 0.22f, .Sustain = 0.0f, .Release = 0.02f}));
        b.Add(Note(0.0f, 0.15f, 96, Wave::Sine, 0.2f, kPluck));
    });
    add("note_miss", 0.3f, [](SampleBuffer& b) {
        b.Add(Note(0.0f, 0.28f, 45, Wave::Square, 0.25f, kBlip));
        // About half a semitone above the first tone: 113.3 Hz against 110 Hz. Two pitches this
        // close clash and beat about three times a second, which sounds wrong on purpose.
        b.Add(Pitched(0.0f, 0.28f, NoteHz(45) * 1.03f, Wave::Square, 0.25f, kBlip));
    });

    // The basketball contest.
    add("basketball_score", 0.6f, [](SampleBuffer& b) {
        b.Add(Noise(0.0f, 0.25f, 0.4f, {.Attack = 0.05f, .Decay = 0.0f, .Sustain = 1.0f, .Release = 0.15f},
                    5000.0f, 91u));
        // Enters as the noise begins its 0.15 s release at 0.1 s and is dying away, so the two
        // rising notes stand out.
        b.Add(Note(0.15f, 0.2f, 79, Wave::Triangle, 0.35f, kBlip));
        b.Add(Note(0.3f, 0.3f, 84, Wave::Triangle, 0.35f,
                   {.Attack = 0.003f, .Decay = 0.25f, .Sustain = 0.0f, .Release = 0.03f}));
    });
    add("basketball_miss", 0.5f, [](SampleBuffer& b) {
        b.Add(Note(0.0f, 0.22f, 50, Wave::Square, 0.3f, kHeld));
        b.Add(Note(0.25f, 0.25f, 46, Wave::Square, 0.3f, kHeld));
    });
    add("basketball_bounce", 0.15f, [](SampleBuffer& b) {
        b.Add(Sweep(0.0f, 0.14f, 120.0f, 70.0f, Wave::Sine, 0.8f, kThump));
        b.Add(Noise(0.0f, 0.03f, 0.3f, kTick, 1500.0f, 101u));
    });
    add("basketball_board", 0.25f, [](SampleBuffer& b) {
        b.Add(Sweep(0.0f, 0.12f, 160.0f, 90.0f, Wave::Sine, 0.6f, kThump));
        b.Add(Note(0.0f, 0.25f, 62, Wave::Triangle, 0.2f,
                   {.Attack = 0.001f, .Decay = 0.22f, .Sustain = 0.0f, .Release = 0.02f}));
        b.Add(Noise(0.0f, 0.05f, 0.4f, kTick, 3000.0f, 111u));
    });
    add("basketball_ready", 0.15f, [](SampleBuffer& b) {
        b.Add(Note(0.0f, 0.06f, 74, Wave::Triangle, 0.4f, kBlip));
        b.Add(Note(0.07f, 0.08f, 79, Wave::Triangle, 0.4f, kBlip));
    });

    // Mini-games.
    add("quiz_correct", 0.35f, [](SampleBuffer& b) {
        b.Add(Note(0.0f, 0.12f, 76, Wave::Sine, 0.45f, kBlip));
        b.Add(Note(0.12f, 0.23f, 83, Wave::Sine, 0.45f,
                   {.Attack = 0.003f, .Decay = 0.2f, .Sustain = 0.0f, .Release = 0.02f}));
    });
    add("quiz_incorrect", 0.4f, [](SampleBuffer& b) {
        b.Add(Note(0.0f, 0.38f, 40, Wave::Saw, 0.3f, kHeld));
        // Roughly a semitone above the first tone, a wider clash than in note_miss; the two beat
        // about five times a second.
        b.Add(Pitched(0.0f, 0.38f, NoteHz(40) * 1.06f, Wave::Saw, 0.3f, kHeld));
    });
    addLoop("board_wipe_loop", 0.5f, 0.6f, [](SampleBuffer& b) {
        // Longer than the loop by its fades, so the end cross-fades into the start.
        NoiseBurst scrub =
            Noise(0.0f, 0.6f, 0.6f, {.Attack = 0.1f, .Decay = 0.0f, .Sustain = 1.0f, .Release = 0.1f},
                  2500.0f, 121u);
        // Eight cycles a second make four whole cycles in the 0.5 s loop, so the wrapped tail
        // pulses in step with the start. A rate that gave a fraction of a cycle would break the
        // rhythm at the join.
        scrub.TremoloHz = 8.0f;
        b.Add(scrub);
    });

    // Music beds: one bar each, looping without a seam.
    addLoop("music_home", kBar, 0.6f, MusicHome);
    addLoop("music_gameplay_phase1", kBar, 0.6f, MusicGameplayPhase1);
    addLoop("music_gameplay_phase2", kBar, 0.6f, MusicGameplayPhase2);
    return sounds;
}

} // namespace Tools
