#pragma once
// The effect front of a character.
// Content fields: "_objStun" (optional object shown while stunned).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class CharacterVfx final : public Engine::Component {
    ENGINE_OBJECT_TYPE(CharacterVfx, "Game.CharacterVfx", Engine::Component)
public:
    // Shows or hides the stun object; nothing when it is unset.
    void SetStunEnabled(bool enabled);
    // For characters assembled in code.
    void SetStunObject(Engine::SceneObject* objStun);

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::SceneObject> _objStun;
};

} // namespace Game
