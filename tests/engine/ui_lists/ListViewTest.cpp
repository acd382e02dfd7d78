/*
 * Drives a list view through a real scroll rectangle and checks which pooled cells end up on
 * screen. The list gets its template, spacing and scroller in the fixture constructor, then
 * UpdateContents supplies items and the tests move the position by hand, by scroller velocity, by
 * drag or by animated scroll. After a move, LiveCells and ExpectShown read the active cells back
 * from the world and compare index, text, context and place. With 50 unit cells and a spacing of
 * 10, entry i starts at 60 x i in a view 300 units high, and the expected numbers of the vertical
 * tests follow from that.
 */
#include "engine/ui_lists/ListView.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "tests/engine/ui_lists/ListViewFixture.h"

using namespace Engine;
using namespace ListViewTests;

namespace {

using TestListBase = ListView<std::string, TestContext>;

// Takes the template and the cell size from public fields, so a test can swap either one before it
// calls UpdateContents.
class TestList : public TestListBase {
    ENGINE_OBJECT_TYPE(TestList, "Tests.TestList", TestListBase)
public:
    SceneObject* Template = nullptr;
    float Size = 50.0f;

    SceneObject* CellTemplate() const override { return Template; }
    float CellSize() const override { return Size; }
};

// The template and the scroller must be in place before the first UpdateContents, so the
// constructor sets both and leaves the list without items.
class ListViewTest : public ListViewFixture {
protected:
    ListViewTest() : _list(GetWorld().CreateObject("List").AddComponent<TestList>()) {
        _list.Template = &_template;
        _list.SetSpacing(10);
        _list.SetScrollRect(&_scroll);
    }

    // The active cells in index order.
    std::vector<TestCell*> LiveCells() {
        // The search without an argument leaves out inactive objects, so pooled cells do not
        // appear here. The template carries a TestCell as well and is dropped by address.
        std::vector<TestCell*> cells = GetWorld().FindObjectsByType<TestCell>();
        std::erase_if(cells, [&](TestCell* cell) { return &cell->GetSceneObject() == &_template; });
        // The world's search order says nothing about list order, and the tests index the result
        // by position, so it is sorted by entry index.
        std::sort(cells.begin(), cells.end(),
                  [](TestCell* a, TestCell* b) { return a->GetIndex() < b->GetIndex(); });
        return cells;
    }
    // Expects exactly the cells first..last to be active, each showing its item at its place.
    void ExpectShown(int first, int last) {
        const std::vector<TestCell*> cells = LiveCells();
        // This must be a fatal check: the loop below indexes the cells by offset from first and
        // would run past the end if fewer were active.
        ASSERT_EQ(static_cast<std::size_t>(last - first + 1), cells.size());
        for (int index = first; index <= last; ++index) {
            const TestCell& cell = *cells[static_cast<std::size_t>(index - first)];
            EXPECT_EQ(index, cell.GetIndex());
            // Assumes the default "item" prefix of Items, so the helper does not suit lists filled
            // with another prefix.
            EXPECT_EQ("item" + std::to_string(index), cell.Shown);
            // Compares addresses: a cell must see the list's own context object and not a copy of
            // it.
            EXPECT_EQ(&_list.GetContext(), &cell.GetContext());
            // Entries run downwards from the top of the content, so y falls by the stride: entry 2
            // sits at -120.
            EXPECT_FLOAT_EQ(-60.0f * static_cast<float>(index),
                            RectTransform::Of(cell.GetTransform())->GetAnchoredPosition().y);
        }
    }

