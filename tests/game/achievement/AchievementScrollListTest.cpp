/*
 * Checks the achievement list inside a view: its cells, its completed and total counts, its hold
 * on game time and its closing when an achievement completes. The screen is built from JSON, and a
 * recording cell replaces the usual one, so the tests can read which achievement went to which
 * index. The constructor prepares records, hierarchy, template and close listener in that order,
 * all before the first frame is stepped.
 */
#include "game/achievement/AchievementScrollList.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/events/Delegate.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/view/View.h"
#include "game/achievement/AchievementHelper.h"
#include "game/common/ScrollListCell.h"
#include "tests/game/achievement/AchievementFixture.h"

using namespace Game;

namespace {

// A cell that only remembers what it was given.
class NameCell : public ScrollListCell<AchievementScrollListData> {
    ENGINE_OBJECT_TYPE(NameCell, "Tests.AchievementNameCell", ScrollListCell<AchievementScrollListData>)
public:
    void UpdateContent(const AchievementScrollListData& item) override {
        // Items without a config are recorded as "none", which keeps them apart from a slot that
        // was never filled.
        Shown = item.Config ? item.Config->GetName() : "none";
        ShownIndex = item.Index;
    }
    std::string Shown;
    // Stays at -1 until the cell receives content. ShownInOrder uses this to leave out unfilled
    // cells.
    int ShownIndex = -1;
};

class AchievementScrollListTest : public AchievementTests::AchievementFixture {
protected:
    AchievementScrollListTest() {
        // Goal and reward are left at their defaults of 1 and 10, so a single step of progress
        // completes an entry.
        WriteCatalogue({{"A", "ItemUse"}, {"B", "ItemBanana"}, {"C", "MusicNote"}});
        // Completed before the list is created, which is why the list is expected to open with a
        // count of 1.
        Data("B").Complete();
        Build(R"({"objects": [{"name": "Screen", "components": [
            {"type": "Engine.RectTransform"}, {"type": "Engine.CanvasGroup"}, {"type": "VxFramework.View.View"}],
          "children": [
            {"id": 1, "name": "Current", "components": [{"type": "Engine.Text"}]},
            {"id": 2, "name": "Total", "components": [{"type": "Engine.Text"}]},
            {"id": 3, "name": "Viewport", "components": [
              {"type": "Engine.RectTransform", "fields": {"_sizeDelta": [400, 600]}},
              {"type": "Engine.ScrollRect", "fields": {"_content": {"ref": 4}, "_viewport": {"ref": 3}}},
              {"type": "Game.AchievementScrollList", "fields": {"_scrollRect": {"ref": 3},
                "_txtProgressCurrent": {"ref": 1}, "_txtProgressTotal": {"ref": 2}}}],
             "children": [{"id": 4, "name": "Content", "components": [{"type": "Engine.RectTransform"}]}]}]}]})");
        _list = GetWorld().FindFirstObjectByType<AchievementScrollList>();
        Engine::SceneObject& cell = GetWorld().CreateObject("Cell");
        // Rows of 100 in a viewport of 600 leave room for six, so the three entries fit without
        // scrolling.
        Engine::RectTransform::Require(cell).SetSizeDelta({400, 100});
        cell.AddComponent<NameCell>();
        // The template is inactive and never given content, so it doesn't appear as a row itself.
        cell.SetActive(false);
        _list->SetCellTemplate(&cell);
        _view = GetWorld().FindFirstObjectByType<VxFramework::View>();
        // Counts the starts of closing, so a test needn't wait for the view to finish closing.
        _view->OnCloseStart().AddListener(Engine::Delegate<>::From([this] { ++_closes; }));
    }

    std::string Text(const char* name) const {
        return _view->GetTransform().Find(name)->GetSceneObject().GetComponent<Engine::Text>()->GetText();
    }
    // Places names by their index, not by the order in which the world returns the cells. An entry
    // that no cell shows leaves an empty string in its slot.
    std::vector<std::string> ShownInOrder() {
        std::vector<std::string> shown(3);
        for (const NameCell* cell : GetWorld().FindObjectsByType<NameCell>()) {
            if (cell->ShownIndex >= 0) {
                shown[static_cast<std::size_t>(cell->ShownIndex)] = cell->Shown;
            }
        }
        return shown;
    }

    AchievementScrollList* _list = nullptr;
    VxFramework::View* _view = nullptr;
    int _closes = 0;
};

TEST_F(AchievementScrollListTest, TheListShowsTheCatalogueWithItsCountsAndHoldsGameTime) {
    // Checked before any Step, so the pause can't depend on a first frame.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f) << "paused from its creation";
    // This frame runs at time scale 0, so filling the cells must not wait for game time to pass.
    Step();
    EXPECT_EQ(ShownInOrder(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Text("Current"), "1");
    EXPECT_EQ(Text("Total"), "3");
    EXPECT_FLOAT_EQ(_list->GetScrollPosition(), 0.0f);

    // Destroying the view's object also destroys the list below it, and that is what releases the
    // pause.
    GetWorld().DestroyImmediate(_view->GetSceneObject());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f) << "resumed at its destruction";
}

TEST_F(AchievementScrollListTest, AnyCompletionWhileShownClosesTheScreen) {
    Step();
    EXPECT_EQ(_closes, 0);
    // One step reaches the goal of C. The completion it posts is what closes the view, as nothing
    // here asks the view to close.
    AchievementHelper::AddProgress(AchievementType::MusicNote, 1);
    EXPECT_EQ(_closes, 1);
}

} // namespace
