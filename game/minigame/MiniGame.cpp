/*
 * Ties the outcome to the view's life: OnBegin listens for the close end, CloseView only starts
 * the closing, and the listener posts the value _isWin holds by then.
 */
#include "game/minigame/MiniGame.h"

#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "framework/core/StaticBus.h"
#include "framework/view/View.h"
#include "game/common/EventMiniGameCompleted.h"

namespace Game {

void MiniGame::OnBegin() {
    ScriptBase::OnBegin();
    _view = GetSceneObject().GetComponent<VxFramework::View>();
    if (!_view) {
        Engine::Log::Error("MiniGame on '" + GetSceneObject().GetName() +
                           "' has no View: its outcome is never reported");
        return;
    }
    _view->OnCloseEnd().AddListener(Engine::Delegate<>::Bind<&MiniGame::View_OnCloseEnd>(this));
}

void MiniGame::CloseView() {
    if (VxFramework::View* view = _view.Get()) {
        view->Close();
    }
}

void MiniGame::View_OnCloseEnd() {
    // A view closed by other means than CloseView also lands here, and counts as a loss if no win
    // was set.
    VxFramework::StaticBus<EventMiniGameCompleted>::Post(EventMiniGameCompleted(_isWin));
}

} // namespace Game
