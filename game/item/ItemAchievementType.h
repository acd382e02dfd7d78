#pragma once
// The achievement kinds item behaviours count towards, numbered as the achievement catalogue numbers
// them.
namespace Game {

enum class ItemAchievementType {
    // An exploding item went off on the teacher itself.
    ItemTntDirect = 6,
    // An exploding item went off anywhere else while a teacher was on the map.
    ItemTntInRange = 7,
};

} // namespace Game
