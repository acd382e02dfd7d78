#pragma once
// Base of every mini-game, on the object of the mini-game's view: on its first frame it finds the
// View there and, at that view's close end, posts EventMiniGameCompleted with the outcome the
// subclass decided by then (a loss unless it set a win).
#include "engine/core/Handle.h"
#include "framework/core/ScriptBase.h"

namespace VxFramework {
class View;
}

namespace Game {

class MiniGame : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(MiniGame, "Game.MiniGame", VxFramework::ScriptBase)
public:
    // The outcome reported at close end; false until a subclass decides.
    bool IsWin() const { return _isWin; }

protected:
    // Finds the view and listens to its close end; subclasses call it first.
    void OnBegin() override;
    // The view on the same object; null before the first frame or without one (logged then).
    VxFramework::View* GetView() const { return _view.Get(); }
    // Starts closing the view, which reports the outcome at its end; nothing without a view.
    void CloseView();

    bool _isWin = false;

private:
    void View_OnCloseEnd();

    Engine::Handle<VxFramework::View> _view;
};

} // namespace Game
