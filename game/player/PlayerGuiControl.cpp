/*
 * Ties the widget handles behind the getters to their content fields; one left unset stays null,
 * which PlayerControl allows for.
 */
#include "game/player/PlayerGuiControl.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "game/common/ControlGuiButton.h"

namespace Game {

// The quoted names must match the content: renaming one cuts that widget off from its authored
// reference.
void PlayerGuiControl::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_objUse", _objUse);
    Engine::VisitField(visitor, "_objDrag", _objDrag);
    Engine::VisitField(visitor, "_objMovement", _objMovement);
    Engine::VisitField(visitor, "_objJump", _objJump);
    Engine::VisitField(visitor, "_objPickUp", _objPickUp);
    Engine::VisitField(visitor, "_objPickUpNormal", _objPickUpNormal);
    Engine::VisitField(visitor, "_objPickUpAds", _objPickUpAds);
    Engine::VisitField(visitor, "_objMusic", _objMusic);
}

} // namespace Game
