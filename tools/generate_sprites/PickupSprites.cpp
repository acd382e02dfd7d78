// The level pickups' floor marker: a white ring with a soft glow and four sparkles, laid flat under
// each pickup and tinted by the pickup (its price kind) so it reads from the player's camera.
#include <cmath>
#include <vector>

#include <glm/vec2.hpp>

#include "tools/generate_sprites/Angle.h"
#include "tools/generate_sprites/Palette.h"
#include "tools/generate_sprites/SpriteCatalogue.h"

namespace Tools {

void AddPickupSprites(std::vector<SpriteRecipe>& catalogue) {
    catalogue.push_back(SpriteRecipe::Make(
        "pickup_marker", "floor marker under level pickups (laid flat, tinted by the pickup's price kind)",
        128, 128, {}, [](Canvas& c) {
            const glm::vec2 centre = c.Centre();
            const Shape ring = Shape::Ring(centre, 44.0f, 5.0f);
            c.FillGlow(ring, Palette::kWhite.WithAlpha(0.55f), 14.0f);
            c.Fill(ring, Palette::kWhite);
            for (int i = 0; i < 4; ++i) {
                const float angle = Angle::kPi * 0.25f + Angle::kPi * 0.5f * static_cast<float>(i);
                const glm::vec2 at = centre + glm::vec2(std::cos(angle), std::sin(angle)) * 56.0f;
                c.Fill(Shape::Star(at, 7.0f, 2.5f, 4), Palette::kWhite);
            }
        }));
}

} // namespace Tools
