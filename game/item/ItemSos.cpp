/*
 * Static lookups into the catalogue singleton that fall back to an empty list or null without an
 * instance, so callers can loop over the lists unchecked.
 */
#include "game/item/ItemSos.h"

#include "engine/content/FieldVisitor.h"

namespace Game {

namespace {
// The list getters return references, so their fallback must outlive the call; a local vector
// would leave the caller's reference dangling.
const std::vector<Engine::Handle<ItemConfig>> s_none;
}

const std::vector<Engine::Handle<ItemConfig>>& ItemSos::Configs() {
    const ItemSos* sos = Instance();
    return sos != nullptr ? sos->_configs : s_none;
}

const std::vector<Engine::Handle<ItemConfig>>& ItemSos::ConfigsForBot() {
    const ItemSos* sos = Instance();
    return sos != nullptr ? sos->_configsForBot : s_none;
}

ItemConfig* ItemSos::ConfigBasketball() {
    const ItemSos* sos = Instance();
    return sos != nullptr ? sos->_configBasketball.Get() : nullptr;
}

void ItemSos::VisitFields(Engine::FieldVisitor& visitor) {
    VisitField(visitor, "_configs", _configs);
    VisitField(visitor, "_configsForBot", _configsForBot);
    VisitField(visitor, "_configBasketball", _configBasketball);
}

} // namespace Game
