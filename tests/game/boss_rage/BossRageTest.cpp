/*
 * Pins down the rage boss's state cycle to the frame: intro, idle, attack, hit and death, and the
 * GUI that follows them. Each test brings the boss to a known state, causes one event and then
 * checks both sides of a time limit, counting frames of 0.25 s. Tests with several cases destroy
 * their boss after each one, because the fixture tracks only the latest.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/view/ViewContainer.h"
#include "game/boss_rage/BossRageGui.h"
#include "game/boss_rage/BossRageGuiHealthBar.h"
#include "game/common/EventResultRevive.h"
#include "game/common/EventResultStarted.h"
#include "tests/game/boss_rage/BossRageFixture.h"

using namespace Game;
using State = BossRage::State;

namespace {

class BossRageTest : public BossRageFixture {};

// Health isn't clamped: 3 - 5 leaves -2, and the fraction turns negative with it. State and result
// change inside the hit itself, before any frame runs.
TEST_F(BossRageTest, LethalHitEntersDieAtOnceAndReportsTheDefeatOnce) {
    _values.HealthMax = 3;
    MakeIdleBoss();

    // A hit without a damage record is ignored.
    _boss->TakeDamage(nullptr);
    EXPECT_EQ(Health(), 3);
    Hit(5);
    EXPECT_EQ(Current(), State::Die);
    EXPECT_EQ(Health(), -2);
    EXPECT_LT(_boss->HealthPointPercent(), 0.0f);
    EXPECT_EQ(_results, std::vector<ResultType>{ResultType::BossRageDefeated});

    // The state is already Die, but the animation trigger follows only on the second frame, 0.5 s
    // after the hit.
    Frames(1);
    EXPECT_EQ(_animator->LastTrigger(), Engine::Animator::StringToHash("Idle"));
    Frames(1);
    EXPECT_EQ(_animator->LastTrigger(), Engine::Animator::StringToHash("Die"));
    // Two more seconds pass, well beyond the invulnerable window, so it is death itself that must
    // refuse this hit. A second result here would report the defeat twice.
    Frames(8);
    Hit(5);
    EXPECT_EQ(Health(), -2);
    EXPECT_EQ(_results.size(), 1u);
    EXPECT_EQ(Current(), State::Die);
}

TEST_F(BossRageTest, SecondHitCountsOnlyOnceTheWindowHasPassed) {
    struct Case {
        int framesAfterFirstHit;
        int expectedHealth;
    };
    // The window is 0.5 s. One frame after the first hit only 0.25 s have passed and health stays
    // at 9; after two frames the window is over and the second hit brings it to 8.
    for (const Case& c : {Case{1, 9}, Case{2, 8}}) {
        SCOPED_TRACE(c.framesAfterFirstHit);
        // Without a hit duration the boss is back in Idle within one frame, so only the
        // invulnerable window can reject the second hit.
        _values.HitDuration = 0.0f;
        MakeIdleBoss();
        Hit(1);
        Frames(c.framesAfterFirstHit);
        ASSERT_EQ(Current(), State::Idle);
        Hit(1);
        EXPECT_EQ(Health(), c.expectedHealth);
        GetWorld().DestroyImmediate(_boss->GetSceneObject());
    }
}

TEST_F(BossRageTest, HitsDuringTheIntroTheHitAndDeathChangeNothing) {
    // The long delay holds the boss in its intro: four frames are just 1 s of the 10 s.
    _values.TransformStartDelay = 10.0f;
    MakeBoss();
    Frames(4);
    ASSERT_EQ(Current(), State::Transform);
    Hit(1);
    EXPECT_EQ(Current(), State::Transform);
    EXPECT_EQ(Health(), 10);

    _values.TransformStartDelay = 0.0f;
    _config->SetValues(_values);
    StepUntil(State::Idle);
    Frames(2);
    Hit(1);
    ASSERT_EQ(Current(), State::Hit);
    // After 0.5 s the invulnerable window is over but the 1 s hit state is not, so the state alone
    // has to turn this hit away.
    Frames(2);
    Hit(1);
    EXPECT_EQ(Current(), State::Hit);
    EXPECT_EQ(Health(), 9);
}

TEST_F(BossRageTest, HitDuringAttackResumesTheCycleWithoutExecutingAgain) {
    MakeIdleBoss();
    StepUntil(State::Attack);
    EXPECT_EQ(Attacks(), (std::vector<std::string>{"start"}));
    // Four frames make up the 1 s attack time, at which the attack executes.
    Frames(4);
    EXPECT_EQ(Attacks(), (std::vector<std::string>{"start", "execute"}));

    // The hit takes 1 s, or four frames, and then the attack resumes. It is started again but not
    // executed again, and no end is logged for the interruption, so an attack has to cope with two
    // starts in a row.
    Hit(1);
    Frames(4);
    ASSERT_EQ(Current(), State::Attack);
    EXPECT_EQ(Attacks(), (std::vector<std::string>{"start", "execute", "start"}));
    // Two of the three seconds of attack time remain.
    Frames(7);
    EXPECT_EQ(Current(), State::Attack);
    Frames(1);
    EXPECT_EQ(Current(), State::Idle);
    EXPECT_EQ(Attacks(), (std::vector<std::string>{"start", "execute", "start", "end"}));
    EXPECT_FALSE(_boss->IsAttacking());
}

TEST_F(BossRageTest, HitDuringIdleKeepsTheElapsedTimeAgainstADurationChosenAnew) {
    struct Case {
        int damage;
        int framesLeft;
    };
    // 2 s of idling have passed: 3 s remain of the 5 s, or 1 s of the 3 s at low health.
    for (const Case& c : {Case{1, 12}, Case{8, 4}}) {
        SCOPED_TRACE(c.damage);
        // Raised from the fixture's 2 s, which the idling before the hit would already have used
        // up, leaving nothing to measure.
        _values.IdleDurationMaxHpLow = 3.0f;
        MakeIdleBoss();
        Frames(8);
        Hit(c.damage);
        Frames(4);
        ASSERT_EQ(Current(), State::Idle);
        // Stops one frame short to show that the boss still idles; the next frame must start the
        // attack.
        Frames(c.framesLeft - 1);
        EXPECT_EQ(Current(), State::Idle);
        Frames(1);
        EXPECT_EQ(Current(), State::Attack);
        GetWorld().DestroyImmediate(_boss->GetSceneObject());
    }
}

TEST_F(BossRageTest, IntroSpinsThenSettlesAndEndsAfterTheSettleDuration) {
    struct Case {
        float endDuration;
        int framesBetweenSpinEndAndIntroEnd;
        bool backToStartRotation;
    };
    // A settle duration of 0 ends the intro in the same frame as the spin and leaves the boss
    // turned. With 0.5 s the end comes two frames later and the boss is back at its starting
    // rotation.
    for (const Case& c : {Case{0.0f, 0, false}, Case{0.5f, 2, true}}) {
        SCOPED_TRACE(c.endDuration);
        _journal.clear();
        _values.TransformStartDelay = 0.5f;
        _values.TransformEndDelay = 1.0f;
        _values.TransformEndDuration = c.endDuration;
        _values.TransformRotateAcceleration = 360.0f;
        _values.TransformRotateSpeedMax = 180.0f;
        MakeBoss();
        // The listeners are added before the first frame, so nothing the intro raises is missed.
        _renderer->EventTransformDisabled().AddListener(
            Engine::Delegate<>::From([this] { _journal.push_back("disabled"); }));
        _renderer->EventTransformEnabled().AddListener(
            Engine::Delegate<>::From([this] { _journal.push_back("enabled"); }));
        for (int i = 0; i < 40 && Current() != State::Idle; ++i) {
            Step(1, Frame);
            // A bar closes each frame, so the number of bars between two entries is the number of
            // frames between them.
            _journal.push_back("|");
        }
        ASSERT_EQ(Current(), State::Idle);
        const auto enabled = std::find(_journal.begin(), _journal.end(), "enabled");
        const auto end = std::find(_journal.begin(), _journal.end(), "intro end");
        ASSERT_NE(enabled, _journal.end());
        ASSERT_NE(end, _journal.end());
        EXPECT_EQ(std::count(enabled, end, std::string("|")), c.framesBetweenSpinEndAndIntroEnd);
        EXPECT_EQ(std::count(_journal.begin(), _journal.end(), std::string("intro start")), 1);
        // A quaternion and its negative describe the same rotation, hence the absolute value. A
        // dot product above 0.9999 means less than about 1.7 degrees away from the identity.
        const float dot = std::abs(glm::dot(_boss->GetTransform().GetRotation(), Engine::Quat::Identity()));
        EXPECT_EQ(dot > 0.9999f, c.backToStartRotation);
        GetWorld().DestroyImmediate(_boss->GetSceneObject());
    }
}

TEST_F(BossRageTest, GuiHidesForTheIntroAndResultsAndItsBarTakesTheHealthWhenFirstShown) {
    // The boss's GUI is expected to become a child of the view container, so the canvas and
    // container must exist before the boss does.
    Engine::SceneObject& canvas = GetWorld().CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::SceneObject& views = GetWorld().CreateObject("Views", &canvas.GetTransform());
    Engine::RectTransform::Require(views);
    views.AddComponent<VxFramework::ViewContainer>();
    Engine::SceneObject& guiTemplate = GetWorld().CreateObject("Rage Gui");
    guiTemplate.AddComponent<BossRageGui>();
    guiTemplate.AddComponent<BossRageGuiHealthBar>();

    // Keeps the boss in its intro for the first frame, when the GUI already exists but must be
    // hidden.
    _values.TransformStartDelay = 1.0f;
    MakeBoss(&guiTemplate);
    Frames(1);
    Engine::SceneObject* gui = _boss->GuiObject();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->GetTransform().GetParent(), &views.GetTransform());
    EXPECT_FALSE(gui->IsActiveInHierarchy());

    StepUntil(State::Idle);
    EXPECT_TRUE(gui->IsActiveInHierarchy());
    // The bar gets one active frame to take over the boss's health, both as its maximum and as its
    // current value.
    Frames(1);
    auto* bar = gui->GetComponent<BossRageGuiHealthBar>();
    EXPECT_EQ(bar->MaxValue, 10.0f);
    EXPECT_EQ(bar->CurrentValue(), 10.0f);
    Frames(2);
    Hit(3);
    // After a second the bar must have arrived at exactly 10 - 3 = 7.
    Frames(4);
    EXPECT_EQ(bar->CurrentValue(), 7.0f);

    const EventResultStarted lost(false);
    VxFramework::StaticBus<EventResultStarted>::Post(lost);
    EXPECT_FALSE(gui->IsActiveInHierarchy());
    // The revive event is posted as a null pointer, so its receivers can't rely on any data in it.
    VxFramework::StaticBus<EventResultRevive>::Post(static_cast<const EventResultRevive*>(nullptr));
    EXPECT_TRUE(gui->IsActiveInHierarchy());

    // With the GUI destroyed, a further event and a further hit must still run through. No
    // expectation follows, because getting past both calls is the check.
    GetWorld().DestroyImmediate(*gui);
    VxFramework::StaticBus<EventResultRevive>::Post(static_cast<const EventResultRevive*>(nullptr));
    Hit(1);
}

} // namespace
