/*
 * Gives access to the start-up template held by the configuration singleton, with null covering
 * both an absent asset and an unresolved handle.
 */
#include "game/flow/MasterSos.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"

namespace Game {

Engine::TemplateAsset* MasterSos::InitTemplate() {
    const MasterSos* sos = Instance();
    return sos != nullptr ? sos->_initTemplate.Get() : nullptr;
}

void MasterSos::VisitFields(Engine::FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    Engine::VisitField(visitor, "_initTemplate", _initTemplate);
}

} // namespace Game
