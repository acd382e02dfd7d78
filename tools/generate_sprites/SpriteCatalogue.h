#pragma once
// Every sprite the game ships, in a fixed order (the order of the catalogue file).
#include <string>
#include <vector>

#include "tools/generate_sprites/SpriteRecipe.h"

namespace Tools {

// The whole catalogue: UI panels and bars, icons, items, maps and bosses.
std::vector<SpriteRecipe> SpriteCatalogue();

// What is wrong with a catalogue, one line per fault (duplicate or malformed names, sizes outside
// 64..256, borders that do not fit, pivots outside [0, 1], missing drawings); empty when it is sound.
std::vector<std::string> CatalogueFaults(const std::vector<SpriteRecipe>& catalogue);

// Panels, buttons, bars, the joystick, sliders and other stretchable UI pieces (white, tinted by the UI).
void AddPanelSprites(std::vector<SpriteRecipe>& catalogue);
// White button and menu icons, settings toggles, status pictures, moods, marks and music notes.
void AddIconSprites(std::vector<SpriteRecipe>& catalogue);
// The item-selection pictures, one per item kind.
void AddItemSprites(std::vector<SpriteRecipe>& catalogue);
// Map thumbnails, frames and titles, boss icons, the logo and the mini-game boards.
void AddMapSprites(std::vector<SpriteRecipe>& catalogue);
// The level pickups' floor marker.
void AddPickupSprites(std::vector<SpriteRecipe>& catalogue);

} // namespace Tools
