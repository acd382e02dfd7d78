/*
 * Covers the balances behind the counters: buying with a Price, adding to a balance, storing
 * balances in a file and sending out coins for a reward. PriceDataBlock keeps one shared balance
 * per PriceType, creates it at zero when first asked for, and loads its file on first use after a
 * reset. ResetForTests forgets the balances in memory while the save file stays, which is how a
 * test imitates a restart. The Balance helper reads through Get, so even a check can add an entry
 * to the block.
 */
#include "game/price/Price.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/events/Delegate.h"
#include "framework/collect/VxCollectDestination.h"
#include "game/price/PriceDataBlock.h"
#include "game/price/PriceTypeExtension.h"
#include "tests/game/price/PriceFixture.h"

using namespace Game;
using PriceTests::Bytes;

namespace {

class PriceTest : public PriceTests::PriceFixture {
protected:
    static int Balance(PriceType type) { return PriceDataBlock::Get(type)->GetValue(); }
};

TEST_F(PriceTest, PurchaseTakesTheCountOnlyWhenTheBalanceCoversIt) {
    struct Case {
        const char* what;
        PriceType type;
        int balance;
        int count;
        bool bought;
        int left;
    };
    const Case cases[] = {
        {"nothing costs nothing from an empty balance", PriceType::Coin, 0, 0, true, 0},
        {"the whole balance", PriceType::Coin, 30, 30, true, 0},
        {"one coin short", PriceType::Coin, 30, 31, false, 30},
        {"an empty balance", PriceType::Coin, 0, 1, false, 0},
        {"a free price", PriceType::Free, 0, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case a new balance, so the listener of the case before, which refers to that
        // case's own counter, is not called again.
        PriceDataBlock::ResetForTests();
        // The start value is set before the listener is added, so changes counts just what
        // Purchase does.
        PriceDataBlock::Get(c.type)->SetValue(c.balance);
        int changes = 0;
        PriceDataBlock::Get(c.type)->EventValueChanged.Add(
            Engine::Delegate<int>::From([&changes](int) { ++changes; }));
        const Price price(c.type, c.count);
        // Asked before Purchase, since buying lowers the balance that the answer depends on.
        EXPECT_EQ(price.IsAffordable(), c.bought);
        EXPECT_EQ(price.Purchase(), c.bought);
        EXPECT_EQ(Balance(c.type), c.left);
        // A purchase of 0 still raises the event once, although the balance stays the same.
        EXPECT_EQ(changes, c.bought ? 1 : 0) << "a refused purchase changes nothing";
    }
}

TEST_F(PriceTest, BalancesAppearAtZeroOnFirstUseAndAddTakesAnyValue) {
    // This has to come first, because the Balance call below creates the Ads entry.
    EXPECT_TRUE(PriceDataBlock::Instance().Datas().Empty()) << "a new block has no entries";
    EXPECT_EQ(Balance(PriceType::Ads), 0);
    EXPECT_EQ(PriceDataBlock::Get(PriceType::Ads), PriceDataBlock::Get(PriceType::Ads))
        << "one shared balance";
    PriceTypeExtension::Add(PriceType::Coin, 12);
    PriceTypeExtension::Add(PriceType::Coin, -20);
    // 12 - 20 = -8: Add does not stop at zero, while Purchase refuses to go below it.
    EXPECT_EQ(Balance(PriceType::Coin), -8);
    std::vector<PriceType> order;
    for (const auto& [type, value] : PriceDataBlock::Instance().Datas()) {
        order.push_back(type);
    }
    // Entries stand in the order they were first asked for, so Ads comes before Coin.
    EXPECT_EQ(order, (std::vector<PriceType>{PriceType::Ads, PriceType::Coin}));
}

TEST_F(PriceTest, SaveFileHoldsTheBalancesInTheOrderTheyAppeared) {
    PriceDataBlock::Save();
    EXPECT_EQ(ReadSaveFile(), (Bytes{0x01, 0x00, 0x00, 0x00, 0x00})) << "a new block";

    // Coin 30, then Ads 0 appended after the kinds of the file.
    const Bytes coin30 = {0x01, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
                          0x02, 0x1E, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00};
    PriceDataBlock::Get(PriceType::Coin)->SetValue(30);
    PriceDataBlock::Save();
    EXPECT_EQ(ReadSaveFile(), coin30);

    // Memory is cleared but the file stays, so the next read loads Coin 30 from it. Ads is asked
    // for first and still ends up behind Coin, because loading fills the block before the new
    // entry is added.
    PriceDataBlock::ResetForTests();
    EXPECT_EQ(Balance(PriceType::Ads), 0);
    EXPECT_EQ(Balance(PriceType::Coin), 30);
    PriceDataBlock::Save();
    Bytes expected = coin30;
    // A second kind changes the one byte at index 1 and appends 13 bytes; the part written for
    // Coin stays as it was.
    expected[1] = 0x02;
    expected.insert(expected.end(), {0x02, 0x00, 0x00, 0x00, 0x02, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(ReadSaveFile(), expected);
}

TEST_F(PriceTest, AnAbsentBalanceInTheFileReadsAsZero) {
    // The file is written before the first Get of the test, which is the call that loads it.
    WriteSaveFile({0x01, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF});
    ASSERT_NE(PriceDataBlock::Get(PriceType::Coin), nullptr);
    EXPECT_EQ(Balance(PriceType::Coin), 0);
    // The balance made for the absent value must accept changes like one that was loaded with a
    // number.
    PriceTypeExtension::Add(PriceType::Coin, 5);
    EXPECT_EQ(Balance(PriceType::Coin), 5);
}

// The balance changes (and the counter starts counting) before the burst begins, and every kind
// flies the coin config.
TEST_F(PriceTest, AddAndSpawnCollectRaisesTheBalanceThenFliesCoinsForEveryKind) {
    // The price settings name a coin config and no other, so Ads and Free have to fly it too.
    WriteContent("ConfigAssetSingleton/Game.PriceSos.json",
                 R"({"type": "Game.PriceSos", "fields": {"_collectConfigCoin": {"asset": "price/Coin"}}})");
    WriteContent("price/Coin.json", R"({"type": "VxFramework.Collect.VxCollectConfig", "fields": {
        "_spawnTemplate": {"asset": "price/CoinItem"}, "_spawnSamplePositions": [[0, 10, 0]],
        "_spawnCountInput": [1, 10], "_spawnCountOutput": [1, 5],
        "_steps": [{"_kind": "ActionMoveStraight", "_journey": "Return", "_duration": 0.2}]}})");
    WriteContent("price/CoinItem.json", R"({"objects": [{"name": "CoinItem", "components": [
        {"type": "Engine.RectTransform"}, {"type": "VxFramework.Collect.VxCollectItem"}]}]})");
    Build(R"({"objects": [{"name": "Canvas", "children": [{"name": "Counter", "components": [
        {"type": "Engine.RectTransform"},
        {"type": "VxFramework.Collect.VxCollectDestination", "fields": {"_config": {"asset": "price/Coin"}}}]}]}]})");
    VxFramework::VxCollectDestination* destination =
        GetWorld().FindFirstObjectByType<VxFramework::VxCollectDestination>();
    ASSERT_NE(destination, nullptr);
    std::vector<std::string> events;
    // Both listeners write into one list, so the order of its entries shows which event came
    // first.
    destination->EventCollectBegin.Add(Engine::Delegate<int, int>::From([&events](int value, int count) {
        events.push_back("begin " + std::to_string(value) + " " + std::to_string(count));
    }));
    for (PriceType type : {PriceType::Coin, PriceType::Ads, PriceType::Free}) {
        SCOPED_TRACE(Engine::EnumToString(type));
        events.clear();
        // The kind's balance starts at zero, so a reward of 10 reports a balance of 10, and the
        // config maps 10 to 5 coins.
        const auto balance = PriceDataBlock::Get(type);
        balance->EventValueChanged.Add(Engine::Delegate<int>::From(
            [&events](int value) { events.push_back("balance " + std::to_string(value)); }));
        PriceTypeExtension::AddAndSpawnCollect(type, 10, glm::vec3(0.0f));
        EXPECT_EQ(events, (std::vector<std::string>{"balance 10", "begin 10 5"}));
        // Lets the coins land before the next kind starts its burst.
        Step(60);
    }
}

} // namespace
