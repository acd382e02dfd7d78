/*
 * Checks how progress added by kind reaches the records of the matching achievements and when a
 * completion is posted. The tests drive the static helper directly, or through the item and
 * mini-game events it relays. They then compare the stored records with the fixture's list of
 * completion posts, which shows both the order and the absence of repeats.
 */
#include "game/achievement/AchievementHelper.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/StaticBus.h"
#include "game/item/EventItemAchievement.h"
#include "game/minigame/EventMiniGameAchievement.h"
#include "tests/game/achievement/AchievementFixture.h"

using namespace Game;
using AchievementTests::Entry;

namespace {

class AchievementHelperTest : public AchievementTests::AchievementFixture {
protected:
    AchievementHelperTest() {
        // Two entries share ItemUse with different goals and another kind between them, so
        // counting by kind can be told apart from counting by position.
        WriteCatalogue({{"Banana5", "ItemBanana", 5},
                        {"Use10", "ItemUse", 10},
                        {"Note1", "MusicNote", 1},
                        {"Use50", "ItemUse", 50},
                        {"Tnt2", "ItemTntDirect", 2},
                        {"Quiz1", "MiniGameMathQuiz", 1}});
    }
};

TEST_F(AchievementHelperTest, ProgressCompletesAtTheGoalOnceAndKeepsTheOvershoot) {
    // Starts one short of the goal of 5. Adding 3 gives 7, which is kept and not cut down to 5.
    Data("Banana5").Progress = 4;
    AchievementHelper::AddProgress(AchievementType::ItemBanana, 3);
    EXPECT_TRUE(Data("Banana5").IsCompleted);
    EXPECT_EQ(Data("Banana5").Progress, 7);
    EXPECT_FALSE(Data("Banana5").IsClaimed);
    EXPECT_EQ(_completed, std::vector<std::string>{"Banana5"});

    AchievementHelper::AddProgress(AchievementType::ItemBanana, 3);
    EXPECT_EQ(Data("Banana5").Progress, 7) << "a completed achievement keeps its progress";
    EXPECT_EQ(_completed.size(), 1u);
}

TEST_F(AchievementHelperTest, AchievementsOfOneKindCountTogetherUntilEachReachesItsGoal) {
    EXPECT_EQ(AchievementHelper::GetConfigs(AchievementType::ItemUse).size(), 2u);
    // Ten single steps bring Use10 to its goal while Use50 stands at 10 of 50.
    for (int hit = 1; hit <= 10; ++hit) {
        AchievementHelper::AddProgress(AchievementType::ItemUse, 1);
    }
    EXPECT_EQ(_completed, std::vector<std::string>{"Use10"});
    EXPECT_EQ(Data("Use50").Progress, 10);
    EXPECT_FALSE(Data("Use50").IsCompleted);
    // Takes Use50 from 10 to exactly 50. Use10 is complete by now and stays at 10.
    AchievementHelper::AddProgress(AchievementType::ItemUse, 40);
    EXPECT_EQ(_completed, (std::vector<std::string>{"Use10", "Use50"}));
    EXPECT_EQ(Data("Use10").Progress, 10);
    EXPECT_EQ(AchievementHelper::GetCompletedCount(), 2);
}

TEST_F(AchievementHelperTest, ResetZeroesEveryAchievementOfTheKindAndLeavesCompletionAlone) {
    // 12 passes the goal of 10 but not 50, so the reset meets one completed and one open
    // achievement of the same kind.
    AchievementHelper::AddProgress(AchievementType::ItemUse, 12);
    AchievementHelper::ResetProgress(AchievementType::ItemUse);
    EXPECT_EQ(Data("Use10").Progress, 0);
    EXPECT_TRUE(Data("Use10").IsCompleted);
    EXPECT_EQ(Data("Use50").Progress, 0);
    EXPECT_FALSE(Data("Use50").IsCompleted);
}

TEST_F(AchievementHelperTest, AKindMissingFromTheCatalogueIsIgnoredInsteadOfFailingItsCaller) {
    EXPECT_TRUE(AchievementHelper::GetConfigs(AchievementType::BossDefeatFast).empty());
    EXPECT_NO_THROW(AchievementHelper::AddProgress(AchievementType::BossDefeatFast, 1));
    EXPECT_NO_THROW(AchievementHelper::ResetProgress(AchievementType::BossDefeatFast));
    EXPECT_TRUE(_completed.empty());
    // Data() would create a record itself, so this test must not call it before this check.
    EXPECT_TRUE(AchievementDataBlock::Instance().Datas().Empty()) << "no record made for nothing";
}

TEST_F(AchievementHelperTest, ItemAndMiniGameProgressReachTheirKindsOnceSubscribed) {
    // Subscribed twice on purpose. With two relays the single post below would add 2, reach the
    // goal of Tnt2 and also post its completion.
    AchievementHelper::SubscribeProgressEvents();
    AchievementHelper::SubscribeProgressEvents();
    VxFramework::StaticBus<EventItemAchievement>::Post(
        EventItemAchievement(ItemAchievementType::ItemTntDirect, 1));
    EXPECT_EQ(Data("Tnt2").Progress, 1) << "one relay however often it was subscribed";
    VxFramework::StaticBus<EventMiniGameAchievement>::Post(
        EventMiniGameAchievement(MiniGameAchievementType::MiniGameMathQuiz, 1));
    EXPECT_EQ(_completed, std::vector<std::string>{"Quiz1"});
}

} // namespace
