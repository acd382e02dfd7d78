/*
 * Tests the item selection bar from the state rule of a single cell up to the whole bar built from
 * shipped content. A click on a cell buys, requests an advertisement, selects or refuses,
 * depending on the cell's state; the stock and cooldown change later, when EventItemUse reports a
 * use by the player. The fixture records selections, advertisement requests and opening events in
 * one shared CallRecorder, so the tests can compare their relative order. Boss and result events
 * posted on the bus hide, close or restore the bar.
 */
#include "game/item/ItemSelection.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/StaticBus.h"
#include "game/ads/AdsSdk.h"
#include "game/character/Character.h"
#include "game/common/EventBossBasketballEnd.h"
#include "game/common/EventBossBasketballStart.h"
#include "game/common/EventBossCutsceneEnd.h"
#include "game/common/EventBossCutsceneStart.h"
#include "game/common/EventItemSelect.h"
#include "game/common/EventItemUse.h"
#include "game/common/EventResultRevive.h"
#include "game/common/EventResultStarted.h"
#include "game/common/GuiNotificationText.h"
#include "game/item/Item.h"
#include "game/item/ItemConfig.h"
#include "game/item/ItemSelectionCell.h"
#include "game/item/ItemSelectionScrollList.h"
#include "game/item/ItemSos.h"
#include "game/price/PriceDataBlock.h"
#include "tests/game/item/ItemAcquisitionFixture.h"
#include "tests/support/CallRecorder.h"

using namespace Engine;
using namespace Game;
using VxFramework::StaticBus;
using State = ItemSelectionCell::State;

namespace {

// The cooldown is checked first: used at 8 with a cooldown of 3, the item is still cooling at 10
// whatever its stock or price, since only 2 seconds have passed. Used at 7, exactly 3 have passed
// and it is ready again. A ready item shows Use if it is free or in stock; otherwise its price
// type decides between Coin and Ads. A count of -2 is treated like an empty stock. The use time of
// -1000 stands for an item not used recently.
TEST(ItemSelectionCellStateTest, ExactlyOneStateFollowsCooldownStockAndPrice) {
    // now, use time, cooldown, count, price type, state.
    const std::vector<std::tuple<float, float, float, int, PriceType, State>> cases = {
        {10, -1000, 3, 0, PriceType::Free, State::Use},  {10, -1000, 3, 0, PriceType::Coin, State::Coin},
        {10, -1000, 3, 0, PriceType::Ads, State::Ads},   {10, -1000, 3, 2, PriceType::Coin, State::Use},
        {10, -1000, 3, 1, PriceType::Ads, State::Use},   {10, 8, 3, 5, PriceType::Coin, State::Cooldown},
        {10, 8, 3, 0, PriceType::Free, State::Cooldown}, {10, 8, 3, 0, PriceType::Ads, State::Cooldown},
        {10, 7, 3, 0, PriceType::Coin, State::Coin},     {10, 7, 3, 4, PriceType::Free, State::Use},
        {0, -1000, 3, -2, PriceType::Coin, State::Coin}};
    for (const auto& [now, useTime, cooldown, count, type, expected] : cases) {
        SCOPED_TRACE(testing::Message()
                     << now << " " << useTime << " " << count << " " << static_cast<int>(type));
        EXPECT_EQ(expected, ItemSelectionCell::StateOf(now, useTime, cooldown, count, type));
    }
}

// White space is dropped at the ends as well as between words, tabs and line breaks included,
// while the letter case is kept.
TEST(ItemSelectionCellStateTest, RewardPlacementDropsEveryRunOfWhiteSpace) {
    EXPECT_EQ("weapon_selection_get_ToyMace", ItemSelectionCell::RewardPlacement("Toy Mace"));
    EXPECT_EQ("weapon_selection_get_BassAxe", ItemSelectionCell::RewardPlacement(" Bass \t  Axe\n"));
    EXPECT_EQ("weapon_selection_get_Mouse", ItemSelectionCell::RewardPlacement("Mouse"));
}

// An advertisement facade that records its calls and answers rewarded requests when told; an
// interstitial is always due and a rewarded advertisement always ready.
class FakeAds final : public IAdsSdk {
public:
    explicit FakeAds(CallRecorder& calls) : _calls(calls) {}
    bool CheckNeedShowInterstitial() override { return true; }
    bool ShowInterstitial(const std::string& placement) override {
        _calls.Add("interstitial " + placement);
        return true;
    }
    bool IsRewardedReady() override { return true; }
    void ShowRewarded(std::function<void(bool)> onComplete, const std::string& placement) override {
        _calls.Add("rewarded " + placement);
        // The answer is held back until Finish, so a test can look at the state between request
        // and result. A second request would replace the first callback.
        _pending = std::move(onComplete);
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    void SetBannerPosition(Engine::AdsViewPosition) override {}
    bool AdsBannerEnable() const override { return true; }
    bool AdsBreakEnable() const override { return true; }
    float AdsGameplayBreakRepeatDuration() const override { return 45.0f; }
    // Needs an earlier ShowRewarded, because calling an empty std::function throws. The callback
    // is moved out before it runs, so a new request made from inside it is stored without touching
    // the one being executed.
    void Finish(bool watched) {
        auto pending = std::move(_pending);
        pending(watched);
    }

private:
    CallRecorder& _calls;
    std::function<void(bool)> _pending;
};

// The shipped bar under the canvas, with the shipped catalogue in its grid.
class ItemSelectionTest : public ItemTests::ItemAcquisitionFixture {
protected:
    ItemSelectionTest() : _ads(_calls) {
        // The service, the bus subscription and the opening listeners are all in place before the
        // first frame runs, so anything the bar announced while starting would be recorded. The
        // test of the closed bar relies on this when it expects no calls at all.
        AdsSdk::SetService(&_ads);
        StaticBus<EventItemSelect>::Subscribe(Delegate<const EventItemSelect*>::From(
            [this](const EventItemSelect* e) {
                _calls.Add("select " + e->GetConfig()->Name() + (e->IsForced() ? " forced" : ""));
            },
            this));
        TemplateAsset* bar = Resources::Load<TemplateAsset>("templates/gui/ItemSelection");
        EXPECT_NE(nullptr, bar);
        _bar = Instantiate(*bar, &_canvas->GetTransform()).GetComponent<ItemSelection>();
        EXPECT_NE(nullptr, _bar);
        _bar->EventOpenStart().Add(Delegate<>::From([this] { _calls.Add("open start"); }, this));
        _bar->EventOpenComplete().Add(Delegate<>::From([this] { _calls.Add("open complete"); }, this));
        StepFrame();
    }
    // Runs before the members are destroyed, so AdsSdk does not keep a pointer to a dead _ads.
    ~ItemSelectionTest() override { AdsSdk::SetService(nullptr); }

