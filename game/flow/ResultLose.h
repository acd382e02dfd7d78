#pragma once
// The lose view's script: Home goes back to the home scene; Revive asks for a rewarded
// advertisement and, once it is earned, closes the view, resumes game time at once and posts
// EventResultRevive when the close has ended. A refused or unavailable advertisement leaves the view
// open (the advertisement layer tells the player).
// Content fields: "_btnHome", "_btnRevive" (buttons). The View is the one on the same object.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Button;
}

namespace VxFramework {
class View;
}

namespace Game {

class ResultLose final : public Engine::Component {
    ENGINE_OBJECT_TYPE(ResultLose, "Game.ResultLose", Engine::Component)
public:
    // Loads the home scene behind the loading screen.
    void BtnHome_OnClick();
    // Asks for the rewarded revive advertisement.
    void BtnRevive_OnClick();
    // The advertisement's answer: on true the revive described above, on false nothing. Ignored once
    // the view is gone.
    void OnReviveRewarded(bool earned);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Finds the View and binds the buttons.
    void OnBegin() override;

private:
    Engine::Handle<Engine::Button> _btnHome;
    Engine::Handle<Engine::Button> _btnRevive;
    Engine::Handle<VxFramework::View> _view;
};

} // namespace Game
