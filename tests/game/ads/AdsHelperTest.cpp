/*
 * Checks the static helper that stands between game code and the advertisement facade. Requests
 * pass through the saved switches, the remote switches and the facade's readiness, and the journal
 * shows which of them got through and under what placement name. Several tests finally remove the
 * facade to pin down the answers given without one: nothing is due, no reward is granted, and
 * breaks count as enabled. The last test covers how the saved switches are stored and loaded.
 */
#include "game/ads/AdsHelper.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/InvariantText.h"
#include "game/ads/AdsDataBlock.h"
#include "game/ads/AdsPlacement.h"
#include "tests/game/ads/AdsFixture.h"

using namespace Game;
using Calls = std::vector<std::string>;

namespace {

constexpr const char* s_noAds = "No ads available at the moment, try again later!";

using AdsHelperTest = AdsFixture;

TEST_F(AdsHelperTest, PlacementsReachTheFacadeAsLowerCasedNamesOrDigits) {
    // The last row casts a number that has no enumerator, so its digits are sent in place of a
    // name.
    const std::vector<std::pair<AdsPlacement, std::string>> cases = {
        {AdsPlacement::Unset, "unset"},
        {AdsPlacement::Result_Lose_Revive, "result_lose_revive"},
        {AdsPlacement::Map_Selection_Play, "map_selection_play"},
        {AdsPlacement::Achivement_Skip, "achivement_skip"},
        {static_cast<AdsPlacement>(777), "777"},
    };
    for (const auto& [placement, sent] : cases) {
        _sdk.Clear();
        AdsHelper::ShowInterstitial(placement);
        AdsHelper::ShowRewarded(nullptr, placement);
        // The helper asks whether an interstitial is due before showing it, while the rewarded
        // readiness test leaves no entry in the journal.
        EXPECT_EQ(_sdk.Calls(), (Calls{"due?", "interstitial " + sent, "rewarded " + sent})) << sent;
    }

    _sdk.Clear();
    AdsHelper::ShowInterstitial("Item_Selection_Select");
    // Both spaces and the tab are removed first, giving "PaperKnifeX"; the helper then lower-cases
    // the whole placement, as it does for enumerators.
    AdsHelper::ShowRewarded(nullptr, "weapon_selection_get_" + Engine::RemoveWhiteSpace("Paper  Knife\tX"));
    EXPECT_EQ(_sdk.Calls(), (Calls{"due?", "interstitial item_selection_select",
                                   "rewarded weapon_selection_get_paperknifex"}));
}

TEST_F(AdsHelperTest, TheSavedInterstitialSwitchIsAskedBeforeTheFacade) {
    _sdk.InterstitialDue = false;
    EXPECT_FALSE(AdsHelper::IsInterstitialOKToShow());
    AdsHelper::ShowInterstitial(AdsPlacement::Result_Win_Next);
    // One question comes from the direct check and one from the show request, which stops there.
    EXPECT_EQ(_sdk.Calls(), (Calls{"due?", "due?"})) << "not due: nothing is shown";

    _sdk.Clear();
    _sdk.InterstitialDue = true;
    AdsDataBlock::InterstitialEnabled()->SetValue(false);
    EXPECT_FALSE(AdsHelper::IsInterstitialOKToShow());
    AdsHelper::ShowInterstitial(AdsPlacement::Result_Win_Next);
    EXPECT_TRUE(_sdk.Calls().empty()) << "switched off: the facade is never asked";

    AdsDataBlock::InterstitialEnabled()->SetValue(true);
    // Replaces the fixture's fake, whose destructor clears the service only while it is still the
    // registered one.
    AdsSdk::SetService(nullptr);
    EXPECT_FALSE(AdsHelper::IsInterstitialOKToShow()) << "without a facade nothing is ever due";
}

TEST_F(AdsHelperTest, ARewardedRequestWithoutAReadyAdvertisementToastsAndAnswersFalseAtOnce) {
    _sdk.RewardedReady = false;
    std::optional<bool> answer;
    AdsHelper::ShowRewarded([&answer](bool earned) { answer = earned; }, AdsPlacement::Result_Lose_Revive);
    // Read without a step in between, so the callback must have run inside the request.
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_TRUE(_sdk.Calls().empty());
    AdsHelper::ShowRewarded(nullptr, AdsPlacement::Result_Lose_Revive);
    EXPECT_EQ(Toasts(), (Calls{s_noAds, s_noAds})) << "a missing callback is allowed";

    AdsSdk::SetService(nullptr);
    // Emptied so that the false below can come only from the request made without a facade.
    answer.reset();
    AdsHelper::ShowRewarded([&answer](bool earned) { answer = earned; }, "anything");
    EXPECT_EQ(answer, std::optional<bool>(false)) << "without a facade nothing is ever granted";
}

TEST_F(AdsHelperTest, AReadyRewardedAdvertisementAnswersWhenTheFacadeDoes) {
    std::optional<bool> answer;
    AdsHelper::ShowRewarded([&answer](bool earned) { answer = earned; }, AdsPlacement::Achivement_Skip);
    EXPECT_FALSE(answer.has_value());
    // The fake kept the callback it was given; finishing it is what delivers the answer to the
    // caller.
    _sdk.Finish(true);
    EXPECT_EQ(answer, std::optional<bool>(true));

    AdsHelper::ShowRewarded(nullptr, AdsPlacement::Achivement_Skip);
    // Calling an empty std::function throws, so the helper has to pass on a callable even when its
    // own caller gave null.
    ASSERT_TRUE(_sdk.HasPending()) << "the facade always gets something to call";
    EXPECT_NO_THROW(_sdk.Finish(false));
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(AdsHelperTest, TheBannerIsShownOnlyBehindTheRemoteSwitchAndAlwaysHidden) {
    AdsHelper::ShowBanner();
    _sdk.BannerRemote = false;
    AdsHelper::ShowBanner();
    AdsHelper::HideBanner();
    // Two show requests leave one entry because the second met the remote switch turned off. The
    // hide went through with that switch still off, so a visible banner can be removed at that
    // point.
    EXPECT_EQ(_sdk.Calls(), (Calls{"banner show", "banner hide"}));

    EXPECT_TRUE(AdsHelper::AdsBreakEnabled());
    _sdk.BreakRemote = false;
    EXPECT_FALSE(AdsHelper::AdsBreakEnabled());
    AdsSdk::SetService(nullptr);
    EXPECT_TRUE(AdsHelper::AdsBreakEnabled()) << "the remote default";
    EXPECT_NO_THROW(AdsHelper::ShowBanner());
    EXPECT_NO_THROW(AdsHelper::HideBanner());
}

TEST_F(AdsHelperTest, ANewSaveHoldsThreeSwitchesOn) {
    EXPECT_TRUE(AdsDataBlock::RewardEnabled()->GetValue());
    // Saving untouched defaults fixes the stored form byte by byte, so a change to the save layout
    // fails here.
    AdsDataBlock::Save();
    EXPECT_EQ(TemporarySaveFolder::Read(_save.BlockFile("Game.AdsDataBlock")),
              (TemporarySaveFolder::Bytes{0x03, 0x02, 0x01, 0x01, 0x02, 0x01, 0x01, 0x02, 0x01, 0x01}));

    // A file that stored the interstitial switch off, the banner switch absent.
    AdsDataBlock::ResetForTests();
    // Written after the reset and before the first read, so the switches come from this file and
    // not from values already in memory.
    TemporarySaveFolder::Write(_save.BlockFile("Game.AdsDataBlock"),
                               {0x03, 0x02, 0x01, 0x01, 0x02, 0x00, 0x00, 0xFF});
    EXPECT_TRUE(AdsDataBlock::RewardEnabled()->GetValue());
    EXPECT_FALSE(AdsDataBlock::InterstitialEnabled()->GetValue());
    // A switch the file does not hold keeps its default of on.
    EXPECT_TRUE(AdsDataBlock::BannerEnabled()->GetValue());
}

} // namespace
