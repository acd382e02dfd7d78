/*
 * Drives a LocalAdsService frame by frame and checks which callbacks it raises, in what order and
 * at which frame. The fixture turns callbacks into strings in one recorder, so a test can compare
 * a whole stretch of behaviour with one list. Requests such as a load or a show only start
 * something; their callbacks arrive while the world steps. Tests therefore alternate between
 * calling the service, advancing time and reading the record, clearing it between phases so each
 * list covers one phase.
 */
#include "engine/ads/LocalAdsService.h"

#include <gtest/gtest.h>

#include "engine/ads/AdsService.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/WorldFixture.h"

using Engine::AdsFormat;
using Engine::AdsViewPosition;
using Engine::LocalAdsService;

namespace {

// Quarter-second frames add up exactly.
constexpr float s_frame = 0.25f;

// Subscribes before any test body runs, so callbacks from the first frame on are recorded. As a
// derived class, its service is destroyed before the world held by the base fixture.
class LocalAdsServiceTest : public WorldFixture {
protected:
    LocalAdsServiceTest() {
        for (const AdsFormat format : {AdsFormat::Interstitial, AdsFormat::Rewarded, AdsFormat::AppOpen,
                                       AdsFormat::Banner, AdsFormat::MRec}) {
            Record(format);
        }
        _service.Callbacks().Initialized.Add(Engine::Delegate<>::From([this] { _calls.Add("Initialized"); }));
    }

    // Writes each callback as format, event and unit, for example "Banner Loaded banner". The
    // lambdas run long after this call returns, so they copy the name instead of referring to the
    // local.
    void Record(AdsFormat format) {
        const std::string name = Engine::EnumToString(format);
        Engine::AdsFormatCallbacks& callbacks = _service.Callbacks().Of(format);
        using Info = const Engine::AdsInfo&;
        using Error = const Engine::AdsError&;
        using Unit = const std::string&;
        callbacks.Loaded.Add(Engine::Delegate<Unit, Info>::From(
            [this, name](Unit unit, Info) { _calls.Add(name + " Loaded " + unit); }));
        callbacks.LoadFailed.Add(Engine::Delegate<Unit, Error>::From(
            [this, name](Unit unit, Error) { _calls.Add(name + " LoadFailed " + unit); }));
        callbacks.Displayed.Add(Engine::Delegate<Unit, Info>::From(
            [this, name](Unit unit, Info) { _calls.Add(name + " Displayed " + unit); }));
        callbacks.DisplayFailed.Add(Engine::Delegate<Unit, Error, Info>::From(
            [this, name](Unit unit, Error, Info) { _calls.Add(name + " DisplayFailed " + unit); }));
        callbacks.Hidden.Add(Engine::Delegate<Unit, Info>::From(
            [this, name](Unit unit, Info) { _calls.Add(name + " Hidden " + unit); }));
        callbacks.RewardReceived.Add(Engine::Delegate<Unit, const Engine::AdsReward&, Info>::From(
            [this, name](Unit unit, const Engine::AdsReward&, Info) {
                _calls.Add(name + " Reward " + unit);
            }));
        // Revenue also records its amount, giving entries such as "Interstitial Revenue a 0.001".
        callbacks.RevenuePaid.Add(Engine::Delegate<Unit, Info>::From([this, name](Unit unit, Info info) {
            _calls.Add(Engine::Format("{0} Revenue {1} {2}", name, unit, info.Revenue));
        }));
    }

    // Steps whole quarter-second frames for the given seconds.
    void Advance(float seconds) { Step(static_cast<int>(seconds / s_frame), s_frame); }

    // Starts the service and lets the start complete.
    void StartService() {
        _service.Initialize();
        // Advance drops any part of a frame, so the delay must be a whole number of quarter
        // seconds for the start to complete here.
        Advance(static_cast<float>(LocalAdsService::InitializeSeconds));
        // Drops the "Initialized" entry so tests start from an empty record.
        _calls.Clear();
    }

