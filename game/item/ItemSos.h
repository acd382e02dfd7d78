#pragma once
// The item catalogue: the player's bar (in bar order), the bots' pick list and the basketball.
#include <vector>

#include "engine/core/Handle.h"
#include "framework/core/ConfigAssetSingleton.h"
#include "game/item/ItemConfig.h"

namespace Game {

class ItemSos final : public VxFramework::ConfigAssetSingleton<ItemSos> {
    ENGINE_OBJECT_TYPE(ItemSos, "Game.ItemSos", VxFramework::ConfigAssetSingleton<ItemSos>)
public:
    // The player's items in bar order; empty when the catalogue is missing (logged).
    static const std::vector<Engine::Handle<ItemConfig>>& Configs();
    // The items a bot picks from; empty when the catalogue is missing.
    static const std::vector<Engine::Handle<ItemConfig>>& ConfigsForBot();
    // The ball of basketball turns; null when missing.
    static ItemConfig* ConfigBasketball();

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    std::vector<Engine::Handle<ItemConfig>> _configs;
    std::vector<Engine::Handle<ItemConfig>> _configsForBot;
    Engine::Handle<ItemConfig> _configBasketball;
};

} // namespace Game
