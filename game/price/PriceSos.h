#pragma once
// The price catalogue: how rewarded coins fly to the coin counter. Content field
// "_collectConfigCoin" (a VxCollectConfig asset).
#include "engine/core/Handle.h"
#include "framework/core/ConfigAssetSingleton.h"

namespace VxFramework {
class VxCollectConfig;
}

namespace Game {

class PriceSos final : public VxFramework::ConfigAssetSingleton<PriceSos> {
    ENGINE_OBJECT_TYPE(PriceSos, "Game.PriceSos", VxFramework::ConfigAssetSingleton<PriceSos>)
public:
    // The flying-coin config; null when unset or when the catalogue is missing (logged by the
    // singleton).
    static VxFramework::VxCollectConfig* CollectConfigCoin();

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<VxFramework::VxCollectConfig> _collectConfigCoin;
};

} // namespace Game
