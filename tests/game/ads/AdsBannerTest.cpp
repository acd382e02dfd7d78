/*
 * Drives banner components against the recording facade and compares the exact journal of calls
 * they cause. A banner is configured on an inactive object and then switched on and off, so the
 * journal shows what activation alone does. The second test adds the saved and remote switches,
 * which act at different points: the saved one turns a show into a hide, the remote one lets the
 * position through but drops the show.
 */
#include "game/ads/AdsBanner.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ads/AdsDataBlock.h"
#include "tests/game/ads/AdsFixture.h"

using namespace Game;
using Behaviour = AdsBanner::Behaviour;
using Calls = std::vector<std::string>;

namespace {

class AdsBannerTest : public AdsFixture {
protected:
    // A banner object made inactive, its fields set as content would.
    AdsBanner& MakeBanner(Behaviour onEnable, Behaviour onDisable, Engine::AdsViewPosition position) {
        Engine::SceneObject& object = GetWorld().CreateObject("Banner");
        // Inactive before the component is added, so the enable behaviour cannot run with fields
        // that Setup has not filled yet.
        object.SetActive(false);
        AdsBanner& banner = object.AddComponent<AdsBanner>();
        banner.Setup(onEnable, onDisable, position);
        return banner;
    }
};

TEST_F(AdsBannerTest, TheBannerFollowsTheObjectsActivationByItsBehaviours) {
    struct Case {
        Behaviour OnEnable;
        Behaviour OnDisable;
        Calls Activated;
        Calls Deactivated;
    };
    const std::vector<Case> cases = {
        {Behaviour::Show, Behaviour::Hide, {"banner position BottomRight", "banner show"}, {"banner hide"}},
        {Behaviour::Show, Behaviour::DoNothing, {"banner position BottomRight", "banner show"}, {}},
        {Behaviour::Hide, Behaviour::Show, {"banner hide"}, {"banner position BottomRight", "banner show"}},
        {Behaviour::DoNothing, Behaviour::Hide, {}, {"banner hide"}},
    };
    for (const Case& c : cases) {
        AdsBanner& banner = MakeBanner(c.OnEnable, c.OnDisable, Engine::AdsViewPosition::BottomRight);
        _sdk.Clear();
        banner.GetSceneObject().SetActive(true);
        EXPECT_EQ(_sdk.Calls(), c.Activated) << static_cast<int>(c.OnEnable);
        _sdk.Clear();
        banner.GetSceneObject().SetActive(false);
        EXPECT_EQ(_sdk.Calls(), c.Deactivated) << static_cast<int>(c.OnDisable);
        // The rows share one world, so the banner goes before the next row makes its own.
        GetWorld().DestroyImmediate(banner.GetSceneObject());
    }
}

TEST_F(AdsBannerTest, TheSavedSwitchHidesTheBannerAndEachChangeAppliesTheEnableBehaviour) {
    AdsBanner& banner = MakeBanner(Behaviour::Show, Behaviour::Hide, Engine::AdsViewPosition::TopCenter);
    banner.GetSceneObject().SetActive(true);
    EXPECT_EQ(_sdk.Calls(), (Calls{"banner position TopCenter", "banner show"}));

    _sdk.Clear();
    // The change alone applies the enable behaviour and journals the first hide; the explicit
    // update below adds the second.
    AdsDataBlock::BannerEnabled()->SetValue(false);
    banner.UpdateBanner(Behaviour::Show);
    EXPECT_EQ(_sdk.Calls(), (Calls{"banner hide", "banner hide"})) << "switched off, even Show hides";

    _sdk.Clear();
    _sdk.BannerRemote = false;
    AdsDataBlock::BannerEnabled()->SetValue(true);
    EXPECT_EQ(_sdk.Calls(), (Calls{"banner position TopCenter"})) << "the remote switch stops the show";

    _sdk.Clear();
    GetWorld().DestroyImmediate(banner.GetSceneObject());
    // The banner was still active with Hide as its disable behaviour, so a call made during its
    // destruction must not count in the last check.
    _sdk.Clear();
    AdsDataBlock::BannerEnabled()->SetValue(false);
    EXPECT_TRUE(_sdk.Calls().empty()) << "a destroyed banner no longer listens";
}

} // namespace
