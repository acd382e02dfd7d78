/*
 * Follows the pop-up from a completed achievement to its paid reward. A completion is queued, a
 * showing is scheduled if the pop-up is hidden, the texts are filled after one delay and the coins
 * are added after a second. No animation runs here, so the tests switch the object on and off
 * themselves. Simulated time moves in fixed frames, and the checks fall between the two delays or
 * after both.
 */
#include "game/achievement/AchievementNotification.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/events/Delegate.h"
#include "engine/ui/Text.h"
#include "framework/core/StaticBus.h"
#include "game/achievement/AchievementHelper.h"
#include "game/common/EventResultStarted.h"
#include "game/price/PriceDataBlock.h"
#include "tests/game/achievement/AchievementFixture.h"

using namespace Game;

namespace {

constexpr float s_frame = 0.1f;

class AchievementNotificationTest : public AchievementTests::AchievementFixture {
protected:
    AchievementNotificationTest() {
        // Each reward is a different amount, so a coin total tells which achievements were paid:
        // 50 after A and D can't be A and E.
        WriteCatalogue({{"A", "ItemUse", 1, 10},
                        {"B", "ItemUse", 1, 20},
                        {"C", "ItemBanana", 1, 30},
                        {"D", "MusicNote", 1, 40},
                        {"E", "ItemMouse", 1, 50}});
    }

    // A pop-up with its texts, shown by nothing (tests stand in for its animation).
    AchievementNotification& MakeNotification() {
        // Both delays are 1 s. Counted from scheduling, the title is due at about 1 s and the
        // coins at about 2 s, which is why the tests look at 1.5 s and 2.5 s.
        Build(R"({"objects": [{"name": "Notification", "components": [
            {"type": "Game.AchievementNotification", "fields": {"_txtTitle": {"ref": 1},
              "_txtCoinReward": {"ref": 2}, "_objCoin": {"ref": 3}, "_delay": 1, "_rewardDelay": 1}}],
          "children": [
            {"id": 1, "name": "Title", "components": [{"type": "Engine.Text"}]},
            {"id": 2, "name": "Reward", "components": [{"type": "Engine.Text"}]},
            {"id": 3, "name": "Coin"}]}]})");
        AchievementNotification* notification =
            GetWorld().FindFirstObjectByType<AchievementNotification>(true);
        // Runs the pop-up's first frame, so callers receive it already hidden and with its queue
        // filled.
        Step(1, s_frame);
        return *notification;
    }
    static std::string Title(AchievementNotification& notification) {
        return notification.GetTransform()
            .Find("Title")
            ->GetSceneObject()
            .GetComponent<Engine::Text>()
            ->GetText();
    }
    // Adding 0.5 before the cast rounds to the nearest frame. 1.5 s gives 15 frames even if the
    // float division lands just below 15.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / s_frame + 0.5f), s_frame); }
    static int Coins() { return PriceDataBlock::Get(PriceType::Coin)->GetValue(); }
};

TEST_F(AchievementNotificationTest, UnpaidAchievementsShowInCatalogueOrderAndPayAfterTheRewardDelay) {
    // Done before the pop-up exists, so it can learn of these achievements only from their stored
    // records.
    for (const char* name : {"A", "B", "C"}) {
        Data(name).Complete();
    }
    Data("B").Claim();
    std::vector<bool> claimedWhenPaid;
    // Records whether A was already claimed at the moment the coin value changes. One entry per
    // change also shows that a single payment happened.
    PriceDataBlock::Get(PriceType::Coin)
        ->EventValueChanged.Add(Engine::Delegate<int>::From(
            [&claimedWhenPaid](int) { claimedWhenPaid.push_back(Data("A").IsClaimed); }));

    AchievementNotification& notification = MakeNotification();
    EXPECT_FALSE(notification.GetSceneObject().IsActiveSelf()) << "hidden from its first frame";
    EXPECT_EQ(notification.QueuedCount(), 2u) << "A and C; B is paid already";

    Seconds(1.5f);
    EXPECT_EQ(Title(notification), "A title");
    EXPECT_EQ(
        notification.GetTransform().Find("Reward")->GetSceneObject().GetComponent<Engine::Text>()->GetText(),
        "10");
    EXPECT_EQ(Coins(), 0);
    Seconds(1.0f);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(claimedWhenPaid, std::vector<bool>{true}) << "claimed before the coins are added";

    // C is still queued after five more seconds, because finishing one pop-up doesn't schedule
    // another.
    Seconds(5.0f);
    EXPECT_EQ(notification.QueuedCount(), 1u) << "one pop-up per scheduling: C waits";
    EXPECT_FALSE(Data("C").IsClaimed);
}

TEST_F(AchievementNotificationTest, ACompletionWhileAPopUpShowsWaitsForTheNextOneThatFindsItHidden) {
    AchievementNotification& notification = MakeNotification();
    AchievementHelper::Complete(Config("A"));
    EXPECT_TRUE(notification.IsShowScheduled());
    Seconds(1.5f);
    EXPECT_EQ(Title(notification), "A title");

    notification.GetSceneObject().SetActive(true); // the pop-up animation shows it
    // D is queued but not scheduled, since the pop-up is active. During the next 3 s the reward of
    // A is still paid.
    AchievementHelper::Complete(Config("D"));
    EXPECT_FALSE(notification.IsShowScheduled());
    Seconds(3.0f);
    EXPECT_EQ(Title(notification), "A title");

    notification.GetSceneObject().SetActive(false); // and hides it again
    // This completion finds the pop-up hidden and so starts a showing, but D is at the front of
    // the queue and is the one shown.
    AchievementHelper::Complete(Config("E"));
    Seconds(1.5f);
    EXPECT_EQ(Title(notification), "D title") << "the older entry first";
    Seconds(1.0f);
    EXPECT_EQ(Coins(), 10 + 40);
    EXPECT_TRUE(Data("D").IsClaimed);
    EXPECT_FALSE(Data("E").IsClaimed);
}

TEST_F(AchievementNotificationTest, AResultCancelsAnUnpaidRewardWhichReturnsInTheNextScene) {
    AchievementNotification& notification = MakeNotification();
    AchievementHelper::Complete(Config("C"));
    // 1.5 s lies between the two delays: the text is set and the reward is still waiting.
    Seconds(1.5f);
    EXPECT_TRUE(notification.IsRewardPending());
    notification.GetSceneObject().SetActive(true);

    VxFramework::StaticBus<EventResultStarted>::Post(EventResultStarted(false));
    EXPECT_FALSE(notification.GetSceneObject().IsActiveSelf());
    // Runs well past the time at which the reward was due, to prove it was cancelled and not just
    // postponed.
    Seconds(3.0f);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(Data("C").IsClaimed);

    // Destroys the parent, which takes the whole first hierarchy with it and leaves
    // MakeNotification a single pop-up to find.
    GetWorld().DestroyImmediate(notification.GetSceneObject().GetTransform().GetParent()->GetSceneObject());
    AchievementNotification& next = MakeNotification();
    // The new pop-up rebuilds its queue from the records, where C is completed but not claimed.
    EXPECT_EQ(next.QueuedCount(), 1u);
    Seconds(2.6f);
    EXPECT_EQ(Coins(), 30);
    EXPECT_TRUE(Data("C").IsClaimed);
}

} // namespace
