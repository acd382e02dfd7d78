/*
 * Drives the tutorial from the choice of its kind to the last screen, checking that play is held
 * and given back at the right moments. The choice rule is checked as a plain function; later tests
 * set a map index, start a tutorial on the shipped templates and page through the view on top.
 * State passes through statics, namely the data blocks, the time scale and the item select bus, so
 * the map index must be set before the tutorial starts. The paged screen and the focus ring are
 * also checked alone, on objects built in code.
 */
#include "game/tutorial/Tutorial.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetReference.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/StaticBus.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "game/boss/Boss.h"
#include "game/boss/BossConfig.h"
#include "game/bot/BotLogic.h"
#include "game/common/EventItemSelect.h"
#include "game/item/ItemConfig.h"
#include "game/item/ItemSelection.h"
#include "game/item/ItemSelectionCell.h"
#include "game/item/ItemSelectionScrollList.h"
#include "game/progress/MapDataBlock.h"
#include "game/tutorial/TutorialDataBlock.h"
#include "game/tutorial/TutorialGeneral.h"
#include "game/tutorial/TutorialGuiFocus.h"
#include "tests/game/item/ItemAcquisitionFixture.h"

using namespace Engine;
using namespace Game;
using Kind = Tutorial::Kind;

namespace {

TEST(TutorialChoiceTest, TheFirstRuleOnTheRawMapIndexApplies) {
    // map index, general done, music done, basketball done, expected.
    const std::vector<std::tuple<int, bool, bool, bool, Kind>> cases = {
        {0, false, false, false, Kind::General},    {0, true, false, false, Kind::None},
        {1, false, false, false, Kind::Music},      {1, true, true, false, Kind::None},
        {3, false, false, false, Kind::Basketball}, {3, true, true, true, Kind::None},
        {2, false, false, false, Kind::None},       {4, false, false, false, Kind::None},
        {8, false, false, false, Kind::None},       {-1, false, false, false, Kind::None}};
    for (const auto& [index, general, music, basketball, expected] : cases) {
        SCOPED_TRACE(testing::Message() << index << " " << general << music << basketball);
        EXPECT_EQ(expected, Tutorial::Choose(index, general, music, basketball));
    }
}

// The gameplay pieces the tutorial steers: the shipped item bar under the HUD canvas, a view
// container, a teacher and a bot director, and a tutorial on the shipped screens.
class TutorialTest : public ItemTests::ItemAcquisitionFixture {
protected:
    // Clears both static blocks first, since flags or a map index left by an earlier test would
    // change the choice. The closing frame lets the bar, teacher and bot director start before a
    // test creates a tutorial that acts on them.
    TutorialTest() {
        TutorialDataBlock::ResetForTests();
        MapDataBlock::ResetForTests();
        SceneObject& views = GetWorld().CreateObject("Views", &_canvas->GetTransform());
        RectTransform::Require(views);
        _container = &views.AddComponent<VxFramework::ViewContainer>();
        TemplateAsset* bar = Resources::Load<TemplateAsset>("templates/gui/ItemSelection");
        EXPECT_NE(nullptr, bar);
        _bar = Instantiate(*bar, &_canvas->GetTransform()).GetComponent<ItemSelection>();
        _boss = &GetWorld().CreateObject("Teacher").AddComponent<Boss>();
        _boss->SetConfig(Resources::Load<BossConfig>("boss/Teacher"));
        _director = &GetWorld().CreateObject("Bots").AddComponent<BotLogic>();
        StepFrame();
    }
    ~TutorialTest() override {
        TutorialDataBlock::ResetForTests();
        MapDataBlock::ResetForTests();
    }

