#pragma once
// Tags and scene names shared across the game; they must match the content's tag set and build list.
#include <string_view>

namespace Game {

class GameConstant final {
public:
    GameConstant() = delete;

    // Tag of the player's object; the teacher pays anger and coins only for records it owns.
    static constexpr std::string_view TagPlayer = "Player";
    // Tag of the targets items are aimed at.
    static constexpr std::string_view TagEnemy = "Enemy";
    // Tag of the backboard the basketball reacts to.
    static constexpr std::string_view TagBasketballBoard = "BasketballBoard";
    // The home scene.
    static constexpr std::string_view SceneHome = "Home";
    // The first phase of a map.
    static constexpr std::string_view SceneGameplayPhase1 = "Gameplay_Phase_1";
    // The second phase of a map, after the teacher's defeat.
    static constexpr std::string_view SceneGameplayPhase2 = "Gameplay_Phase_2";
};

} // namespace Game
