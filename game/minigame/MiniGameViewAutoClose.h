#pragma once
// Closes the View on its own object a set time after its first frame, or at once when its button is
// tapped, whichever comes first; once. The time is real time, since the views around the mini-games
// open while game time is paused.
// Content fields: "_duration" (seconds, default 1.5; 0 or less closes on the next frame),
// "_button" (optional button control that closes at a tap).
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "framework/core/ScriptBase.h"

namespace Engine {
class Button;
}

namespace Game {

class MiniGameViewAutoClose final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(MiniGameViewAutoClose, "Game.MiniGameViewAutoClose", VxFramework::ScriptBase)
public:
    // Closes the view now, unless this component already did.
    void Close();

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    // Starts the timed close.
    void OnBegin() override;

private:
    Engine::Task<> CloseAfterDuration();

    float _duration = 1.5f;
    Engine::Handle<Engine::Button> _button;
    bool _isClosed = false;
};

} // namespace Game