    Tutorial& StartTutorial(int mapIndex) {
        // The index and the view references are both in place before the first step, because the
        // tutorial chooses and opens its screen during the steps that follow.
        MapDataBlock::SetIndex(mapIndex);
        SceneObject& object = GetWorld().CreateObject("Tutorial");
        _tutorial = &object.AddComponent<Tutorial>();
        _tutorial->SetViews(AssetReference("templates/tutorial/TutorialGeneral"),
                            AssetReference("templates/tutorial/TutorialMusic"),
                            AssetReference("templates/tutorial/TutorialBasketball"),
                            AssetReference("templates/tutorial/TutorialLook"),
                            AssetReference("templates/tutorial/TutorialFocus"));
        // Half a second gives the screen time to open, so callers see a settled state.
        StepSeconds(0.5f);
        return *_tutorial;
    }
    // Rounds to the nearest frame, so float error in the division does not drop one.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / Frame + 0.5f), Frame); }
    // An empty name means that no view is open, which lets tests compare with "" instead of
    // handling null.
    std::string TopView() const {
        const VxFramework::View* top = _container->GetTopView();
        return top != nullptr ? top->GetSceneObject().GetName() : std::string();
    }
    // Presses Next on the top screen until it closes, each press after its page's delay.
    int PageThroughTopView() {
        VxFramework::View* top = _container->GetTopView();
        auto* screen = top != nullptr ? top->GetSceneObject().GetComponent<TutorialGeneral>() : nullptr;
        EXPECT_NE(nullptr, screen);
        if (screen == nullptr) {
            return 0;
        }
        Button& next = *screen->GetSceneObject()
                            .GetTransform()
                            .Find("Panel/Next")
                            ->GetSceneObject()
                            .GetComponent<Button>();
        int presses = 0;
        // The handle turns empty when the view is destroyed, so the loop condition can be
        // evaluated safely after the last press. The raw pointer would dangle there.
        const Handle<VxFramework::View> view = top;
        // Also stops when another view comes on top, so the count belongs to one screen. The limit
        // of ten presses keeps a screen that will not close from hanging the run; the caller's
        // comparison with 1 or 3 then fails.
        while (view && _container->GetTopView() == view.Get() && presses < 10) {
            // Waits a little over a second so that Next accepts the press; the half second after
            // the press gives a closing screen time to go away.
            StepSeconds(1.1f);
            next.Press();
            ++presses;
            StepSeconds(0.5f);
        }
        return presses;
    }
    // PlayHeld and PlayFree are not opposites. If the teacher and the bots disagree, both are
    // false, so a half-finished switch fails whichever of the two a test expects.
    bool PlayHeld() const { return _boss->IsAlwaysTeach() && !_director->IsEnabled(); }
    bool PlayFree() const { return !_boss->IsAlwaysTeach() && _director->IsEnabled(); }
    ScrollRect& Scroller() const {
        return *_bar->GetSceneObject().GetComponentInChildren<ItemSelectionScrollList>()->GetScrollRect();
    }