    static ItemConfig& Config(const std::string& file) {
        ItemConfig* config = Resources::Load<ItemConfig>("items/" + file);
        EXPECT_NE(nullptr, config) << file;
        return *config;
    }
    // Returns null when no active cell shows the config, which is the normal result for an item
    // scrolled out of view or a hidden bar. Tests therefore fetch the cell again after the bar has
    // been hidden.
    ItemSelectionCell* CellOf(const ItemConfig& config) {
        for (ItemSelectionCell* cell : GetWorld().FindObjectsByType<ItemSelectionCell>()) {
            if (cell->Config() == &config && cell->GetSceneObject().IsActiveInHierarchy()) {
                return cell;
            }
        }
        return nullptr;
    }
    // The text of the one state object a cell shows ("Ads" for the advertisement state).
    static std::string Shown(const ItemSelectionCell& cell) {
        // Doubles as a check that at most one state object is active, and returns an empty text if
        // none is. The other states return their label, such as "Use (3)", "3.0" or "30".
        std::string shown;
        for (const char* name : {"Use", "Cooldown", "Coin", "Ads"}) {
            const Transform* state = cell.GetTransform().Find(name);
            if (state == nullptr || !state->GetSceneObject().IsActiveSelf()) {
                continue;
            }
            EXPECT_TRUE(shown.empty()) << "two states shown";
            const Text* label = state->GetSceneObject().GetComponentInChildren<Text>(true);
            shown = std::string(name) == "Ads" ? "Ads" : label->GetText();
        }
        return shown;
    }
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (GuiNotificationText* toast : GetWorld().FindObjectsByType<GuiNotificationText>()) {
            texts.push_back(toast->GetSceneObject().GetComponentInChildren<Text>(true)->GetText());
        }
        return texts;
    }
    // A player's (or bot's) use of an item of the config.
    void UseItem(ItemConfig& config, bool byPlayer) {
        // Posts the event without a real throw, so the effects seen by the tests come from its
        // listeners alone. Player and bot share the same config object; the character's player
        // flag is what tells the two uses apart.
        SceneObject& holder = GetWorld().CreateObject(byPlayer ? "Player" : "Bot");
        auto& character = holder.AddComponent<Character>();
        character.SetIsPlayer(byPlayer);
        auto& item = GetWorld().CreateObject("Item").AddComponent<Item>();
        item.Construct(&config, &character);
        StaticBus<EventItemUse>::Post(EventItemUse(&item));
    }
    static int Coins() { return PriceDataBlock::Get(PriceType::Coin)->GetValue(); }
    static void SetCoins(int coins) { PriceDataBlock::Get(PriceType::Coin)->SetValue(coins); }
    RectTransform& Root() { return *_bar->Root(); }
    CanvasGroup& Grid() { return *_bar->GetSceneObject().GetComponentInChildren<CanvasGroup>(true); }
    Button& OpenButton() {
        return *_bar->GetTransform().Find("Open")->GetSceneObject().GetComponent<Button>();
    }
    Button& CloseButton() {
        return *_bar->GetTransform().Find("Panel/Close")->GetSceneObject().GetComponent<Button>();
    }
    // Thirty frames make half a second, enough for the bar to finish its way between y -400 and
    // 40.
    void Slide() { Step(30, 1.0f / 60.0f); }

