/*
 * Changes a stored balance and, for rewards, launches the coin flight as a separate visual step.
 * The flight only shows the amount; the balance already holds it.
 */
#include "game/price/PriceTypeExtension.h"

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "framework/collect/VxCollectConfig.h"
#include "framework/collect/VxCollectHelper.h"
#include "game/price/PriceDataBlock.h"
#include "game/price/PriceSos.h"

namespace Game {

void PriceTypeExtension::Add(PriceType type, int value) {
    const std::shared_ptr<VxFramework::DataValue<int>> balance = PriceDataBlock::Get(type);
    balance->SetValue(balance->GetValue() + value);
}

void PriceTypeExtension::AddAndSpawnCollect(PriceType type, int value, const glm::vec3& position) {
    // Added before the config is looked up, so a missing config costs the player the animation but
    // not the reward.
    Add(type, value);
    VxFramework::VxCollectConfig* config = PriceSos::CollectConfigCoin();
    if (config == nullptr) {
        Engine::Log::Error("PriceSos has no _collectConfigCoin; the reward of " + std::to_string(value) +
                           " is added without its coin flight");
        return;
    }
    VxFramework::VxCollectHelper::Spawn(*config, value, position);
}

} // namespace Game
