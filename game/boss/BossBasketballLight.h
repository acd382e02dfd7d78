#pragma once
// A two-state lamp: one object shown while on, the other while off.
// Content fields: "_objOn", "_objOff".
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class BossBasketballLight final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossBasketballLight, "Game.BossBasketballLight", Engine::Component)
public:
    // On shows the on object and hides the off one; off the reverse. Unset objects are skipped.
    void Set(bool isOn);

    // For lights assembled in code.
    void SetObjects(Engine::SceneObject* objOn, Engine::SceneObject* objOff);

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::SceneObject> _objOn;
    Engine::Handle<Engine::SceneObject> _objOff;
};

} // namespace Game