    // Must be declared before _ads, which is constructed with a reference to it; members are
    // initialised in declaration order.
    CallRecorder _calls;
    FakeAds _ads;
    ItemSelection* _bar = nullptr;
};

TEST_F(ItemSelectionTest, CoinItemIsBoughtUsedCooledDownAndSpentOnlyByThePlayer) {
    ItemConfig& dynamite = Config("Dynamite");
    ItemSelectionCell* cell = CellOf(dynamite);
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ("30", Shown(*cell)) << "out of stock: the coin price";

    // One click pays 100 - 30 = 70, adds three pieces and selects the item. The recorded calls
    // show that no interstitial is requested for a click that buys.
    SetCoins(100);
    cell->BtnActive_OnClick();
    EXPECT_EQ(70, Coins());
    EXPECT_EQ(3, dynamite.Data().Count);
    EXPECT_EQ("Use (3)", Shown(*cell));
    EXPECT_EQ((std::vector<std::string>{"select Dynamite"}), _calls.Calls());

    UseItem(dynamite, false);
    EXPECT_EQ("Use (3)", Shown(*cell)) << "a bot's use costs the player nothing";
    EXPECT_EQ(3, dynamite.Data().Count);

    UseItem(dynamite, true);
    EXPECT_EQ(2, dynamite.Data().Count);
    EXPECT_EQ("3.0", Shown(*cell));
    // Ninety frames of 1/60 second are 1.5 seconds, half of the three second cooldown.
    Step(90, 1.0f / 60.0f);
    EXPECT_EQ("1.5", Shown(*cell));
    cell->BtnActive_OnClick();
    EXPECT_EQ((std::vector<std::string>{"The weapon is cooling down"}), Toasts());
    // Together with the ninety frames before, this makes 182, two more than the 180 of the full
    // cooldown, so rounding in the summed frame times cannot leave the item cooling.
    Step(92, 1.0f / 60.0f);
    EXPECT_EQ("Use (2)", Shown(*cell));

    // Clearing drops the selection recorded by the purchase, so the next comparison covers this
    // click alone.
    _calls.Clear();
    cell->BtnActive_OnClick();
    EXPECT_EQ((std::vector<std::string>{"select Dynamite", "interstitial item_selection_select"}),
              _calls.Calls())
        << "the selection goes out before the interstitial is asked for";
    EXPECT_EQ(2, dynamite.Data().Count) << "selecting spends nothing; the use does";
}

TEST_F(ItemSelectionTest, NotEnoughCoinsRefusesWithAToastAndChangesNothing) {
    ItemConfig& phone = Config("Phone");
    SetCoins(14);
    // The balance of 14 is below the price, and the refusal has to come before any payment, stock
    // change or selection.
    CellOf(phone)->BtnActive_OnClick();
    EXPECT_EQ(14, Coins());
    EXPECT_EQ(0, phone.Data().Count);
    EXPECT_EQ((std::vector<std::string>{"You don't have enough coins"}), Toasts());
    EXPECT_TRUE(_calls.Calls().empty());
}

TEST_F(ItemSelectionTest, AdItemIsGrantedOnlyForAWatchedAdvertisement) {
    ItemConfig& mouse = Config("Mouse");
    ItemSelectionCell* cell = CellOf(mouse);
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ("Ads", Shown(*cell));

    cell->BtnActive_OnClick();
    // An advertisement that was not watched to the end leaves the cell as it was, so the same
    // click can be tried again.
    _ads.Finish(false);
    EXPECT_EQ(0, mouse.Data().Count);
    EXPECT_EQ("Ads", Shown(*cell));

    cell->BtnActive_OnClick();
    _ads.Finish(true);
    EXPECT_EQ(3, mouse.Data().Count);
    EXPECT_EQ("Use (3)", Shown(*cell));
    // Two requests but a single selection: the item is selected after the granted one only, and no
    // interstitial follows.
    EXPECT_EQ((std::vector<std::string>{"rewarded weapon_selection_get_mouse",
                                        "rewarded weapon_selection_get_mouse", "select Mouse"}),
              _calls.Calls());

    // Without an advertisement facade nothing is granted.
    AdsSdk::SetService(nullptr);
    // The stock is written directly into the data, so the cell is refreshed by hand to offer the
    // advertisement again before the click.
    mouse.Data().Count = 0;
    cell->UpdateVisual();
    cell->BtnActive_OnClick();
    EXPECT_EQ(0, mouse.Data().Count);
}

TEST_F(ItemSelectionTest, FreeItemsCoolDownButKeepNoStock) {
    ItemConfig& banana = Config("Banana");
    ItemSelectionCell* cell = CellOf(banana);
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ("Use", Shown(*cell));
    UseItem(banana, true);
    EXPECT_EQ("3.0", Shown(*cell));
    // The count stays at zero instead of dropping to -1: a free item has no stock to spend.
    EXPECT_EQ(0, banana.Data().Count);
    Step(182, 1.0f / 60.0f);
    EXPECT_EQ("Use", Shown(*cell));
}

TEST_F(ItemSelectionTest, UsesOfItemsWhoseCellsAreOutOfViewOrHiddenAreStillCounted) {
    ItemConfig& mace = Config("ToyMace");
    // With no active cell for this item, the count and use time checked below must be updated by
    // something other than a visible cell.
    ASSERT_EQ(nullptr, CellOf(mace)) << "the bar shows two rows; the Toy Mace is further down";
    mace.Data().Count = 2;
    UseItem(mace, true);
    EXPECT_EQ(1, mace.Data().Count);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), mace.UseTime());

    ItemConfig& phone = Config("Phone");
    phone.Data().Count = 2;
    // The cutscene hides the whole bar, so the use arrives while the Phone's cell is inactive. No
    // frame passes before the bar returns, which is why the full 3.0 is expected.
    StaticBus<EventBossCutsceneStart>::Post(nullptr);
    UseItem(phone, true);
    EXPECT_EQ(1, phone.Data().Count);
    StaticBus<EventBossCutsceneEnd>::Post(nullptr);
    ItemSelectionCell* cell = CellOf(phone);
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ("3.0", Shown(*cell)) << "a cell shown again is up to date";
}

