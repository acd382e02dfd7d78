#pragma once
// The game's grid over the engine's virtualised grid: a designer-set ScrollListGridCell template,
// rows sized to fit the grid's own rectangle on its first frame, and the shared selection rule: a
// tap selects the cell (refreshing when the selection changed) and scrolls it to the middle.
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/ui_lists/DefaultCellGroup.h"
#include "engine/ui_lists/GridView.h"
#include "game/common/ScrollListData.h"
#include "game/common/ScrollListGridCell.h"
#include "game/common/ScrollListGridContext.h"

namespace Game {

using ScrollListGridBase = Engine::GridView<ScrollListItem, ScrollListGridContext>;

class ScrollListGrid : public ScrollListGridBase {
    ENGINE_OBJECT_TYPE(ScrollListGrid, "Game.ScrollListGrid", ScrollListGridBase)
public:
    using CellGroupBase = Engine::DefaultCellGroup<ScrollListItem, ScrollListGridContext>;
    // One row of the grid.
    class CellGroup : public CellGroupBase {
        ENGINE_OBJECT_TYPE(CellGroup, "Game.ScrollListGrid.CellGroup", CellGroupBase)
    };

    // Cells that fit across extent: floor((extent + spacing) / (spacing + cellWidth)), at least 1
    // (a view narrower than a cell, or a zero or negative step, still gets one cell per row).
    static int CellsPerRow(float extent, float spacing, float cellWidth);

    // The designer's "_cellTemplate".
    ScrollListGridCell* GetCellTemplate() const { return _cellTemplate.Get(); }
    void SetCellTemplate(ScrollListGridCell* cellTemplate) { _cellTemplate = cellTemplate; }
    // Sets the cells per row from the grid's own rectangle (its height when scrolling horizontally,
    // else its width), the start-axis spacing and the cell width.
    void UpdateStartAxisCellCount();
    // Selects the cell and scrolls it to the middle over the scroll duration, as a tap does.
    void SelectCell(int index);
    // Stores the selection and refreshes the grid when it changed; never scrolls.
    void UpdateSelection(int index);
    // Seconds of the selection scroll (default 0.39).
    float GetScrollDuration() const { return _scrollDuration; }
    // Ease of the selection scroll (default OutSine).
    Engine::Ease GetScrollEase() const { return _scrollEase; }

    // Adds "_cellTemplate", "_scrollDuration" and "_scrollEase".
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Hands the template to the grid with CellGroup rows.
    void SetupCellTemplate() override;
    // Subscribes the tap handler and sizes the rows.
    void OnBegin() override;

private:
    void Context_OnCellClicked(int index) { SelectCell(index); }

    Engine::Handle<ScrollListGridCell> _cellTemplate;
    float _scrollDuration = 0.39f;
    Engine::Ease _scrollEase = Engine::Ease::OutSine;
};

} // namespace Game
