// Draws the game's sprites and writes each as a PNG file (RGBA) with its sprite asset "<name>.json",
// plus the folder's README listing them:
//   generate_sprites OUTPUT_FOLDER   write every sprite into the folder
//   generate_sprites --list          print the catalogue (name, size, border, use)
// The output depends only on the drawings, so running it again gives the same bytes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "tools/generate_sprites/OutputFolder.h"
#include "tools/generate_sprites/PngEncoder.h"
#include "tools/generate_sprites/SpriteAssetFile.h"
#include "tools/generate_sprites/SpriteCatalogue.h"

namespace {

void PrintList(const std::vector<Tools::SpriteRecipe>& catalogue) {
    for (const Tools::SpriteRecipe& recipe : catalogue) {
        const Tools::SpriteBorder& b = recipe.Border;
        // Border values are printed in the order left, bottom, right, top. Names are padded to 32
        // columns but not cut, so a longer one shifts the rest of its row.
        std::printf("%-32s %3dx%-3d border %d,%d,%d,%d  %s\n", recipe.Name.c_str(), recipe.Width,
                    recipe.Height, b.Left, b.Bottom, b.Right, b.Top, recipe.Use.c_str());
    }
}

// Passes the string's own bytes without copying them or adding a terminating null.
bool WriteText(const Tools::OutputFolder& folder, const std::string& file, const std::string& text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return folder.Write(file, {bytes, text.size()});
}

// A sprite that cannot be written does not stop the others; any failure makes the result 1 once
// the whole run is done.
int Generate(const std::vector<Tools::SpriteRecipe>& catalogue, const Tools::OutputFolder& folder) {
    if (!folder.Create()) {
        return 1;
    }
    int failures = 0;
    std::uintmax_t total = 0;
    std::set<std::string> files;
    for (const Tools::SpriteRecipe& recipe : catalogue) {
        Tools::Canvas canvas(recipe.Width, recipe.Height);
        recipe.Draw(canvas);
        const std::vector<std::uint8_t> png =
            Tools::PngEncoder::Encode(recipe.Width, recipe.Height, canvas.ToRgba8());
        // Recorded before writing, so a sprite whose write fails is not reported below as dropped
        // from the catalogue.
        files.insert(recipe.Name + ".png");
        files.insert(recipe.Name + ".json");
        // A failed PNG write skips the JSON, and either failure counts once for the sprite.
        if (!folder.Write(recipe.Name + ".png", png) ||
            !WriteText(folder, recipe.Name + ".json", Tools::SpriteAssetFile::ToJson(recipe))) {
            ++failures;
            continue;
        }
        total += png.size();
        std::printf("%-36s %3dx%-3d %7zu bytes\n", recipe.Name.c_str(), recipe.Width, recipe.Height,
                    png.size());
    }
    if (!WriteText(folder, "README.md", Tools::SpriteAssetFile::Readme(catalogue))) {
        ++failures;
    }
    // Leftover files are only reported, never removed, and do not affect the exit code. The
    // comparison needs names in the form inserted above, extension included.
    for (const char* extension : {".png", ".json"}) {
        for (const std::string& stale : folder.FilesWithExtension(extension)) {
            if (files.count(stale) == 0) {
                Engine::Log::Warning("'" + stale + "' is not in the sprite catalogue any more; delete it");
            }
        }
    }
    std::printf("%zu sprites, %ju bytes of PNG\n", catalogue.size(), total);
    return failures == 0 ? 0 : 1;
}

} // namespace

// Exit codes are 2 for wrong usage, 1 for catalogue faults or failed writes, and 0 for success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER | --list\n", argv[0]);
        return 2;
    }
    const std::vector<Tools::SpriteRecipe> catalogue = Tools::SpriteCatalogue();
    // Checked before either mode runs, so a faulty catalogue is neither listed nor drawn, and
    // every fault is logged rather than just the first.
    const std::vector<std::string> faults = Tools::CatalogueFaults(catalogue);
    if (!faults.empty()) {
        for (const std::string& fault : faults) {
            Engine::Log::Error("sprite catalogue: " + fault);
        }
        return 1;
    }
    // The string_view makes this compare characters; two plain char pointers would compare
    // addresses.
    if (std::string_view(argv[1]) == "--list") {
        PrintList(catalogue);
        return 0;
    }
    return Generate(catalogue, Tools::OutputFolder(argv[1]));
}