TEST_F(ItemSelectionTest, BarStartsHiddenAndTakesTapsOnlyOnceFullyOpen) {
    EXPECT_FLOAT_EQ(-400.0f, Root().GetAnchoredPosition().y);
    EXPECT_FALSE(Grid().GetInteractable());
    EXPECT_TRUE(OpenButton().GetInteractable());
    EXPECT_FALSE(CloseButton().GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(_calls.Calls().empty());

    // The start event, the disabled Open button and the visible Close button are checked before
    // any frame runs, so they follow from the press itself and not from the slide.
    OpenButton().Press();
    EXPECT_EQ((std::vector<std::string>{"open start"}), _calls.Calls());
    EXPECT_FALSE(OpenButton().GetInteractable());
    EXPECT_TRUE(CloseButton().GetSceneObject().IsActiveSelf());
    // Nine frames are 0.15 seconds, which falls inside the slide; taps on the grid must still be
    // refused here.
    Step(9, 1.0f / 60.0f);
    EXPECT_FALSE(Grid().GetInteractable()) << "still sliding";
    Slide();
    EXPECT_FLOAT_EQ(40.0f, Root().GetAnchoredPosition().y);
    EXPECT_TRUE(Grid().GetInteractable());
    EXPECT_EQ((std::vector<std::string>{"open start", "open complete"}), _calls.Calls());

    CloseButton().Press();
    // Closing blocks the grid at once, before the bar has moved, whereas opening unblocks it only
    // at the end.
    EXPECT_FALSE(Grid().GetInteractable());
    Slide();
    EXPECT_FLOAT_EQ(-400.0f, Root().GetAnchoredPosition().y);
    EXPECT_FALSE(Grid().GetInteractable());
    EXPECT_TRUE(_bar->IsClose());
    EXPECT_EQ((std::vector<std::string>{"open start", "open complete"}), _calls.Calls())
        << "closing completes nothing";
}

TEST_F(ItemSelectionTest, BasketballContestsRestoreThePlayersChoiceAndCutscenesKeepThePosition) {
    // Left closed: stays closed.
    StaticBus<EventBossBasketballStart>::Post(nullptr);
    EXPECT_FALSE(OpenButton().GetSceneObject().IsActiveSelf());
    StaticBus<EventBossBasketballEnd>::Post(EventBossBasketballEnd(true));
    Slide();
    EXPECT_TRUE(OpenButton().GetSceneObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(-400.0f, Root().GetAnchoredPosition().y);

    // Left open: closes for the contest and reopens after it.
    OpenButton().Press();
    Slide();
    StaticBus<EventBossBasketballStart>::Post(nullptr);
    Slide();
    EXPECT_FLOAT_EQ(-400.0f, Root().GetAnchoredPosition().y);
    // The bar is down, yet IsClose is false: it reflects what the player chose, not where the bar
    // is. That choice is what brings the bar back after the contest.
    EXPECT_FALSE(_bar->IsClose());
    // The contest ends with true in the first case and false here; the bar restores the player's
    // choice either way.
    StaticBus<EventBossBasketballEnd>::Post(EventBossBasketballEnd(false));
    Slide();
    EXPECT_FLOAT_EQ(40.0f, Root().GetAnchoredPosition().y);

    // Results and cutscenes switch off the whole bar object instead of sliding it away, and the
    // bar is still fully open when it returns. The second round starts from the open position left
    // by the first.
    for (const bool result : {false, true}) {
        SCOPED_TRACE(result ? "result" : "cutscene");
        if (result) {
            StaticBus<EventResultStarted>::Post(EventResultStarted(false));
        } else {
            StaticBus<EventBossCutsceneStart>::Post(nullptr);
        }
        EXPECT_FALSE(_bar->GetSceneObject().IsActiveSelf());
        if (result) {
            StaticBus<EventResultRevive>::Post(nullptr);
        } else {
            StaticBus<EventBossCutsceneEnd>::Post(nullptr);
        }
        EXPECT_TRUE(_bar->GetSceneObject().IsActiveSelf());
        Slide();
        EXPECT_FLOAT_EQ(40.0f, Root().GetAnchoredPosition().y);
    }
}

TEST_F(ItemSelectionTest, GridListsTheCatalogueInOrder) {
    for (const LogEntry& entry : _log.Entries()) {
        EXPECT_EQ(LogLevel::Log, entry.Level) << "the shipped bar builds cleanly: " << entry.Message;
    }
    auto* grid = _bar->GetSceneObject().GetComponentInChildren<ItemSelectionScrollList>(true);
    ASSERT_NE(nullptr, grid);
    const auto& configs = ItemSos::Configs();
    // The list holds an item for each config even though only those in view have an active cell.
    ASSERT_EQ(configs.size(), grid->GetItems().size());
    EXPECT_EQ(6, grid->GetStartAxisCellCount());
    // The first config must be in view at the start and sit at index 0, which ties the catalogue
    // order to the grid order.
    ItemSelectionCell* first = CellOf(*configs.front().Get());
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(0, first->GetIndex());
    EXPECT_EQ(configs.front()->Name(),
              first->GetTransform().Find("Name")->GetSceneObject().GetComponent<Text>()->GetText());
}

} // namespace