    VxFramework::ViewContainer* _container = nullptr;
    ItemSelection* _bar = nullptr;
    Boss* _boss = nullptr;
    BotLogic* _director = nullptr;
    Tutorial* _tutorial = nullptr;
};

TEST_F(TutorialTest, NoApplicableTutorialLeavesPlayAloneFromTheFirstFrame) {
    // With the general flag set, map 0 has nothing left to show, while map 2 has no tutorial at
    // all. The loop covers both reasons for None.
    TutorialDataBlock::SetIsCompleted(true);
    for (int index : {0, 2}) {
        SCOPED_TRACE(index);
        Tutorial& tutorial = StartTutorial(index);
        EXPECT_EQ(Kind::None, tutorial.Running());
        EXPECT_TRUE(PlayFree());
        EXPECT_EQ("", TopView());
        // Removes the tutorial before the next pass, so that two of them never act on the same
        // teacher and bots.
        GetWorld().DestroyImmediate(tutorial.GetSceneObject());
    }
}

TEST_F(TutorialTest, SingleScreenPausesGameTimeUntilItClosesThenMarksItsFlag) {
    // map index, which flag ends set.
    for (int index : {1, 3}) {
        SCOPED_TRACE(index);
        Tutorial& tutorial = StartTutorial(index);
        EXPECT_EQ(index == 1 ? Kind::Music : Kind::Basketball, tutorial.Running());
        // Cuts the name at its first opening parenthesis, dropping any suffix an instantiated
        // object carries. If there is none, find returns npos and substr keeps the whole name.
        EXPECT_EQ(index == 1 ? "TutorialMusic" : "TutorialBasketball",
                  TopView().substr(0, TopView().find('(')));
        EXPECT_TRUE(PlayHeld());
        EXPECT_FLOAT_EQ(0.0f, Time::TimeScale());
        // The flag must still be unset while the screen is open. Setting it early would lose the
        // tutorial for a player who quits half way.
        EXPECT_FALSE(TutorialDataBlock::IsMusicCompleted() || TutorialDataBlock::IsBasketballCompleted());

        EXPECT_EQ(1, PageThroughTopView());
        EXPECT_EQ("", TopView());
        EXPECT_TRUE(PlayFree());
        EXPECT_FLOAT_EQ(1.0f, Time::TimeScale());
        EXPECT_EQ(index == 1, TutorialDataBlock::IsMusicCompleted());
        EXPECT_EQ(index == 3, TutorialDataBlock::IsBasketballCompleted());
        EXPECT_FALSE(TutorialDataBlock::IsCompleted()) << "the general rule needs map 0";
        // Clears the flags so that the pass for map 3 starts as the one for map 1 did, and its
        // check that the music flag is unset means something.
        TutorialDataBlock::SetIsMusicCompleted(false);
        TutorialDataBlock::SetIsBasketballCompleted(false);
        GetWorld().DestroyImmediate(tutorial.GetSceneObject());
    }
}

TEST_F(TutorialTest, GeneralLeadsThroughThePanelToTheFirstItemAndTheLookScreen) {
    Tutorial& tutorial = StartTutorial(0);
    EXPECT_EQ(Kind::General, tutorial.Running());
    EXPECT_FLOAT_EQ(1.0f, Time::TimeScale()) << "game time keeps running";
    EXPECT_TRUE(PlayHeld());
    EXPECT_EQ(3, PageThroughTopView()) << "three pages, three presses";

    TutorialGuiFocus* ring = tutorial.GuiFocus();
    ASSERT_NE(nullptr, ring);
    // The ring first appears under the open button's parent. Once the panel is open it moves to
    // the view container instead, so its parent shows which step the tutorial has reached.
    Transform* opener = _bar->GetTransform().Find("Open");
    EXPECT_EQ(opener->GetParent(), ring->GetTransform().GetParent()) << "beside the open button";
    EXPECT_TRUE(ring->GetSceneObject().IsActiveInHierarchy());

    _bar->Open();
    EXPECT_FALSE(ring->GetSceneObject().IsActiveSelf()) << "hidden while the panel slides in";
    // Gives the panel time to finish sliding, after which the ring returns. The list must then
    // stop scrolling, which keeps the item under the ring in place.
    StepSeconds(0.6f);
    EXPECT_TRUE(ring->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(&_container->GetTransform(), ring->GetTransform().GetParent());
    EXPECT_FALSE(Scroller().IsEnabled());
    EXPECT_TRUE(PlayHeld());

    ItemSelectionCell* cell = _bar->GetSceneObject().GetComponentInChildren<ItemSelectionCell>();
    ASSERT_NE(nullptr, cell);
    // Posts the selection on the bus directly, standing in for a tap on the cell. The tutorial
    // reacts to the event, so scrolling and the ring change at once, before any further step.
    VxFramework::StaticBus<EventItemSelect>::Post(EventItemSelect(cell->Config(), false));
    EXPECT_TRUE(Scroller().IsEnabled());
    EXPECT_FALSE(ring->GetSceneObject().IsActiveSelf());
    StepSeconds(0.5f);
    // The root rests at -400 when the panel is closed and at 40 when it is open, the value the
    // next test looks for.
    EXPECT_NEAR(-400.0f, _bar->Root()->GetAnchoredPosition().y, 1e-3f) << "the panel is closed";
    EXPECT_TRUE(PlayHeld()) << "until the look screen closes";
    EXPECT_FALSE(TutorialDataBlock::IsCompleted());

    EXPECT_EQ(1, PageThroughTopView());
    EXPECT_TRUE(PlayFree());
    EXPECT_TRUE(TutorialDataBlock::IsCompleted());
}

TEST_F(TutorialTest, AGeneralTutorialLeftUnfinishedStartsAgainAndLeavesNoBusHandler) {
    // Taken before the tutorial exists, since the bar and other pieces may listen too. The
    // tutorial must add exactly one handler while it waits for an item, and destroying it must
    // bring the count back to this number.
    const std::size_t listeners = VxFramework::StaticBus<EventItemSelect>::ListenerCount();
    Tutorial& tutorial = StartTutorial(0);
    PageThroughTopView();
    _bar->Open();
    StepSeconds(0.6f);
    EXPECT_EQ(listeners + 1, VxFramework::StaticBus<EventItemSelect>::ListenerCount());

    GetWorld().DestroyImmediate(tutorial.GetSceneObject());
    EXPECT_EQ(listeners, VxFramework::StaticBus<EventItemSelect>::ListenerCount());
    ItemSelectionCell* cell = _bar->GetSceneObject().GetComponentInChildren<ItemSelectionCell>();
    // The same event that would have closed the panel and opened the look screen. With the
    // tutorial gone it must do neither, so the panel is still at 40 half a second later.
    VxFramework::StaticBus<EventItemSelect>::Post(EventItemSelect(cell->Config(), false));
    StepSeconds(0.5f);
    EXPECT_NEAR(40.0f, _bar->Root()->GetAnchoredPosition().y, 1e-3f)
        << "the panel stays open: no later effect of the destroyed tutorial";
    EXPECT_FALSE(TutorialDataBlock::IsCompleted());

    // The completed flag was never set, so a new tutorial on map 0 chooses General again from its
    // beginning.
    EXPECT_EQ(Kind::General, StartTutorial(0).Running());
}

TEST_F(TutorialTest, AScreenThatCannotOpenGivesPlayBackAndLeavesTheFlagUnset) {
    MapDataBlock::SetIndex(1);
    SceneObject& object = GetWorld().CreateObject("Tutorial");
    Tutorial& tutorial = object.AddComponent<Tutorial>();
    // The references come in the order general, music, basketball, look, focus. Map 1 selects the
    // second, which names a template that does not exist; the others can stay empty because they
    // are not reached.
    tutorial.SetViews({}, AssetReference("templates/tutorial/Missing"), {}, {}, {});
    StepSeconds(0.5f);
    // A failed load must undo the hold on the teacher and the bots and leave time running, or the
    // level could not be played. The unset flag means that the tutorial is offered again.
    EXPECT_TRUE(PlayFree());
    EXPECT_FLOAT_EQ(1.0f, Time::TimeScale());
    EXPECT_FALSE(TutorialDataBlock::IsMusicCompleted());
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "templates/tutorial/Missing"));
}

