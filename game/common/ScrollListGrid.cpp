/*
 * Sizes the rows of a grid and turns a tap on a cell into a selection and a scroll. The first
 * frame subscribes to the context shared with the cells and derives the row size from the
 * rectangle; a tap then returns through that context to SelectCell, which records the index before
 * it starts the scroll. Nothing here recomputes the row size after that frame, so code that
 * resizes the rectangle must call UpdateStartAxisCellCount again.
 */
#include "game/common/ScrollListGrid.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Game {

int ScrollListGrid::CellsPerRow(float extent, float spacing, float cellWidth) {
    const float step = spacing + cellWidth;
    // The negated test also catches a NaN step, which "step <= 0" would let through to the
    // division.
    if (!(step > 0.0f)) {
        return 1;
    }
    // A row of n cells has only n - 1 gaps, hence the extra spacing: extent 320, spacing 10 and
    // width 100 give floor(330 / 110) = 3, where 320 / 110 would give 2.
    const float count = std::floor((extent + spacing) / step);
    return count >= 1.0f ? static_cast<int>(count) : 1;
}

void ScrollListGrid::UpdateStartAxisCellCount() {
    float extent = 0.0f;
    if (const Engine::RectTransform* rect = GetSceneObject().GetComponent<Engine::RectTransform>()) {
        const Engine::Vector2 size = rect->GetRect().Size();
        extent = IsHorizontal() ? size.y : size.x;
    }
    // The cell width counts whichever way the grid scrolls.
    SetStartAxisCellCount(CellsPerRow(extent, GetStartAxisSpacing(), GetCellSize().x));
}

void ScrollListGrid::SelectCell(int index) {
    UpdateSelection(index);
    ScrollTo(index, _scrollDuration, _scrollEase, 0.5f);
}

void ScrollListGrid::UpdateSelection(int index) {
    ScrollListGridContext& context = GetContext();
    // A second tap on the selected cell skips the refresh, yet SelectCell still scrolls to it.
    if (index == context.SelectedIndex) {
        return;
    }
    // Stored before the refresh, so that cells reading the context during it see the new
    // selection.
    context.SelectedIndex = index;
    Refresh();
}

void ScrollListGrid::VisitFields(Engine::FieldVisitor& visitor) {
    ScrollListGridBase::VisitFields(visitor);
    Engine::VisitField(visitor, "_cellTemplate", _cellTemplate);
    Engine::VisitField(visitor, "_scrollDuration", _scrollDuration);
    Engine::VisitField(visitor, "_scrollEase", _scrollEase);
}

void ScrollListGrid::SetupCellTemplate() {
    ScrollListGridCell* cellTemplate = _cellTemplate.Get();
    Setup<CellGroup>(cellTemplate != nullptr ? &cellTemplate->GetSceneObject() : nullptr);
}

void ScrollListGrid::OnBegin() {
    ScrollListGridBase::OnBegin();
    GetContext().OnCellClicked.Add<&ScrollListGrid::Context_OnCellClicked>(this);
    UpdateStartAxisCellCount();
}

} // namespace Game
