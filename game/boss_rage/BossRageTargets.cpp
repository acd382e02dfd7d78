/*
 * Looks up attack targets afresh at each call through the character manager and the player,
 * keeping nothing between calls.
 */
#include "game/boss_rage/BossRageTargets.h"

#include "framework/extensions/ExtensionsArray.h"
#include "game/character/Character.h"
#include "game/character/CharacterManager.h"
#include "game/player/Player.h"

namespace Game {

Character* BossRageTargets::RandomCharacter() {
    const CharacterManager* manager = CharacterManager::Instance();
    // The draw needs at least one entry. The drawn handle may still resolve to null, so callers
    // must check the result.
    if (manager == nullptr || manager->Characters().empty()) {
        return nullptr;
    }
    return VxFramework::ExtensionsArray::GetRandom(manager->Characters()).Get();
}

Character* BossRageTargets::PlayerCharacter() {
    const Player* player = Player::Instance();
    return player != nullptr ? player->Character() : nullptr;
}

} // namespace Game
