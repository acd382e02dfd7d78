/*
 * Exercises one list cell: how it draws an achievement's state and how its skip button completes
 * the achievement through a rewarded ad. The cell and its children are built from JSON with a
 * small catalogue. A test changes a record and refreshes the cell, or taps skip and then decides
 * the ad's outcome through the fake SDK. Tap and outcome are separate steps, so a test can rebind
 * or destroy the cell in between.
 */
#include "game/achievement/AchievementScrollListCell.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/game/achievement/AchievementFixture.h"
#include "tests/game/ads/FakeAdsSdk.h"

using namespace Game;

namespace {

class AchievementScrollListCellTest : public AchievementTests::AchievementFixture {
protected:
    AchievementScrollListCellTest() {
        // A goal of 4 makes one step a quarter, which a float holds exactly. Other exists so that
        // the cell can be bound to a second achievement.
        WriteCatalogue({{"Goal4", "ItemBanana", 4}, {"Other", "ItemMouse", 2}});
        // Written before the hierarchy is built, because the cell's fields refer to these sprites
        // as assets.
        for (const char* frame : {"complete", "progress", "incomplete"}) {
            WriteContent(std::string("sprites/") + frame + ".json", R"({"type": "Engine.Sprite"})");
        }
        Build(R"({"objects": [{"name": "Cell", "components": [
            {"type": "Engine.RectTransform"},
            {"type": "Game.AchievementScrollListCell", "fields": {
              "_title": {"ref": 1}, "_progress": {"ref": 2}, "_iconFrame": {"ref": 3},
              "_objSkip": {"ref": 4}, "_objCompleted": {"ref": 5},
              "_frameComplete": {"asset": "sprites/complete"}, "_frameInProgress": {"asset": "sprites/progress"},
              "_frameIncomplete": {"asset": "sprites/incomplete"}}}],
          "children": [
            {"id": 1, "name": "Title", "components": [{"type": "Engine.Text"}]},
            {"id": 2, "name": "Progress", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Image"}]},
            {"id": 3, "name": "Frame", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Image"}]},
            {"id": 4, "name": "Skip", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Button"}]},
            {"id": 5, "name": "Completed"}]}]})");
        _cell = GetWorld().FindFirstObjectByType<AchievementScrollListCell>();
        // The cell runs a frame before it gets its first content.
        Step();
        Show("Goal4");
    }

    // Binds the same cell again, the way a list reuses its cells. The index is always 0 because
    // there is no list around it.
    void Show(const std::string& name) { _cell->UpdateContent(AchievementScrollListData(0, &Config(name))); }
    Engine::SceneObject& Child(const char* name) const {
        return _cell->GetTransform().Find(name)->GetSceneObject();
    }
    float Fill() const { return Child("Progress").GetComponent<Engine::Image>()->GetFillAmount(); }
    // A sprite's name is its file name without folder or extension, so "sprites/complete.json"
    // compares as "complete".
    std::string Frame() const { return Child("Frame").GetComponent<Engine::Image>()->GetSprite()->GetName(); }
    void TapSkip() { Child("Skip").GetComponent<Engine::Button>()->Press(); }

    // Keeps a rewarded request open until Finish is called with the outcome, where true means the
    // ad was watched.
    FakeAdsSdk _ads;
    AchievementScrollListCell* _cell = nullptr;
};

TEST_F(AchievementScrollListCellTest, ACellShowsProgressFrameAndEitherSkipOrTheCompletedMark) {
    struct Case {
        const char* what;
        int progress;
        bool completed;
        float fill;
        const char* frame;
    };
    // Fill is progress divided by goal: 1 of 4 gives 0.25. Completion overrides the ratio, so both
    // 7 of 4 and a skipped 0 of 4 give a full bar.
    const Case cases[] = {
        {"untouched", 0, false, 0.0f, "incomplete"},
        {"a quarter", 1, false, 0.25f, "progress"},
        {"completed with overshoot", 7, true, 1.0f, "complete"},
        {"skipped, so completed at 0", 0, true, 1.0f, "complete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Writing the fields directly redraws nothing, hence the Refresh below. It also allows
        // states such as completed at 0 without going through a skip.
        Data("Goal4").Progress = c.progress;
        Data("Goal4").IsCompleted = c.completed;
        _cell->Refresh();
        EXPECT_FLOAT_EQ(Fill(), c.fill);
        EXPECT_EQ(Frame(), c.frame);
        EXPECT_EQ(Child("Skip").IsActiveSelf(), !c.completed);
        EXPECT_EQ(Child("Completed").IsActiveSelf(), c.completed);
    }
    EXPECT_EQ(Child("Title").GetComponent<Engine::Text>()->GetText(), "Goal4 title");
}

TEST_F(AchievementScrollListCellTest, AWatchedSkipCompletesWithoutClaimingAndAnUnwatchedOneDoesNothing) {
    TapSkip();
    // The placement name is compared exactly, spelling included.
    EXPECT_EQ(_ads.Calls(), std::vector<std::string>{"rewarded achivement_skip"});
    _ads.Finish(false);
    EXPECT_FALSE(Data("Goal4").IsCompleted);
    EXPECT_TRUE(_completed.empty());

    // The first request ended unwatched, so a second tap is needed to open another one.
    TapSkip();
    _ads.Finish(true);
    EXPECT_TRUE(Data("Goal4").IsCompleted);
    EXPECT_FALSE(Data("Goal4").IsClaimed) << "its coins come with its pop-up";
    EXPECT_EQ(_completed, std::vector<std::string>{"Goal4"});
    EXPECT_FALSE(Child("Skip").IsActiveSelf()) << "refreshed";
}

TEST_F(AchievementScrollListCellTest, ARewardArrivingAfterTheCellIsGoneStillCompletesTheAchievement) {
    TapSkip();
    // The order matters: the skip is requested for Goal4, then the cell is bound to Other and
    // destroyed, and only then does the reward arrive. The reward must therefore depend neither on
    // the cell nor on what it showed last.
    Show("Other");
    GetWorld().DestroyImmediate(_cell->GetSceneObject());
    Step();
    _ads.Finish(true);
    EXPECT_TRUE(Data("Goal4").IsCompleted) << "the achievement shown when the skip was tapped";
    EXPECT_FALSE(Data("Other").IsCompleted);
}

} // namespace
