#pragma once
// The player HUD's touch widgets, which PlayerControl shows, hides and listens to.
// Content fields: "_objUse" (a ControlGuiButton), "_objDrag", "_objMovement", "_objJump",
// "_objPickUp", "_objPickUpNormal", "_objPickUpAds" (objects), "_objMusic" (a ControlGuiButton).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class ControlGuiButton;

class PlayerGuiControl final : public Engine::Component {
    ENGINE_OBJECT_TYPE(PlayerGuiControl, "Game.PlayerGuiControl", Engine::Component)
public:
    // The use button; null when not set.
    ControlGuiButton* ObjUse() const { return _objUse.Get(); }
    // The look-drag area; never switched by code.
    Engine::SceneObject* ObjDrag() const { return _objDrag.Get(); }
    // The joystick.
    Engine::SceneObject* ObjMovement() const { return _objMovement.Get(); }
    // The jump button.
    Engine::SceneObject* ObjJump() const { return _objJump.Get(); }
    // The pick-up button and its two icons (plain and behind an advertisement).
    Engine::SceneObject* ObjPickUp() const { return _objPickUp.Get(); }
    Engine::SceneObject* ObjPickUpNormal() const { return _objPickUpNormal.Get(); }
    Engine::SceneObject* ObjPickUpAds() const { return _objPickUpAds.Get(); }
    // The music button; null when not set.
    ControlGuiButton* ObjMusic() const { return _objMusic.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<ControlGuiButton> _objUse;
    Engine::Handle<Engine::SceneObject> _objDrag;
    Engine::Handle<Engine::SceneObject> _objMovement;
    Engine::Handle<Engine::SceneObject> _objJump;
    Engine::Handle<Engine::SceneObject> _objPickUp;
    Engine::Handle<Engine::SceneObject> _objPickUpNormal;
    Engine::Handle<Engine::SceneObject> _objPickUpAds;
    Engine::Handle<ControlGuiButton> _objMusic;
};

} // namespace Game
