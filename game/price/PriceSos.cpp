/*
 * Looks the coin-flight config up through the catalogue singleton at every call and caches
 * nothing, so callers must test each result for null.
 */
#include "game/price/PriceSos.h"

#include "engine/content/FieldVisitor.h"
#include "framework/collect/VxCollectConfig.h"

namespace Game {

VxFramework::VxCollectConfig* PriceSos::CollectConfigCoin() {
    const PriceSos* sos = Instance();
    return sos != nullptr ? sos->_collectConfigCoin.Get() : nullptr;
}

void PriceSos::VisitFields(Engine::FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    Engine::VisitField(visitor, "_collectConfigCoin", _collectConfigCoin);
}

} // namespace Game
