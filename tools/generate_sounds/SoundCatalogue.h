#pragma once
// The game's placeholder sounds: for each, a file name (without ".wav") and its recipe.
#include <functional>
#include <string>
#include <vector>

#include "tools/generate_sounds/Synth.h"

namespace Tools {

struct SoundRecipe {
    std::string Name;
    float Seconds = 0.0f;
    // Music beds and other looped sounds wrap their tails to the start.
    bool Loops = false;
    // Loudest sample after normalising, in [0, 1].
    float Peak = 0.8f;
    std::function<void(SampleBuffer&)> Build;
};

// Every sound the game ships, in a fixed order.
std::vector<SoundRecipe> SoundCatalogue();

} // namespace Tools
