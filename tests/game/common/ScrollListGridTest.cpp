/*
 * Tests how a scrolling grid works out its cells per row and how taps on its cells select and
 * scroll. The static CellsPerRow is checked alone with a table; the fixture then builds a real
 * grid whose viewport, scroll rectangle and content are wired together before UpdateContents
 * supplies the items. The first frame fits the row length to the viewport and lays the cells out
 * in rows.
 */
#include "game/common/ScrollListGrid.h"

#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace Game;

namespace {

TEST(ScrollListGridRowsTest, CellsPerRowFitTheExtentAndNeverDropBelowOne) {
    // Extent, spacing, cell width, cells per row.
    const std::vector<std::tuple<float, float, float, int>> cases = {
        {1000, 20, 180, 5}, {1180, 20, 180, 6},
        {1179, 20, 180, 5}, {100, 20, 180, 1},
        {0, 0, 0, 1},       {500, -10, 10, 1},
        {500, 0, 50, 10},   {std::numeric_limits<float>::quiet_NaN(), 0, 10, 1}};
    for (const auto& [extent, spacing, width, expected] : cases) {
        SCOPED_TRACE(extent);
        EXPECT_EQ(expected, ScrollListGrid::CellsPerRow(extent, spacing, width));
    }
}

class ScrollListGridTest : public UiTests::UiFixture {
protected:
    // A 1000 x 400 grid rectangle that is its own viewport; cells 180 x 100, spacing 20.
    ScrollListGridTest()
        : _viewport(MakeBox("Grid", MakeCanvas().GetTransform(), 0, 0, 1000, 400)),
          _scroll(_viewport.GetSceneObject().AddComponent<ScrollRect>()),
          _content(MakeRect("Content", _viewport.GetTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0})),
          _template(GetWorld().CreateObject("Cell")),
          _grid(_viewport.GetSceneObject().AddComponent<ScrollListGrid>()) {
        // The members above are initialised in declaration order, each using earlier ones, so keep
        // the fields in that order.
        _scroll.SetContent(&_content);
        _scroll.SetHorizontal(false);
        RectTransform::Require(_template);
        // The button is what turns a tap into a selection; the test presses it on the copies of
        // this template.
        _template.AddComponent<Button>();
        _template.SetActive(false);
        _grid.SetCellTemplate(&_template.AddComponent<ScrollListGridCell>());
        _grid.SetStartAxisSpacing(20);
        _grid.SetCellSize({180, 100});
        _grid.SetScrollRect(&_scroll);
    }

    std::vector<ScrollListItem> Items(int count) {
        std::vector<ScrollListItem> items;
        for (int i = 0; i < count; ++i) {
            items.push_back(std::make_shared<ScrollListData>());
        }
        return items;
    }
    // Finds a cell by its item index, or returns null if no cell found in the world carries it at
    // the moment.
    ScrollListGridCell* CellAt(int index) {
        for (ScrollListGridCell* cell : GetWorld().FindObjectsByType<ScrollListGridCell>()) {
            if (cell->GetIndex() == index) {
                return cell;
            }
        }
        return nullptr;
    }

    Image& _viewport;
    ScrollRect& _scroll;
    RectTransform& _content;
    SceneObject& _template;
    ScrollListGrid& _grid;
};

TEST_F(ScrollListGridTest, TheFirstFrameFitsTheRowsAndTapsSelectAndScroll) {
    _grid.UpdateContents(Items(100));
    StepFrame();
    // floor(1020 / 200).
    EXPECT_EQ(5, _grid.GetStartAxisCellCount());
    ASSERT_NE(nullptr, CellAt(4));
    // Cells of one row share a parent. With five per row, indices 0 and 4 are the ends of the
    // first row and 5 opens the next.
    EXPECT_EQ(CellAt(0)->GetTransform().GetParent(), CellAt(4)->GetTransform().GetParent());
    EXPECT_NE(CellAt(4)->GetTransform().GetParent(), CellAt(5)->GetTransform().GetParent());

    // Index 12 lies in row 12 / 5 = 2. Centring it puts the row's middle, 250, at the view's
    // middle, 200, hence the scroll position of 50.
    CellAt(12)->GetSceneObject().GetComponent<Button>()->Press();
    EXPECT_EQ(12, _grid.GetContext().SelectedIndex);
    EXPECT_TRUE(_grid.IsScrolling());
    Step(25);
    // Row 2 (200-300) centred in the 400 view.
    EXPECT_NEAR(50, _grid.GetScrollPosition(), 1e-3f);
    // Selecting the cell that is already selected leaves the index alone but still starts a
    // scroll.
    _grid.SelectCell(12);
    EXPECT_TRUE(_grid.IsScrolling());
    EXPECT_EQ(12, _grid.GetContext().SelectedIndex);
}

TEST_F(ScrollListGridTest, AHorizontalGridMeasuresItsHeightWithTheCellWidth) {
    _scroll.SetHorizontal(true);
    _scroll.SetVertical(false);
    _grid.SetDirection(ScrollDirection::Horizontal);
    _grid.UpdateStartAxisCellCount();
    // floor((400 + 20) / (20 + 180)): the width counts even though cells stack by height.
    EXPECT_EQ(2, _grid.GetStartAxisCellCount());
    // (400 + 20) / (1200 + 20) is below 1, so the minimum of one cell applies.
    _grid.SetCellSize({1200, 100});
    _grid.UpdateStartAxisCellCount();
    EXPECT_EQ(1, _grid.GetStartAxisCellCount());
}

} // namespace
