/*
 * Gives static access to the asset references of a single catalogue instance. Each getter looks
 * the instance up again and returns a pointer into it, so the catalogue keeps ownership and
 * callers must neither delete the result nor use it after the catalogue is gone.
 */
#include "game/debug/DebugSos.h"

#include "engine/content/FieldVisitor.h"

namespace Game {

Engine::AssetReference* DebugSos::ConsoleTemplate() {
    DebugSos* sos = Instance();
    return sos != nullptr ? &sos->_consoleTemplate : nullptr;
}

Engine::AssetReference* DebugSos::SheetTemplate() {
    DebugSos* sos = Instance();
    return sos != nullptr ? &sos->_sheetTemplate : nullptr;
}

Engine::AssetReference* DebugSos::PerfscopeTemplate() {
    DebugSos* sos = Instance();
    return sos != nullptr ? &sos->_perfscopeTemplate : nullptr;
}

void DebugSos::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::VisitField(visitor, "_consoleTemplate", _consoleTemplate);
    Engine::VisitField(visitor, "_sheetTemplate", _sheetTemplate);
    Engine::VisitField(visitor, "_perfscopeTemplate", _perfscopeTemplate);
}

} // namespace Game
