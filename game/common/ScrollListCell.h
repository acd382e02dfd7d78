#pragma once
// A cell of a ScrollList<T>. A button on the cell's own object makes it tappable: a click reports the
// cell's index to the list through the context. Derived cells override UpdateContent to show T.
#include "engine/core/SceneObject.h"
#include "engine/events/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui_lists/ListCell.h"
#include "game/common/ScrollListContext.h"

namespace Game {

template <class T>
class ScrollListCell : public Engine::ListCell<T, ScrollListContext> {
    using Base = Engine::ListCell<T, ScrollListContext>;
    ENGINE_OBJECT_TYPE(ScrollListCell, "Game.ScrollListCell", Base)
public:
    // Binds the button on the cell's own object, if any, to Button_OnClicked.
    void Initialize() override {
        if (Engine::Button* button = this->GetSceneObject().template GetComponent<Engine::Button>()) {
            button->GetOnClick().AddListener(
                Engine::Delegate<>::Bind<&ScrollListCell::Button_OnClicked>(this));
        }
    }
    // Reports the cell's index to the context's subscribers.
    virtual void Button_OnClicked() { this->GetContext().OnCellClicked.Raise(this->GetIndex()); }
};

} // namespace Game
