/*
 * Each accessor reads the loaded asset through Instance() and falls back to a constant when there
 * is none. The same constants initialise the fields, so a freshly made asset and a missing one
 * give equal answers, and a default has to be changed in one place only.
 */
#include "game/player/PlayerSos.h"

#include "engine/content/FieldVisitor.h"

namespace Game {

int PlayerSos::HeartCount() {
    const PlayerSos* sos = Instance();
    return sos != nullptr ? sos->_heartCount : s_defaultHeartCount;
}

int PlayerSos::RewardCoinAfterWinMiniGame() {
    const PlayerSos* sos = Instance();
    return sos != nullptr ? sos->_rewardCoinAfterWinMiniGame : s_defaultRewardCoinAfterWinMiniGame;
}

float PlayerSos::ItemPickUpRadius() {
    const PlayerSos* sos = Instance();
    return sos != nullptr ? sos->_itemPickUpRadius : s_defaultItemPickUpRadius;
}

void PlayerSos::VisitFields(Engine::FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    Engine::VisitField(visitor, "_heartCount", _heartCount);
    Engine::VisitField(visitor, "_rewardCoinAfterWinMiniGame", _rewardCoinAfterWinMiniGame);
    Engine::VisitField(visitor, "_itemPickUpRadius", _itemPickUpRadius);
}

} // namespace Game
