/*
 * Assembles the sprite list by letting each group append its recipes to one vector, and checks
 * such a list for mistakes. The call order in SpriteCatalogue fixes the order of the result.
 * CatalogueFaults only reads the recipes and never runs their drawings.
 */
#include "tools/generate_sprites/SpriteCatalogue.h"

#include <algorithm>
#include <set>

namespace Tools {

namespace {

// Both limits are inclusive and apply to width and height separately. The size fault's text spells
// them out as well, so change them together.
constexpr int kMinimumSize = 64;
constexpr int kMaximumSize = 256;

// Compares against ASCII ranges directly, so the result does not depend on the locale.
bool IsWellFormedName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

} // namespace

std::vector<SpriteRecipe> SpriteCatalogue() {
    std::vector<SpriteRecipe> catalogue;
    AddPanelSprites(catalogue);
    AddIconSprites(catalogue);
    AddItemSprites(catalogue);
    AddMapSprites(catalogue);
    AddPickupSprites(catalogue);
    return catalogue;
}

// Checks go on after a fault, so one recipe can add several lines and a single run reports them
// all.
std::vector<std::string> CatalogueFaults(const std::vector<SpriteRecipe>& catalogue) {
    std::vector<std::string> faults;
    std::set<std::string> names;
    for (const SpriteRecipe& recipe : catalogue) {
        const std::string& name = recipe.Name;
        if (!IsWellFormedName(name)) {
            faults.push_back("'" + name + "': name must be lower case letters, digits and underscores");
        }
        // insert reports false for a name already in the set, so each repeat after the first adds
        // a line.
        if (!names.insert(name).second) {
            faults.push_back("'" + name + "': listed twice");
        }
        if (recipe.Width < kMinimumSize || recipe.Width > kMaximumSize || recipe.Height < kMinimumSize ||
            recipe.Height > kMaximumSize) {
            faults.push_back("'" + name + "': size " + std::to_string(recipe.Width) + "x" +
                             std::to_string(recipe.Height) + " outside 64..256");
        }
        const SpriteBorder& b = recipe.Border;
        // Opposite borders may use up the whole size: 64 + 64 fits a width of 128, 65 + 64 does
        // not.
        if (b.Left < 0 || b.Right < 0 || b.Bottom < 0 || b.Top < 0 || b.Left + b.Right > recipe.Width ||
            b.Bottom + b.Top > recipe.Height) {
            faults.push_back("'" + name + "': border does not fit the size");
        }
        if (recipe.Pivot.x < 0.0f || recipe.Pivot.x > 1.0f || recipe.Pivot.y < 0.0f ||
            recipe.Pivot.y > 1.0f) {
            faults.push_back("'" + name + "': pivot outside [0, 1]");
        }
        // Written as a negated comparison so that NaN is reported too.
        if (!(recipe.PixelsPerUnit > 0.0f)) {
            faults.push_back("'" + name + "': pixels per unit must be positive");
        }
        if (!recipe.Draw) {
            faults.push_back("'" + name + "': no drawing");
        }
        if (recipe.Use.empty()) {
            faults.push_back("'" + name + "': no use given");
        }
    }
    return faults;
}

} // namespace Tools
