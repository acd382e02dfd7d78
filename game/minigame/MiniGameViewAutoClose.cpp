/*
 * Joins two ways of closing a view: a button click, wired up at creation, and a delayed task
 * started at begin. Both end in Close(), where _isClosed lets only the first one through.
 */
#include "game/minigame/MiniGameViewAutoClose.h"

#include "engine/content/FieldVisitor.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/tasks/DestroyCancellation.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "framework/view/View.h"

namespace Game {

void MiniGameViewAutoClose::Close() {
    if (_isClosed) {
        return;
    }
    // Set before the view is closed, so a call arriving during or after that returns early. It is
    // set without a View too, which keeps the error to one log entry.
    _isClosed = true;
    if (auto* view = GetSceneObject().GetComponent<VxFramework::View>()) {
        view->Close();
    } else {
        Engine::Log::Error("MiniGameViewAutoClose on '" + GetSceneObject().GetName() +
                           "' has no View to close");
    }
}

void MiniGameViewAutoClose::OnCreated() {
    ScriptBase::OnCreated();
    if (Engine::Button* button = _button.Get()) {
        button->GetOnClick().AddListener(Engine::Delegate<>::Bind<&MiniGameViewAutoClose::Close>(this));
    }
}

void MiniGameViewAutoClose::OnBegin() {
    ScriptBase::OnBegin();
    CloseAfterDuration().Forget();
}

Engine::Task<> MiniGameViewAutoClose::CloseAfterDuration() {
    // The token ends the wait when this component is destroyed, so Close() is not reached on a
    // dead object.
    co_await Engine::Delay(_duration, Engine::DelayType::Unscaled,
                           Engine::GetCancellationTokenOnDestroy(*this));
    Close();
}

void MiniGameViewAutoClose::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    Engine::VisitField(visitor, "_duration", _duration);
    Engine::VisitField(visitor, "_button", _button);
}

} // namespace Game