    // Declared before the service so that it is destroyed after it: the service's delegates write
    // here.
    CallRecorder _calls;
    LocalAdsService _service;
};

TEST_F(LocalAdsServiceTest, StartCompletesOnceAfterItsDelayNeverInsideTheCall) {
    _service.Initialize();
    // The repeated call must neither restart the delay nor produce a second "Initialized".
    _service.Initialize();
    EXPECT_FALSE(_service.IsInitialized());
    EXPECT_TRUE(_calls.Calls().empty());
    Advance(0.25f);
    EXPECT_FALSE(_service.IsInitialized());
    Advance(0.25f);
    EXPECT_TRUE(_service.IsInitialized());
    // Eight more frames give a duplicate completion time to appear.
    Advance(2.0f);
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"Initialized"}));
}

// A full-screen format with the exact callbacks expected in the frame that closes its ad.
struct FullScreenCase {
    AdsFormat Format;
    std::vector<std::string> AtClose;
};

class LocalAdsServiceCycleTest : public LocalAdsServiceTest,
                                 public ::testing::WithParamInterface<FullScreenCase> {};

TEST_P(LocalAdsServiceCycleTest, LoadsShowsPaysAndCloses) {
    const AdsFormat format = GetParam().Format;
    const std::string name = Engine::EnumToString(format);
    StartService();
    _service.LoadAd(format, "unit");
    // A second request while the first is loading is absorbed: a single "Loaded" is expected.
    _service.LoadAd(format, "unit");
    // Three frames reach 0.75 s, still too early; the fourth reaches 1 s and the ad is ready.
    Advance(0.75f);
    EXPECT_FALSE(_service.IsAdReady(format, "unit"));
    Advance(0.25f);
    EXPECT_TRUE(_service.IsAdReady(format, "unit"));
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{name + " Loaded unit"}));

    _calls.Clear();
    EXPECT_EQ(_service.ShowingFormat(), std::nullopt);
    _service.ShowAd(format, "unit");
    // The show takes effect inside the call and uses up the loaded ad, but its callbacks wait for
    // the next frame.
    EXPECT_EQ(_service.ShowingFormat(), format);
    EXPECT_DOUBLE_EQ(_service.ShowingSecondsLeft(), LocalAdsService::ShowSeconds);
    EXPECT_FALSE(_service.IsAdReady(format, "unit"));
    EXPECT_TRUE(_calls.Calls().empty());
    Advance(0.25f);
    EXPECT_EQ(_calls.Calls(),
              (std::vector<std::string>{name + " Displayed unit", name + " Revenue unit 0.001"}));

    _calls.Clear();
    // One frame of the show has already run, so this leaves 0.25 s of it: 0.25 + (ShowSeconds -
    // 0.5) is one frame short of the end.
    Advance(static_cast<float>(LocalAdsService::ShowSeconds) - 0.5f);
    EXPECT_TRUE(_calls.Calls().empty());
    EXPECT_TRUE(_service.IsShowingFullScreen());
    EXPECT_NEAR(_service.ShowingSecondsLeft(), 0.25, 1e-6);
    Advance(0.25f);
    EXPECT_EQ(_calls.Calls(), GetParam().AtClose);
    EXPECT_FALSE(_service.IsShowingFullScreen());
    EXPECT_EQ(_service.ShowingFormat(), std::nullopt);
    EXPECT_EQ(_service.ShowingSecondsLeft(), 0.0);
}

// Only the rewarded format expects a reward, and it must come before "Hidden".
INSTANTIATE_TEST_SUITE_P(
    Formats, LocalAdsServiceCycleTest,
    ::testing::Values(FullScreenCase{AdsFormat::Interstitial, {"Interstitial Hidden unit"}},
                      FullScreenCase{AdsFormat::Rewarded, {"Rewarded Reward unit", "Rewarded Hidden unit"}},
                      FullScreenCase{AdsFormat::AppOpen, {"AppOpen Hidden unit"}}));

