/*
 * Carries a button click on a cell into the grid's shared context, whose subscribers receive the
 * item index.
 */
#include "game/common/ScrollListGridCell.h"

#include "engine/core/SceneObject.h"
#include "engine/events/Delegate.h"
#include "engine/ui/Button.h"

namespace Game {

void ScrollListGridCell::Initialize() {
    if (Engine::Button* button = GetSceneObject().GetComponent<Engine::Button>()) {
        button->GetOnClick().AddListener(Engine::Delegate<>::Bind<&ScrollListGridCell::Button_OnClick>(this));
    }
}

void ScrollListGridCell::Button_OnClick() {
    // The index is read at the click, not when the button was bound.
    GetContext().OnCellClicked.Raise(GetIndex());
}

} // namespace Game
