// Writes the game's placeholder sounds as WAV files (22050 Hz, mono, 16-bit) into a folder:
//   generate_sounds OUTPUT_FOLDER
// The output depends only on the recipes, so running it again gives the same files.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tools/generate_sounds/SoundCatalogue.h"

namespace {

constexpr int kSampleRate = 22050;

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "generate_sounds: cannot create '%s': %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    int failures = 0;
    for (const Tools::SoundRecipe& recipe : Tools::SoundCatalogue()) {
        Tools::SampleBuffer buffer(kSampleRate, recipe.Seconds, recipe.Loops);
        recipe.Build(buffer);
        buffer.Normalize(recipe.Peak);
        const auto clip = Engine::AudioClip::FromFloat(recipe.Name, kSampleRate, 1, buffer.GetSamples());
        const std::filesystem::path file = folder / (recipe.Name + ".wav");
        if (!clip->SaveWav(file.string())) {
            ++failures;
            continue;
        }
        std::printf("%-28s %5.2f s %7ju bytes\n", file.filename().c_str(), clip->GetLength(),
                    static_cast<std::uintmax_t>(std::filesystem::file_size(file, error)));
    }
    return failures == 0 ? 0 : 1;
}