// A paged screen built in code: pages under a root, a Next button and a View.
class TutorialGeneralTest : public ItemTests::ItemAcquisitionFixture {
protected:
    TutorialGeneralTest() {
        SceneObject& root = GetWorld().CreateObject("Screen", &_canvas->GetTransform());
        RectTransform::Require(root);
        _view = &root.AddComponent<VxFramework::View>();
        SceneObject& pages = GetWorld().CreateObject("Pages", &root.GetTransform());
        for (int i = 0; i < 3; ++i) {
            _pages.push_back(&GetWorld().CreateObject("Page", &pages.GetTransform()));
        }
        SceneObject& next = GetWorld().CreateObject("Next", &root.GetTransform());
        RectTransform::Require(next);
        _next = &next.AddComponent<Button>();
        // Counts the starts of closing, so a test can see the screen ask to close without waiting
        // for an animation to finish.
        _view->OnCloseStart().AddListener(Delegate<>::From([this] { ++_closes; }, this));
        _screen = &root.AddComponent<TutorialGeneral>();
        // The parts are handed over before the first frame, with a delay of one second before Next
        // can be pressed.
        _screen->SetParts(&pages.GetTransform(), _next, 1.0f);
        StepFrame();
    }
    // Gives the index of the active page, or -1 if none is active. Because shown must still be -1
    // when an active page turns up, a second active page fails the check instead of silently
    // replacing the first.
    int ShownPage() const {
        int shown = -1;
        for (std::size_t i = 0; i < _pages.size(); ++i) {
            if (_pages[i]->IsActiveSelf()) {
                EXPECT_EQ(-1, shown) << "one page at a time";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }

    VxFramework::View* _view = nullptr;
    std::vector<SceneObject*> _pages;
    Button* _next = nullptr;
    TutorialGeneral* _screen = nullptr;
    int _closes = 0;
};

TEST_F(TutorialGeneralTest, ThreePagesNeedThreePressesEachASecondOfRealTimeAfterItsPage) {
    // With game time stopped, a delay counted in scaled time would never end, so the presses below
    // prove that the screen counts unscaled time.
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(3, _screen->PageTotal());
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(page, ShownPage());
        // Checked straight after the previous press with no step in between, so the press itself
        // must show the next page and lock the button again.
        EXPECT_FALSE(_next->IsInteractable());
        // The two checks fall 54 and 63 frames after the page appears, on either side of the one
        // second delay. That holds for a frame length between 1/63 and 1/54 of a second, so a
        // different Frame means choosing new counts.
        Step(54, Frame);
        EXPECT_FALSE(_next->IsInteractable()) << "not before a second";
        Step(9, Frame);
        EXPECT_TRUE(_next->IsInteractable()) << "also while game time stands still";
        EXPECT_EQ(0, _closes);
        _next->Press();
    }
    EXPECT_EQ(1, _closes) << "the third press closes the screen";
}

class TutorialGuiFocusTest : public ItemTests::ItemAcquisitionFixture {};

TEST_F(TutorialGuiFocusTest, FocusCentresOnTheTargetAndShrinksToItsSizePlusPadding) {
    SceneObject& holder = GetWorld().CreateObject("Holder", &_canvas->GetTransform());
    RectTransform::Require(holder);
    SceneObject& target = GetWorld().CreateObject("Target", &holder.GetTransform());
    RectTransform& targetRect = RectTransform::Require(target);
    // Target and ring are both anchored to the centre of their parent. Once they share a parent,
    // equal anchored positions mean equal places, and the size delta is the plain width and
    // height.
    targetRect.SetAnchorMin({0.5f, 0.5f});
    targetRect.SetAnchorMax({0.5f, 0.5f});
    targetRect.SetAnchoredPosition({120.0f, -80.0f});
    targetRect.SetSizeDelta({200.0f, 100.0f});
    SceneObject& ringObject = GetWorld().CreateObject("Ring", &_canvas->GetTransform());
    RectTransform& ringRect = RectTransform::Require(ringObject);
    ringRect.SetAnchorMin({0.5f, 0.5f});
    ringRect.SetAnchorMax({0.5f, 0.5f});
    TutorialGuiFocus& ring = ringObject.AddComponent<TutorialGuiFocus>();
    // Half a second of linear shrinking, 40 units of padding and a starting size of 1500, the
    // numbers the expectations below are built from.
    ring.SetAnimation(0.5f, Ease::Linear, 40.0f, 1500.0f);
    StepFrame();

    // Without a parent given, the ring moves under the target's own parent, here the holder. It
    // takes its place and starting size at once, before any step.
    ring.Focus(&targetRect, nullptr);
    EXPECT_EQ(&holder.GetTransform(), ringObject.GetTransform().GetParent());
    EXPECT_NEAR(120.0f, ringRect.GetAnchoredPosition().x, 1e-3f);
    EXPECT_NEAR(-80.0f, ringRect.GetAnchoredPosition().y, 1e-3f);
    EXPECT_NEAR(1500.0f, ringRect.GetSizeDelta().x, 1e-3f);
    // Runs past the half second, so the ring is at its final size: 200 + 40 = 240 wide and 100 +
    // 40 = 140 high. The padding is added once to each dimension, not once per side.
    Step(40, Frame);
    EXPECT_NEAR(240.0f, ringRect.GetSizeDelta().x, 1e-3f);
    EXPECT_NEAR(140.0f, ringRect.GetSizeDelta().y, 1e-3f);

    // An explicit parent overrides the target's own, and focusing again on the same target
    // restarts the shrink from 1500 instead of keeping the finished size.
    ring.Focus(&targetRect, &_canvas->GetTransform());
    EXPECT_EQ(&_canvas->GetTransform(), ringObject.GetTransform().GetParent());
    EXPECT_NEAR(1500.0f, ringRect.GetSizeDelta().y, 1e-3f) << "each focus starts large again";
}

} // namespace
