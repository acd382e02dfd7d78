#pragma once
// The engine's process-wide random source for gameplay. Seeded from the operating system at first
// use, unless deterministic mode or InitState chose a seed. Main thread only, except NextSeed.
//
// Deterministic mode (a seed from the command line): this facade, every RandomStream made
// afterwards with the default constructor, and CryptoRandom all become seeded streams derived from
// that one seed, so a run reproduces exactly. Every call draws a fixed number of raw 32-bit words:
// one per Value or Range; the vector forms say theirs.
#include <cstdint>
#include <functional>

#include "engine/math/Vector.h"

namespace Engine {

class Random {
public:
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform between min and max, both ends included (also when max < min).
    static float Range(float min, float max);
    // Uniform in [min, max), max excluded; min when max <= min. A word w picks
    // min + floor(w x (max - min) / 2^32) (bias below (max - min) / 2^32).
    static int Range(int min, int max);
    // Uniform point in the unit disc (boundary included); draws an angle, then a radius.
    static Vector2 InsideUnitCircle();
    // Uniform point in the unit ball (surface included); draws as OnUnitSphere, then a radius.
    static Vector3 InsideUnitSphere();
    // Uniform point on the unit sphere; draws z, then an angle.
    static Vector3 OnUnitSphere();
    // Restarts the facade's sequence from the seed (other sources are untouched).
    static void InitState(std::uint32_t seed);
    // A seed for a new general generator; thread-safe. Reproducible in deterministic mode.
    static std::uint32_t NextSeed();

    // Makes every random source a seeded stream derived from seed (see the header comment).
    static void SetDeterministic(std::uint32_t seed);
    // True after SetDeterministic until ClearDeterministic.
    static bool IsDeterministic();
    // Leaves deterministic mode and reseeds every source from the operating system; for tests and
    // tools.
    static void ClearDeterministic();
    // Tests: the facade draws its raw 32-bit words from the function instead of its stream (an
    // empty function clears). Value() maps a word w to (w >> 8) / (2^24 - 1), so 0 gives 0 and
    // 0xFFFFFFFF gives 1; float Range gives min and max for those words.
    static void SetOverride(std::function<std::uint32_t()> words);
};

} // namespace Engine