    TestList& _list;
};

// The number of initialized cells stands for the number ever created. It has to stay at what one
// view needs, although the list holds 10000 items.
TEST_F(ListViewTest, OnlyVisibleCellsExistAndAreRecycledWhileScrolling) {
    _list.UpdateContents(Items(10000));
    // Stride 60 in a 300 view: cells 0-4 overlap it.
    ExpectShown(0, 4);
    EXPECT_EQ(5, TestCell::s_initialized);
    // There is one gap fewer than there are cells, which gives 500000 + 99990 = 599990.
    EXPECT_FLOAT_EQ(10000 * 50 + 9999 * 10, _content.GetRect().Height);

    // Position, first and last visible cell: a view starting inside a gap skips the cell above it.
    const std::vector<std::tuple<float, int, int>> cases = {
        {30, 0, 5}, {55, 1, 5}, {6000, 100, 104}, {599690, 9995, 9999}, {120, 2, 6}};
    // Position 55 lies in the gap after cell 0, which ends at 50, and the view reaches to 355, so
    // cells 1 to 5 show. At 6000 cell 105 would start exactly at the lower edge, 6300, and stays
    // out. 599690 is the last position, 599990 - 300.
    for (const auto& [position, first, last] : cases) {
        SCOPED_TRACE(position);
        _list.SetScrollPosition(position);
        ExpectShown(first, last);
        EXPECT_EQ(first, _list.FirstVisibleEntry());
        // A cell is either shown or pooled. If the sum falls short of the number created, a cell
        // was lost while scrolling.
        EXPECT_EQ(last - first + 1 + _list.PooledEntryCount(), TestCell::s_initialized);
    }
    // Never more cells than fit at once (6 when a view straddles), however far it scrolled.
    EXPECT_EQ(6, TestCell::s_initialized);
    // The pooled cell is kept inactive beside the template.
    EXPECT_EQ(7u, GetWorld().FindObjectsByType<TestCell>(true).size());
}

// Here the scroller moves the content and the list has to follow, the reverse of
// SetScrollPosition. A positive y velocity moves the content up, which raises the scroll position.
TEST_F(ListViewTest, FollowsTheScrollerMotion) {
    _list.UpdateContents(Items(1000));
    _scroll.SetVelocity({0, 3000});
    StepFrame();
    const float position = _list.GetScrollPosition();
    EXPECT_GT(position, 0.0f);
    Step(10);
    EXPECT_GT(_list.GetScrollPosition(), position);
    const int first = _list.FirstVisibleEntry();
    EXPECT_GT(first, 0);
    ASSERT_FALSE(LiveCells().empty());
    // The reported first and last entries must agree with the cells that are really active,
    // otherwise the index range and the pool have drifted apart.
    EXPECT_EQ(first, LiveCells().front()->GetIndex());
    EXPECT_EQ(_list.LastVisibleEntry(), LiveCells().back()->GetIndex());
}

TEST_F(ListViewTest, UpdateContentsRefreshesTheCellsInPlace) {
    _list.UpdateContents(Items(20));
    const std::vector<TestCell*> before = LiveCells();
    _list.UpdateContents(Items(20, "new"));
    // Compares pointers, so new items for the same range must reuse the same cell objects in the
    // same order.
    EXPECT_EQ(before, LiveCells());
    EXPECT_EQ("new3", LiveCells()[3]->Shown);
    EXPECT_EQ(5, TestCell::s_initialized);

    // Refresh redraws the visible cells only, once each.
    std::vector<int> updates;
    // The counts are taken after both updates, so the comparison below sees the effect of Refresh
    // alone.
    for (TestCell* cell : LiveCells()) {
        updates.push_back(cell->Updates);
    }
    _list.Refresh();
    for (std::size_t i = 0; i < LiveCells().size(); ++i) {
        EXPECT_EQ(updates[i] + 1, LiveCells()[i]->Updates);
    }

    // Scrolled to the end, a shorter list pulls the position back into range.
    _list.SetScrollPosition(_list.GetMaxScrollPosition());
    _list.UpdateContents(Items(7));
    // Seven items take 410 units, which leaves 110 as the largest position in a 300 view.
    EXPECT_FLOAT_EQ(7 * 50 + 6 * 10 - 300, _list.GetScrollPosition());
    // Cell 1 ends exactly where the view starts: not shown.
    ExpectShown(2, 6);
    _list.UpdateContents(Items(2));
    // Two items take 110 units, less than the view, so the range shrinks to 0 instead of going
    // negative.
    EXPECT_EQ(0.0f, _list.GetScrollPosition());
    ExpectShown(0, 1);
    // Five cells were ever needed at once; two are still shown and three wait in the pool.
    EXPECT_EQ(3, _list.PooledEntryCount());
    _list.UpdateContents({});
    EXPECT_TRUE(LiveCells().empty());
    // Jumping in an empty list has no entry to aim at and must leave the position at 0.
    _list.JumpTo(3);
    EXPECT_EQ(0.0f, _list.GetScrollPosition());
}

TEST_F(ListViewTest, ScrollToLandsTheCellAtTheAlignment) {
    _list.UpdateContents(Items(10000));
    const float max = _list.GetMaxScrollPosition();
    // Index, alignment, resting position (start - alignment x (view - cell), clamped to the range).
    const std::vector<std::tuple<int, float, float>> cases = {
        {50, 0.5f, 2875},  {50, 0.0f, 3000}, {50, 1.0f, 2750},  {0, 0.5f, 0},
        {9999, 0.5f, max}, {-4, 0.5f, 0},    {20000, 0.0f, max}};
    for (const auto& [index, alignment, expected] : cases) {
        SCOPED_TRACE(index);
        // Starts each case from the top, so the halfway check can rely on the position rising.
        _list.JumpTo(0, 0);
        const float start = _list.GetScrollPosition();
        int completed = 0;
        _list.ScrollTo(index, 0.39f, Ease::OutSine, alignment, [&] { ++completed; });
        // ScrollTo itself moves nothing; the first change comes with the next frame.
        EXPECT_EQ(start, _list.GetScrollPosition());
        // A target equal to the start may finish without a running scroll, as with entry 0, so
        // that case is let through.
        EXPECT_TRUE(_list.IsScrolling() || expected == start);
        Step(12);
        // Twelve frames fall inside the 0.39 seconds, so the position must lie strictly between
        // both ends. The twenty frames after that go past the end.
        if (expected != start) {
            EXPECT_EQ(0, completed);
            EXPECT_GT(_list.GetScrollPosition(), start);
            EXPECT_LT(_list.GetScrollPosition(), expected);
        }
        Step(20);
        // Also holds for targets equal to the start: the callback arrives exactly once even though
        // nothing had to move.
        EXPECT_EQ(1, completed);
        EXPECT_NEAR(expected, _list.GetScrollPosition(), 0.1f);
        EXPECT_FALSE(_list.IsScrolling());
    }
    const int visible = _list.LastVisibleEntry() - _list.FirstVisibleEntry() + 1;
    EXPECT_EQ(visible, static_cast<int>(LiveCells().size()));
}

TEST_F(ListViewTest, JumpToAndANewScrollReplaceARunningOne) {
    _list.UpdateContents(Items(100));
    int firstCompleted = 0;
    _list.ScrollTo(40, 1.0f, Ease::Linear, 0.0f, [&] { ++firstCompleted; });
    Step(5);
    _list.JumpTo(10, 0.0f);
    // The jump ends the animation without calling its completion callback. The long run of frames
    // below would expose a scroll that was still alive, by its position or by its callback.
    EXPECT_FALSE(_list.IsScrolling());
    EXPECT_FLOAT_EQ(600, _list.GetScrollPosition());
    ExpectShown(10, 14);
    Step(100);
    EXPECT_EQ(0, firstCompleted);
    EXPECT_FLOAT_EQ(600, _list.GetScrollPosition());

    // A zero duration lands and completes at once.
    int completed = 0;
    // No frame is stepped after this call, so both the landing at 20 x 60 = 1200 and the callback
    // have to happen inside it.
    _list.ScrollTo(20, 0.0f, Ease::OutSine, 0.0f, [&] { ++completed; });
    EXPECT_EQ(1, completed);
    EXPECT_FLOAT_EQ(1200, _list.GetScrollPosition());
}

// The scroll is given two seconds so that it cannot have ended by itself when the drag begins. A
// frame after each pointer change lets the input reach the scroller.
TEST_F(ListViewTest, ADragCancelsAnAnimatedScroll) {
    _list.UpdateContents(Items(100));
    _list.ScrollTo(50, 2.0f, Ease::Linear);
    Step(3);
    Down({100, 150});
    StepFrame();
    Move({100, 120});
    StepFrame();
    Move({100, 100});
    StepFrame();
    EXPECT_TRUE(_scroll.IsDragging());
    EXPECT_FALSE(_list.IsScrolling());
}

// Size and direction are set before the items arrive, so the first layout already uses them. Along
// x the cells run in the positive direction, while the content moves to the negative side as the
// position grows: entry 10 gives -500.
TEST_F(ListViewTest, HorizontalListsLayOutAlongX) {
    _scroll.SetHorizontal(true);
    _scroll.SetVertical(false);
    _list.Size = 40;
    _list.SetDirection(ScrollDirection::Horizontal);
    _list.UpdateContents(Items(50));
    // 200 wide view, stride 50: cells 0-3.
    std::vector<TestCell*> cells = LiveCells();
    ASSERT_EQ(4u, cells.size());
    EXPECT_FLOAT_EQ(150, RectTransform::Of(cells[3]->GetTransform())->GetAnchoredPosition().x);
    _list.JumpTo(10, 0.0f);
    EXPECT_FLOAT_EQ(-500, _content.GetAnchoredPosition().x);
    EXPECT_EQ(10, LiveCells().front()->GetIndex());
}

TEST_F(ListViewTest, BadTemplatesAreReportedOnceAndShowNothing) {
    _list.Template = nullptr;
    _list.UpdateContents(Items(10));
    Step(3);
    _list.SetScrollPosition(100);
    EXPECT_TRUE(LiveCells().empty());
    // The update, the frames and the position change each give the list a chance to complain
    // again, yet the log must hold a single error.
    EXPECT_EQ(1, _log.Count(LogLevel::Error));

    SceneObject& plain = GetWorld().CreateObject("Plain");
    RectTransform::Require(plain);
    // This template has a rectangle but no TestCell, which is a different failure from a missing
    // template and has its own message.
    _list.Template = &plain;
    _list.UpdateContents(Items(10));
    EXPECT_TRUE(LiveCells().empty());
    EXPECT_TRUE(HasError("has no cell of the list's kind"));
}

} // namespace
