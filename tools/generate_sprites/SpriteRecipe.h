#pragma once
// One sprite the game ships: its catalogue entry and the drawing that makes its picture.
#include <functional>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "tools/generate_sprites/Canvas.h"

namespace Tools {

// Pixels from each edge that keep their size when the sprite is stretched (sliced); 0 for none.
struct SpriteBorder {
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
    int Top = 0;

    // The same border on all four edges.
    static constexpr SpriteBorder All(int pixels) { return {pixels, pixels, pixels, pixels}; }
    // Only the left and right edges (stretches across).
    static constexpr SpriteBorder Sides(int pixels) { return {pixels, 0, pixels, 0}; }
};

struct SpriteRecipe {
    // Sprite name; the picture is Name + ".png". Lower case, digits and underscores.
    std::string Name;
    // Where the game shows it, for the catalogue listing.
    std::string Use;
    int Width = 128;
    int Height = 128;
    // Point the sprite is placed by, as a fraction of its size from the bottom-left corner.
    glm::vec2 Pivot{0.5f, 0.5f};
    SpriteBorder Border;
    // Pixels per scene unit (world sprites; UI images scale this with their multiplier).
    float PixelsPerUnit = 100.0f;
    // Paints the picture on a transparent canvas of Width x Height.
    std::function<void(Canvas&)> Draw;

    // A sprite with the default pivot (centre) and pixels per unit.
    static SpriteRecipe Make(std::string name, std::string use, int width, int height, SpriteBorder border,
                             std::function<void(Canvas&)> draw) {
        SpriteRecipe recipe;
        recipe.Name = std::move(name);
        recipe.Use = std::move(use);
        recipe.Width = width;
        recipe.Height = height;
        recipe.Border = border;
        recipe.Draw = std::move(draw);
        return recipe;
    }
};

} // namespace Tools
