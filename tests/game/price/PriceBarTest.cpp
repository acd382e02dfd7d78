/*
 * Follows the number on a coin counter from a balance change until it has caught up. A reward
 * raises the shared Coin balance at once, while PriceBarCollect keeps the amount still in flight
 * as a debt, so the counter shows the balance less that debt. VxCollectDestination is told of the
 * start of a burst and of the landings, which pay the debt off. The fixture builds two counters on
 * the same balance, one with that collect chain and one without. Tests then either step time and
 * watch the text or call the destination directly.
 */
#include "game/price/PriceBar.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/collect/VxCollectDestination.h"
#include "game/price/PriceBarCollect.h"
#include "game/price/PriceDataBlock.h"
#include "game/price/PriceTypeExtension.h"
#include "tests/game/price/PriceFixture.h"

using namespace Game;

namespace {

// A coin counter that holds back for flying coins, and a plain one that shows changes at once. Coins
// appear 0.1 s apart and each flies 0.2 s.
constexpr const char* s_scene = R"({"objects": [{"name": "Canvas", "children": [
    {"name": "Counter", "transform": {"position": [300, 0, 0]}, "components": [
        {"type": "Engine.RectTransform"},
        {"type": "Game.PriceBar", "fields": {"_txtCount": {"ref": 2}, "_type": "Coin"}},
        {"type": "Game.PriceBarCollect"},
        {"type": "VxFramework.Collect.VxCollectDestination", "fields": {"_config": {"asset": "price/Coin"}}}],
     "children": [{"id": 2, "name": "Count", "components": [{"type": "Engine.Text"}]}]},
    {"name": "Instant", "components": [
        {"type": "Engine.RectTransform"},
        {"type": "Game.PriceBar", "fields": {"_txtCount": {"ref": 3}, "_type": "Coin", "_updateDuration": 0}}],
     "children": [{"id": 3, "name": "Count", "components": [{"type": "Engine.Text"}]}]}
]}]})";

class PriceBarTest : public PriceTests::PriceFixture {
protected:
    PriceBarTest() {
        // Content and balance are in place before Build, because the scene refers to price/Coin
        // and the counters take 100 as their first number.
        WriteContent(
            "ConfigAssetSingleton/Game.PriceSos.json",
            R"({"type": "Game.PriceSos", "fields": {"_collectConfigCoin": {"asset": "price/Coin"}}})");
        // A reward of 10 maps to 5 coins here, and 0.4 s spread over the 4 gaps between them gives
        // the spacing of 0.1 s.
        WriteContent("price/Coin.json", R"({"type": "VxFramework.Collect.VxCollectConfig", "fields": {
            "_spawnTemplate": {"asset": "price/CoinItem"}, "_spawnDuration": 0.4,
            "_spawnSamplePositions": [[0, 10, 0], [10, 0, 0]],
            "_spawnCountInput": [1, 10], "_spawnCountOutput": [1, 5],
            "_steps": [{"_kind": "ActionMoveStraight", "_journey": "Return", "_duration": 0.2}]}})");
        WriteContent("price/CoinItem.json", R"({"objects": [{"name": "CoinItem", "components": [
            {"type": "Engine.RectTransform"}, {"type": "VxFramework.Collect.VxCollectItem"}]}]})");
        PriceDataBlock::Get(PriceType::Coin)->SetValue(100);
        Build(s_scene);
        Step();
        _counter = Find("Counter");
        _instant = Find("Instant");
    }

    // Returns null when Canvas has no such child, which is why tests assert on the pointers before
    // they use them.
    Engine::SceneObject* Find(const char* name) {
        Engine::Transform* found = GetWorld().FindObjectByName("Canvas")->GetTransform().Find(name);
        return found != nullptr ? &found->GetSceneObject() : nullptr;
    }
    static std::string Shown(Engine::SceneObject* counter) {
        return counter->GetTransform()
            .Find("Count")
            ->GetSceneObject()
            .GetComponent<Engine::Text>()
            ->GetText();
    }
    VxFramework::VxCollectDestination& Destination() {
        return *_counter->GetComponent<VxFramework::VxCollectDestination>();
    }
    // Steps frame by frame and keeps every distinct number the counter shows.
    std::vector<std::string> Watch(int frames, float deltaTime = 0.02f) {
        // Starting with the current text keeps back() valid from the first frame. A number is
        // compared just with the one before it, so a counter that drops back to an earlier value
        // leaves another entry.
        std::vector<std::string> shown{Shown(_counter)};
        for (int i = 0; i < frames; ++i) {
            Step(1, deltaTime);
            if (Shown(_counter) != shown.back()) {
                shown.push_back(Shown(_counter));
            }
        }
        return shown;
    }
    static void Reward(int value) {
        PriceTypeExtension::AddAndSpawnCollect(PriceType::Coin, value, glm::vec3(0.0f));
    }

    Engine::SceneObject* _counter = nullptr;
    Engine::SceneObject* _instant = nullptr;
};

