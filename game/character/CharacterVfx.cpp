/*
 * Switches an optional stun object on and off through a handle that is resolved at each call, so
 * an unset object simply leaves nothing to switch.
 */
#include "game/character/CharacterVfx.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"

namespace Game {

void CharacterVfx::SetStunEnabled(bool enabled) {
    if (Engine::SceneObject* objStun = _objStun.Get()) {
        objStun->SetActive(enabled);
    }
}

void CharacterVfx::SetStunObject(Engine::SceneObject* objStun) {
    _objStun = objStun;
}

void CharacterVfx::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_objStun", _objStun);
}

} // namespace Game
