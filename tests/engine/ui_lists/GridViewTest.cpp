/*
 * Checks how a grid places items in groups of cells and keeps only the groups in view alive. Each
 * scroll entry is one group, a row in a vertical grid or a column in a horizontal one, so item
 * numbers are turned into entries by dividing by the cell count. The fixture sets the template,
 * layout and scroll rectangle, and the tests then feed items, scroll or change the layout and
 * inspect the live cells. Expected positions follow from the cell size plus the spacing on each
 * axis.
 */
#include "engine/ui_lists/GridView.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/ui_lists/ListViewFixture.h"

using namespace Engine;
using namespace ListViewTests;

namespace {

using TestGroup = DefaultCellGroup<std::string, TestContext>;
using TestGridBase = GridView<std::string, TestContext>;

class TestGrid : public TestGridBase {
    ENGINE_OBJECT_TYPE(TestGrid, "Tests.TestGrid", TestGridBase)
public:
    // Has to be set before the grid builds its cells, because SetupCellTemplate reads it.
    SceneObject* Template = nullptr;

protected:
    void SetupCellTemplate() override { Setup<TestGroup>(Template); }
};

class GridViewTest : public ListViewFixture {
protected:
    // Cells of 40 x 50 with 10 between cells and 5 between rows put columns 50 apart and rows 55
    // apart.
    GridViewTest() : _grid(GetWorld().CreateObject("Grid").AddComponent<TestGrid>()) {
        _grid.Template = &_template;
        _grid.SetStartAxisCellCount(4);
        _grid.SetStartAxisSpacing(10);
        _grid.SetCellSize({40, 50});
        _grid.SetSpacing(5);
        _grid.SetScrollRect(&_scroll);
    }

    // The active cells in item order.
    std::vector<TestCell*> LiveCells() {
        // This search leaves out inactive objects, which drops the template and unused cells;
        // passing true, as a later test does, includes them.
        std::vector<TestCell*> cells = GetWorld().FindObjectsByType<TestCell>();
        std::sort(cells.begin(), cells.end(),
                  [](TestCell* a, TestCell* b) { return a->GetIndex() < b->GetIndex(); });
        return cells;
    }
    // A cell is positioned within its group, so the group's own position is added to compare cells
    // of different rows.
    static Vector2 PlaceOf(const TestCell& cell) {
        const RectTransform& rect = *RectTransform::Of(cell.GetTransform());
        return rect.GetAnchoredPosition() +
               RectTransform::Of(*cell.GetTransform().GetParent())->GetAnchoredPosition();
    }

    TestGrid& _grid;
};

TEST_F(GridViewTest, ItemsFillRowsWithSpacingAndOnlyVisibleRowsExist) {
    _grid.UpdateContents(Items(1001));
    // Rows 55 apart in a 300 view: rows 0-5, 4 cells each.
    std::vector<TestCell*> cells = LiveCells();
    ASSERT_EQ(24u, cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const TestCell& cell = *cells[i];
        ASSERT_EQ(static_cast<int>(i), cell.GetIndex());
        EXPECT_EQ("item" + std::to_string(i), cell.Shown);
        const Vector2 place = PlaceOf(cell);
        // Measured from the first cell of the same row: item 6 is compared with item 4 and lies 50
        // * 2 = 100 to its right, in row 1 at y = -55.
        EXPECT_FLOAT_EQ(50.0f * static_cast<float>(i % 4), place.x - PlaceOf(*cells[i - i % 4]).x);
        EXPECT_FLOAT_EQ(-55.0f * static_cast<float>(i / 4), place.y);
        EXPECT_EQ((Vector2{40, 50}), RectTransform::Of(cell.GetTransform())->GetSizeDelta());
    }
    // 1001 items in fours need 251 rows with 250 gaps: 12550 + 1250 = 13800.
    EXPECT_FLOAT_EQ(251 * 50 + 250 * 5, _content.GetRect().Height);

    // The last row holds one item; its other cells stay hidden.
    _grid.JumpTo(1000, 0.0f);
    cells = LiveCells();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(1000, cells.back()->GetIndex());
    // The last row shows one cell of four, three fewer than full rows would give.
    EXPECT_EQ(_grid.LiveEntryCount() * 4 - 3, static_cast<int>(cells.size()));
    // Still the 24 cells of the first six rows: the jump reuses them instead of creating more.
    EXPECT_EQ(6 * 4, TestCell::s_initialized);
}

TEST_F(GridViewTest, ScrollToFindsTheItemsRow) {
    _grid.UpdateContents(Items(400));
    _grid.ScrollTo(41, 0.39f, Ease::OutSine, 0.0f);
    Step(30);
    // Item 41 is in row 41 / 4 = 10, which starts at 10 * 55 = 550; the first live cell is that
    // row's first item, 40.
    EXPECT_FLOAT_EQ(10 * 55, _grid.GetScrollPosition());
    EXPECT_EQ(10, _grid.FirstVisibleEntry());
    EXPECT_EQ(40, LiveCells().front()->GetIndex());
}

TEST_F(GridViewTest, LayoutChangesRebuildTheGroups) {
    _grid.UpdateContents(Items(100));
    _grid.SetStartAxisCellCount(0);
    // A count below 1 keeps one cell per row.
    EXPECT_EQ(1, _grid.GetStartAxisCellCount());
    EXPECT_EQ(7, _grid.EntryOf(7));
    // Six rows are visible as before, now with one cell each; with three per row it becomes 18,
    // ending at item 17.
    EXPECT_EQ(6u, LiveCells().size());
    _grid.SetStartAxisCellCount(3);
    EXPECT_EQ(18u, LiveCells().size());
    EXPECT_EQ("item17", LiveCells().back()->Shown);
    // The groups of the old layout are gone by the frame's end; only the template remains beside.
    StepFrame();
    EXPECT_EQ(18u + 1u, GetWorld().FindObjectsByType<TestCell>(true).size());
}

TEST_F(GridViewTest, HorizontalGridsStackCellsDownEachColumn) {
    // The scroll rectangle's axes and the grid's direction are separate settings and are switched
    // together here.
    _scroll.SetHorizontal(true);
    _scroll.SetVertical(false);
    _grid.SetDirection(ScrollDirection::Horizontal);
    _grid.SetStartAxisCellCount(2);
    _grid.UpdateContents(Items(20));
    // Columns 45 apart (cell width 40 + spacing 5) in a 200 view: columns 0-4.
    const std::vector<TestCell*> cells = LiveCells();
    ASSERT_EQ(10u, cells.size());
    // Items 2 and 3 share column 1. The spacing of 10 now runs downwards, so the step is 50 + 10 =
    // 60, negative because y points up.
    EXPECT_FLOAT_EQ(-60, PlaceOf(*cells[3]).y - PlaceOf(*cells[2]).y);
    EXPECT_FLOAT_EQ(45, PlaceOf(*cells[2]).x - PlaceOf(*cells[0]).x);
}

} // namespace
