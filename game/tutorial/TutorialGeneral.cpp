/*
 * Steps through the children of a page root by activating one and deactivating the rest. Each page
 * change goes through ShowPage, which also locks Next and starts a delayed task to unlock it.
 * BtnNext_OnClick moves the index on and closes the View on the same object once the index reaches
 * the total counted in OnBegin.
 */
#include "game/tutorial/TutorialGeneral.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "framework/view/View.h"

namespace Game {

void TutorialGeneral::SetParts(Engine::Transform* pageRoot, Engine::Button* btnNext,
                               float btnNextActiveDelay) {
    _pageRoot = pageRoot;
    _btnNext = btnNext;
    _btnNextActiveDelay = btnNextActiveDelay;
}

void TutorialGeneral::OnBegin() {
    _pageIndex = 0;
    // Without a page root the total is 0, so the first press on Next gives index 1, fails the
    // range test and closes the screen.
    _pageTotal = _pageRoot ? static_cast<int>(_pageRoot->GetChildCount()) : 0;
    ShowPage(0);
    if (Engine::Button* next = _btnNext.Get()) {
        next->GetOnClick().AddListener(Engine::Delegate<>::Bind<&TutorialGeneral::BtnNext_OnClick>(this));
    } else {
        Engine::Log::Error("TutorialGeneral on " + GetSceneObject().GetName() + ": no Next button");
    }
}

void TutorialGeneral::ShowPage(int index) {
    if (Engine::Transform* root = _pageRoot.Get()) {
        for (std::size_t i = 0; i < root->GetChildCount(); ++i) {
            root->GetChild(i)->GetSceneObject().SetActive(static_cast<int>(i) == index);
        }
    }
    if (Engine::Button* next = _btnNext.Get()) {
        next->SetInteractable(false);
        // The previous page's wait is cancelled before a new one starts; otherwise its delay could
        // end early in this page's time and unlock Next too soon.
        _cancelToken.Cancel();
        EnableNextLater(_cancelToken.Token()).Forget();
    }
}

Engine::Task<> TutorialGeneral::EnableNextLater(Engine::CancellationToken token) {
    co_await Engine::Delay(_btnNextActiveDelay, Engine::DelayType::Unscaled, token);
    // The button is fetched again after the wait, since it may have been destroyed in the
    // meantime.
    if (Engine::Button* next = _btnNext.Get()) {
        next->SetInteractable(true);
    }
}

void TutorialGeneral::BtnNext_OnClick() {
    // With three pages, the first two presses show pages 1 and 2. The third makes the index 3,
    // which is not below the total, so the View closes and PageIndex() stays at 3, one past the
    // last page.
    _pageIndex += 1;
    if (_pageIndex < _pageTotal) {
        ShowPage(_pageIndex);
        return;
    }
    if (auto* view = GetSceneObject().GetComponent<VxFramework::View>()) {
        view->Close();
    } else {
        Engine::Log::Error("TutorialGeneral on " + GetSceneObject().GetName() + ": no View to close");
    }
}

void TutorialGeneral::OnDestroyed() {
    _cancelToken.Cancel();
    Engine::Component::OnDestroyed();
}

void TutorialGeneral::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_pageRoot", _pageRoot);
    Engine::VisitField(visitor, "_btnNext", _btnNext);
    Engine::VisitField(visitor, "_btnNextActiveDelay", _btnNextActiveDelay);
}

} // namespace Game
