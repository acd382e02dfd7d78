/*
 * Switches a lamp by giving two scene objects opposite active flags.
 */
#include "game/boss/BossBasketballLight.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"

namespace Game {

void BossBasketballLight::Set(bool isOn) {
    if (Engine::SceneObject* on = _objOn.Get()) {
        on->SetActive(isOn);
    }
    // Resolved apart from the on object, so a lamp with just one of them still switches it.
    if (Engine::SceneObject* off = _objOff.Get()) {
        off->SetActive(!isOn);
    }
}

// Leaves both objects' active flags alone; Set applies a state.
void BossBasketballLight::SetObjects(Engine::SceneObject* objOn, Engine::SceneObject* objOff) {
    _objOn = objOn;
    _objOff = objOff;
}

void BossBasketballLight::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_objOn", _objOn);
    Engine::VisitField(visitor, "_objOff", _objOff);
}

} // namespace Game
