#pragma once
// The content files written beside each picture: the sprite asset "<name>.json" the engine loads
// with Resources::Load<Engine::Sprite>("sprites/<name>"), and the folder's README listing them all.
#include <string>
#include <vector>

#include "tools/generate_sprites/SpriteRecipe.h"

namespace Tools {

class SpriteAssetFile {
public:
    // The content folder the sprites ship in; asset texture paths start with it.
    static constexpr const char* kContentFolder = "sprites";

    // The asset file of one sprite: a comment with its use, then its type and fields (texture, rect,
    // pivot, border, pixels per unit).
    static std::string ToJson(const SpriteRecipe& recipe);
    // The folder's README: the format, how to regenerate, and a table of every sprite and its use.
    static std::string Readme(const std::vector<SpriteRecipe>& catalogue);
};

} // namespace Tools
