#pragma once
// The characters the rage boss's attacks aim at: the scene's character registry (the player and the
// bots) and the player's own character.
namespace Game {

class Character;

class BossRageTargets {
public:
    BossRageTargets() = delete;

    // A uniformly drawn registered character; null without a registry, with an empty one, or when
    // the drawn entry was destroyed.
    static Character* RandomCharacter();
    // The player's character; null without a player.
    static Character* PlayerCharacter();
};

} // namespace Game
