#pragma once
// A paged explanation screen: the children of the page root are the pages, shown one at a time.
// Next becomes pressable only a moment after each page appears (real time, so also while the game
// is paused); the Next on the last page closes the screen's own View.
// Content fields: "_pageRoot" (Transform), "_btnNext" (Button), "_btnNextActiveDelay" (1 s).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "framework/core/CancelToken.h"

namespace Engine {
class Button;
class Transform;
} // namespace Engine

namespace Game {

class TutorialGeneral final : public Engine::Component {
    ENGINE_OBJECT_TYPE(TutorialGeneral, "Game.TutorialGeneral", Engine::Component)
public:
    // The page shown, from 0.
    int PageIndex() const { return _pageIndex; }
    // The number of pages, counted on the first frame.
    int PageTotal() const { return _pageTotal; }
    // Advances a page, or closes the View on this object after the last one (as a press on Next).
    void BtnNext_OnClick();
    // For screens made in code, before their first frame.
    void SetParts(Engine::Transform* pageRoot, Engine::Button* btnNext, float btnNextActiveDelay);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Counts the pages, shows the first and binds Next.
    void OnBegin() override;
    // Abandons the pending enable of Next.
    void OnDestroyed() override;

private:
    void ShowPage(int index);
    Engine::Task<> EnableNextLater(Engine::CancellationToken token);

    Engine::Handle<Engine::Transform> _pageRoot;
    Engine::Handle<Engine::Button> _btnNext;
    float _btnNextActiveDelay = 1.0f;
    int _pageIndex = 0;
    int _pageTotal = 0;
    VxFramework::CancelToken _cancelToken;
};

} // namespace Game