TEST_F(PriceBarTest, CountsUpInRealTimeOrShowsAtOnceWithoutADuration) {
    ASSERT_NE(_counter, nullptr);
    ASSERT_NE(_instant, nullptr);
    EXPECT_EQ(Shown(_counter), "100");
    EXPECT_EQ(Shown(_instant), "100");

    // A stopped game clock shows that the count runs on real time. The base fixture's destructor
    // sets the scale back to 1 for the next test.
    Engine::Time::SetTimeScale(0.0f);
    PriceTypeExtension::Add(PriceType::Coin, 20);
    EXPECT_EQ(Shown(_instant), "120") << "no duration: at once";
    EXPECT_EQ(Shown(_counter), "100") << "the count starts at the next update";
    // 45 frames of 0.02 s give 0.9 s, enough for the count from 100 to 120 to finish.
    const std::vector<std::string> shown = Watch(45);
    EXPECT_GT(shown.size(), 3u) << "it counts through the numbers between";
    EXPECT_EQ(shown.back(), "120") << "and arrives while game time is stopped";
    EXPECT_EQ(_counter->GetComponent<PriceBar>()->CurrentValue(), 120);
}

TEST_F(PriceBarTest, RewardDropsTheCounterBackAndItClimbsCoinByCoin) {
    ASSERT_NE(_counter, nullptr);
    Reward(10);
    // The balance is already 110, and the debt of 10 keeps the text at 100 until coins land.
    EXPECT_EQ(_counter->GetComponent<PriceBarCollect>()->Debt(), 10);
    // Five coins share 10, so a landing pays off 2. The last coin appears at 0.4 s and lands at
    // about 0.6 s, well within the 1.2 s watched.
    EXPECT_EQ(Watch(60), (std::vector<std::string>{"100", "102", "104", "106", "108", "110"}));
    EXPECT_EQ(_counter->GetComponent<PriceBarCollect>()->Debt(), 0);
}

TEST_F(PriceBarTest, OverlappingRewardsShareTheDebtAndEndOnTheBalance) {
    ASSERT_NE(_counter, nullptr);
    Reward(10);
    // 0.16 s is shorter than the 0.2 s flight, so no coin of the first burst has landed and the
    // second reward adds its 10 to an untouched debt of 10.
    Step(8, 0.02f);
    Reward(10);
    EXPECT_EQ(_counter->GetComponent<PriceBarCollect>()->Debt(), 20);
    const std::vector<std::string> shown = Watch(90);
    EXPECT_EQ(shown.back(), "120");
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_LT(std::stoi(shown[i - 1]), std::stoi(shown[i])) << "never counts back down";
    }
    EXPECT_EQ(_counter->GetComponent<PriceBarCollect>()->Debt(), 0);
}

// Landings driven by hand: halves round to the even neighbour, and a burst that shows no coins
// settles at once instead of leaving the counter short of the balance.
TEST_F(PriceBarTest, LandingsRoundHalvesToEvenAndEmptyBurstsSettleAtOnce) {
    ASSERT_NE(_counter, nullptr);
    VxFramework::VxCollectDestination& destination = Destination();
    // The balance goes to 105 before the burst is announced. No frame runs in between, so the
    // counter has not begun to count and stays at 100.
    PriceTypeExtension::Add(PriceType::Coin, 5);
    destination.CollectBegin(5, 2);
    EXPECT_EQ(Shown(_counter), "100");
    // Each of the two landings is worth 2.5, so the first leaves 105 - 2.5 = 102.5 to be shown.
    // The second clears the debt, so the rounding leaves no error behind.
    destination.Collect();
    EXPECT_EQ(Shown(_counter), "102") << "102.5 goes to 102";
    destination.Collect();
    EXPECT_EQ(Shown(_counter), "105");

    PriceTypeExtension::Add(PriceType::Coin, 7);
    // With zero coins no landing will come to pay off the 7, so the burst itself must leave no
    // debt and 105 + 7 is shown.
    destination.CollectBegin(7, 0);
    EXPECT_EQ(Shown(_counter), "112");
    EXPECT_EQ(_counter->GetComponent<PriceBarCollect>()->Debt(), 0);
}

} // namespace
