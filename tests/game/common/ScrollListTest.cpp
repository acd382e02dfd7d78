/*
 * Tests the plain scrolling list: how a tap selects a cell, refreshes the cells and scrolls the
 * tapped one to the middle. The fixture wires a list to a scroll rectangle and a cell template,
 * supplies 40 items and steps one frame so that the list has begun and listens for taps. A tap
 * goes from the cell's button through the context shared by the list and its cells, and the
 * effects are read from the selected index, the update counters and the scroll position.
 */
#include "game/common/ScrollList.h"

#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/common/ScrollListCell.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// Counts its content updates, which makes a refresh of the visible cells measurable; the item's
// value is ignored.
class CountingCell : public ScrollListCell<int> {
    ENGINE_OBJECT_TYPE(CountingCell, "Tests.CountingScrollListCell", ScrollListCell<int>)
public:
    int Updates = 0;
    void UpdateContent(const int&) override { ++Updates; }
};

class ScrollListTest : public UiTests::UiFixture {
protected:
    // A 200 x 300 view over 40 cells of 50 (no spacing); the cells carry buttons.
    ScrollListTest()
        : _viewport(MakeBox("Viewport", MakeCanvas().GetTransform(), 0, 0, 200, 300)),
          _scroll(_viewport.GetSceneObject().AddComponent<ScrollRect>()),
          _content(MakeRect("Content", _viewport.GetTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0})),
          _template(GetWorld().CreateObject("Cell")),
          _list(GetWorld().CreateObject("List").AddComponent<ScrollList<int>>()) {
        _scroll.SetContent(&_content);
        _scroll.SetHorizontal(false);
        // The template's size sets the cell length along the scroll axis: 50 here, as the list
        // scrolls vertically.
        RectTransform::Require(_template).SetSizeDelta({200, 50});
        _template.AddComponent<Button>();
        _template.AddComponent<CountingCell>();
        _template.SetActive(false);
        _list.SetCellTemplate(&_template);
        _list.SetScrollRect(&_scroll);
        _list.UpdateContents(std::vector<int>(40, 7));
        StepFrame();
    }

    std::vector<CountingCell*> Cells() { return GetWorld().FindObjectsByType<CountingCell>(); }
    // Returns a reference, so an index with no cell throws instead of giving null. Only use it for
    // items currently in or near the view.
    CountingCell& CellAt(int index) {
        for (CountingCell* cell : Cells()) {
            if (cell->GetIndex() == index) {
                return *cell;
            }
        }
        throw std::logic_error("no live cell");
    }
    // Sums over the cells that exist now, so compare two totals only while the set of cells stays
    // the same.
    int TotalUpdates() {
        int total = 0;
        for (CountingCell* cell : Cells()) {
            total += cell->Updates;
        }
        return total;
    }
    void Tap(int index) { CellAt(index).GetSceneObject().GetComponent<Button>()->Press(); }

    Image& _viewport;
    ScrollRect& _scroll;
    RectTransform& _content;
    SceneObject& _template;
    ScrollList<int>& _list;
};

TEST_F(ScrollListTest, ATapSelectsRefreshesOnChangeAndAlwaysScrollsToTheMiddle) {
    EXPECT_EQ(-1, _list.GetContext().SelectedIndex);
    EXPECT_FLOAT_EQ(0.39f, _list.GetScrollDuration());
    EXPECT_EQ(Ease::OutSine, _list.GetScrollEase());

    // The first tap on any cell refreshes: the selection starts at -1.
    const int before = TotalUpdates();
    Tap(4);
    EXPECT_EQ(4, _list.GetContext().SelectedIndex);
    // A changed selection updates every cell exactly once, so the total grows by the number of
    // cells.
    EXPECT_EQ(before + static_cast<int>(Cells().size()), TotalUpdates());
    EXPECT_TRUE(_list.IsScrolling());
    // The 0.39 s scroll must still be running after 22 default steps and be over after 25.
    Step(22);
    EXPECT_TRUE(_list.IsScrolling());
    Step(3);
    EXPECT_FALSE(_list.IsScrolling());
    // Cell 4 (200-250) centred in the 300 view.
    EXPECT_NEAR(75, _list.GetScrollPosition(), 1e-3f);

    // A second tap on the same cell only scrolls.
    _list.SetScrollPosition(0);
    // Read after the jump back to the top, so updates caused by that jump are not blamed on the
    // tap.
    const int settled = TotalUpdates();
    Tap(4);
    EXPECT_EQ(settled, TotalUpdates());
    EXPECT_TRUE(_list.IsScrolling());
    Step(25);
    EXPECT_NEAR(75, _list.GetScrollPosition(), 1e-3f);

    // Selecting from code changes the selection without scrolling.
    _list.UpdateSelection(6);
    EXPECT_EQ(6, _list.GetContext().SelectedIndex);
    EXPECT_FALSE(_list.IsScrolling());
}

TEST_F(ScrollListTest, CellSizeFollowsTheTemplateAlongTheScrollAxis) {
    EXPECT_FLOAT_EQ(50, _list.CellSize());
    // Turning the list makes it read the template's width, 200, in place of its height, 50.
    // Without a template the size is 0.
    _list.SetDirection(ScrollDirection::Horizontal);
    EXPECT_FLOAT_EQ(200, _list.CellSize());
    _list.SetCellTemplate(nullptr);
    EXPECT_FLOAT_EQ(0, _list.CellSize());
}

TEST_F(ScrollListTest, CellsWithoutAButtonAreInertAndClicksWithoutSubscribersAreHarmless) {
    SceneObject& plain = GetWorld().CreateObject("Plain");
    RectTransform::Require(plain).SetSizeDelta({200, 50});
    plain.AddComponent<CountingCell>();
    plain.SetActive(false);
    ScrollList<int>& list = GetWorld().CreateObject("Other").AddComponent<ScrollList<int>>();
    list.SetCellTemplate(&plain);
    list.SetScrollRect(&_scroll);
    list.UpdateContents({1, 2, 3});
    // Not begun: nothing subscribed to the context yet.
    for (CountingCell* cell : Cells()) {
        if (&cell->GetContext() == &list.GetContext()) {
            EXPECT_EQ(nullptr, cell->GetSceneObject().GetComponent<Button>());
            // Called directly, as there is no button to press. With no subscriber the click must
            // change nothing, so the selection stays at -1.
            cell->Button_OnClicked();
        }
    }
    EXPECT_EQ(-1, list.GetContext().SelectedIndex);
}

} // namespace