TEST_F(LocalAdsServiceTest, ShowsThatCannotDisplayFailAtTheNextFrame) {
    // Fails in the first frame, ahead of the start that completes in the second.
    _service.ShowAd(AdsFormat::Interstitial, "before-start");
    _service.Initialize();
    Advance(0.5f);
    EXPECT_EQ(_calls.Calls(),
              (std::vector<std::string>{"Interstitial DisplayFailed before-start", "Initialized"}));

    _calls.Clear();
    _service.ShowAd(AdsFormat::Rewarded, "nothing-loaded");
    _service.LoadAd(AdsFormat::Interstitial, "a");
    _service.LoadAd(AdsFormat::Rewarded, "b");
    Advance(1.0f);
    _service.ShowAd(AdsFormat::Interstitial, "a");
    // The first ad already holds the screen, so this show fails, yet the refused ad stays loaded.
    _service.ShowAd(AdsFormat::Rewarded, "b");
    EXPECT_TRUE(_service.IsAdReady(AdsFormat::Rewarded, "b"));
    Advance(0.25f);
    EXPECT_EQ(_calls.Calls(),
              (std::vector<std::string>{"Rewarded DisplayFailed nothing-loaded", "Interstitial Loaded a",
                                        "Rewarded Loaded b", "Interstitial Displayed a",
                                        "Interstitial Revenue a 0.001", "Rewarded DisplayFailed b"}));
}

TEST_F(LocalAdsServiceTest, RunsOnUnscaledTime) {
    // With scaled time stopped, the start and the load can finish only if the service counts
    // unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    StartService();
    _service.LoadAd(AdsFormat::Interstitial, "unit");
    Advance(1.0f);
    EXPECT_TRUE(_service.IsAdReady(AdsFormat::Interstitial, "unit"));
    // The scale is set through a static call, not on this fixture, so it is put back for later
    // tests.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(LocalAdsServiceTest, ViewIsPaidWhenVisibleWithContent) {
    StartService();
    _service.CreateView(AdsFormat::Banner, "banner", AdsViewPosition::BottomRight);
    // Hidden before its content arrives, the banner still loads but earns nothing, while the
    // visible view is paid on loading.
    _service.HideView("banner");
    _service.CreateView(AdsFormat::MRec, "mrec", AdsViewPosition::TopCenter);
    EXPECT_TRUE(_service.VisibleViews().empty());
    Advance(1.0f);
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"Banner Loaded banner", "MRec Loaded mrec",
                                                        "MRec Revenue mrec 0.001"}));

    _calls.Clear();
    _service.ShowView("banner");
    _service.SetViewPosition("banner", AdsViewPosition::TopLeft);
    // Showing an unknown unit is ignored and leaves no entry in the record.
    _service.ShowView("unknown");
    Advance(0.25f);
    // The banner is paid once it is shown; moving it adds no second payment, and the other view is
    // not paid again.
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"Banner Revenue banner 0.001"}));
    EXPECT_TRUE(_service.IsViewVisible("banner"));
    EXPECT_EQ(_service.ViewPosition("banner"), AdsViewPosition::TopLeft);
    EXPECT_EQ(_service.ViewPosition("unknown"), std::nullopt);
    const std::vector<LocalAdsService::VisibleView> views = _service.VisibleViews();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].UnitId, "banner");
    EXPECT_EQ(views[0].Format, AdsFormat::Banner);
    EXPECT_EQ(views[0].Position, AdsViewPosition::TopLeft);
    EXPECT_EQ(views[1].UnitId, "mrec");
    _service.HideView("mrec");
    EXPECT_EQ(_service.VisibleViews().size(), 1u);
}

TEST_F(LocalAdsServiceTest, CurrentServiceStartsAfreshInANewWorld) {
    Engine::IAdsService& local = Engine::AdsService::Current();
    local.Initialize();
    Advance(1.0f);
    ASSERT_TRUE(local.IsInitialized());
    // Destroys the old world first; assigning directly would build the new one while the old was
    // still alive.
    _world.reset();
    _world = std::make_unique<Engine::World>();
    // The same service object is asked again, so its started state must have ended with the old
    // world.
    EXPECT_FALSE(local.IsInitialized());
    local.Initialize();
    Advance(1.0f);
    EXPECT_TRUE(local.IsInitialized());
}

} // namespace
