// The basketball contest assembled in code: the contest loop, the basket's display, the goal's
// scoring rules and the countdown.
#include "game/boss/BossBasketball.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/events/Delegate.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WorldText.h"
#include "framework/core/StaticBus.h"
#include "game/boss/BossBasketballBasket.h"
#include "game/boss/BossBasketballGoal.h"
#include "game/boss/BossBasketballGoalTop.h"
#include "game/boss/BossBasketballTimer.h"
#include "game/character/Character.h"
#include "game/common/EventBossBasketballEnd.h"
#include "game/common/EventBossBasketballStart.h"
#include "game/common/EventBossBasketballTurnComplete.h"
#include "game/common/EventBossBasketballTurnResult.h"
#include "game/common/EventBossBasketballTurnStart.h"
#include "game/common/EventItemSelect.h"
#include "game/item/Item.h"
#include "game/item/ItemConfig.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using Game::BossBasketballResultType;

// Delivery happens inside Post: tests read the journal and the lights right after this call,
// without a step.
void PostResult(BossBasketballResultType result) {
    VxFramework::StaticBus<Game::EventBossBasketballTurnResult>::Post(
        Game::EventBossBasketballTurnResult(result));
}

// Puts the ball away unscored whenever it is deactivated, as a thrown ball does.
class BallOutOnDeactivate final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BallOutOnDeactivate, "Tests.BallOutOnDeactivate", Engine::Component)
protected:
    void OnDeactivate() override { PostResult(BossBasketballResultType::BallOut); }
};

} // namespace

// Assembles a contest in code and writes the bus events it causes into _journal as short strings,
// in order of arrival, so that a test can compare a whole contest with one vector. The constructor
// makes the player and subscribes before MakeContest creates the contest, so its first event is
// already recorded. Turn results themselves are not journalled; only what the contest makes of
// them is.
class BossBasketballTest : public PlayerFixture {
protected:
    // Sets both the number of light pairs and the number of turns given to the contest, so there
    // is one pair for each turn.
    static constexpr int TurnCount = 3;

    BossBasketballTest() {
        // Every random pause is the shortest of its range.
        Engine::Random::SetOverride([] { return 0u; });
        _ball = std::make_unique<Game::ItemConfig>();
        _ball->SetType(Game::ItemType::Basketball);
        _other = std::make_unique<Game::ItemConfig>();
        _other->SetType(Game::ItemType::Paper);
        MakePlayer(false);
        // Counts hits on the player, which is how a lost contest shows on the character.
        _character->EventDamaged.Add(Engine::Delegate<const Game::DamageInfo*>::From(
            [this](const Game::DamageInfo*) { ++_hurts; }, this));
        Record<Game::EventBossBasketballStart>([this](const auto*) { _journal.push_back("start"); });
        Record<Game::EventBossBasketballTurnStart>(
            [this](const auto* e) { _journal.push_back("turn " + std::to_string(e->GetTurnIndex())); });
        Record<Game::EventBossBasketballTurnComplete>(
            [this](const auto* e) { _journal.push_back("done " + std::to_string(e->GetTurnIndex())); });
        Record<Game::EventBossBasketballEnd>(
            [this](const auto* e) { _journal.push_back(e->IsWin() ? "won" : "lost"); });
        // Checks both the config's address and the forced flag. Any other selection enters the
        // journal as "other select" and breaks the exact comparisons.
        Record<Game::EventItemSelect>([this](const auto* e) {
            _journal.push_back(e->GetConfig() == _ball.get() && e->IsForced() ? "forced ball"
                                                                              : "other select");
        });
    }

    // The random override and the time scale are global, so they are put back here, which also
    // covers a test that stops early on a failed assertion.
    ~BossBasketballTest() override {
        Engine::Random::SetOverride({});
        Engine::Time::SetTimeScale(1.0f);
    }

    // A second handler for the same event joins the first instead of replacing it: the win test
    // adds its own for the completed turn and still finds "done" entries in the journal.
    template <class T, class F>
    void Record(F handler) {
        VxFramework::StaticBus<T>::Subscribe(Engine::Delegate<const T*>::From(handler, this));
    }

    // The contest, its basket (timer, three light pairs, fail mark) and the hoop's two volumes.
    void MakeContest(float turnDelay = 0.0f) {
        Engine::World& world = GetWorld();
        _vfx = &world.CreateObject("Success");
        _vfx->AddComponent<Engine::CanvasGroup>();
        // Stays inactive as the pattern for the success effect, so the win test expects to find
        // just one CanvasGroup, the copy that is shown.
        _vfx->SetActive(false);
        _center = &world.CreateObject("Center").GetTransform();
        // Away from the origin, so an effect left at a default position would fail the comparison
        // in the win test.
        _center->SetPosition({0.0f, 3.0f, 7.0f});
        _fail = &world.CreateObject("Fail");
        Engine::SceneObject& timerObject = world.CreateObject("Timer");
        _text = &timerObject.AddComponent<Engine::WorldText>();
        _timer = &timerObject.AddComponent<Game::BossBasketballTimer>();
        std::vector<Engine::SceneObject*> on;
        std::vector<Engine::SceneObject*> off;
        for (int i = 0; i < TurnCount; ++i) {
            on.push_back(&world.CreateObject("On " + std::to_string(i)));
            off.push_back(&world.CreateObject("Off " + std::to_string(i)));
        }
        _lightOn = on;
        _lightOff = off;
        _basket = &world.CreateObject("Basket").AddComponent<Game::BossBasketballBasket>();
        // The last argument is the length of a turn's countdown, 10 s.
        _basket->Setup(_fail, _timer, on, off, 10.0f);
        _top = &world.CreateObject("Goal Top").AddComponent<Game::BossBasketballGoalTop>();
        _goal = &world.CreateObject("Goal").AddComponent<Game::BossBasketballGoal>();
        _goal->SetTop(_top);
        _contest = &world.CreateObject("Contest").AddComponent<Game::BossBasketball>();
        _contest->Setup(_ball.get(), _vfx, _center);
        // The pause before a contest ranges from 1 to 2 s; with the random override it is 1 s.
        _contest->SetTiming({1.0f, 2.0f}, turnDelay, TurnCount);
        Step();
    }

    // Steps seconds of game time in tenths.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

    // How many lights are out, checking that each pair shows exactly one side.
    int LightsOut() const {
        int out = 0;
        for (std::size_t i = 0; i < _lightOn.size(); ++i) {
            EXPECT_NE(_lightOn[i]->IsActiveSelf(), _lightOff[i]->IsActiveSelf()) << "pair " << i;
            out += _lightOff[i]->IsActiveSelf() ? 1 : 0;
        }
        return out;
    }

    // An item in owner's hand of the configuration, moving vertically at velocityY.
    Game::Item& MakeItem(Game::Character& owner, Game::ItemConfig& config, float velocityY) {
        // The item and its Rigidbody are made together in one batch, because Body() is
        // dereferenced below to set the velocity.
        Engine::SceneObject& object = GetWorld().CreateBatch([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& o = w.CreateObject("Ball");
            o.AddComponent<Engine::Rigidbody>();
            o.AddComponent<Game::Item>();
            return o;
        });
        Game::Item& item = *object.GetComponent<Game::Item>();
        item.Construct(&config, &owner);
        item.Body()->SetVelocity({0.0f, velocityY, 0.0f});
        return item;
    }

    std::unique_ptr<Game::ItemConfig> _ball;
    std::unique_ptr<Game::ItemConfig> _other;
    std::vector<std::string> _journal;
    int _hurts = 0;
    Engine::SceneObject* _vfx = nullptr;
    Engine::Transform* _center = nullptr;
    Engine::SceneObject* _fail = nullptr;
    Engine::WorldText* _text = nullptr;
    Game::BossBasketballTimer* _timer = nullptr;
    std::vector<Engine::SceneObject*> _lightOn;
    std::vector<Engine::SceneObject*> _lightOff;
    Game::BossBasketballBasket* _basket = nullptr;
    Game::BossBasketballGoalTop* _top = nullptr;
    Game::BossBasketballGoal* _goal = nullptr;
    Game::BossBasketball* _contest = nullptr;
};

TEST_F(BossBasketballTest, EveryTurnMissedLosesTheContestHurtsThePlayerOnceAndAnotherFollows) {
    MakeContest();
    EXPECT_FALSE(_fail->IsActiveSelf());
    EXPECT_FALSE(_timer->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(LightsOut(), 0);
    Wait(0.9f);
    EXPECT_TRUE(_journal.empty()) << "the pause before a contest is at least 1 s";
    // 0.9 + 1.2 = 2.1 s, past even the longest pause of 2 s, while the 10 s countdown is still far
    // from its end.
    Wait(1.2f);
    ASSERT_EQ(_journal, (std::vector<std::string>{"start", "turn 0", "forced ball"}));
    EXPECT_TRUE(_timer->GetSceneObject().IsActiveSelf());
    // The turn opened after about 1 s of the 2.1 s, so roughly 1.1 s of the countdown are gone and
    // 8.9 s remain.
    EXPECT_GT(_timer->TimeRemain(), 8.5f);
    EXPECT_LE(_timer->TimeRemain(), 10.0f);

    // The ball put away and the countdown running out in one turn are one miss.
    PostResult(BossBasketballResultType::BallOut);
    PostResult(BossBasketballResultType::TimeUp);
    EXPECT_EQ(LightsOut(), 1);
    EXPECT_FALSE(_timer->GetSceneObject().IsActiveSelf());
    // The next turn does not open inside the result's delivery, even with a turn delay of zero. It
    // takes a step, and without one the next result would fall on a turn that is already complete.
    Step();
    PostResult(BossBasketballResultType::TimeUp);
    Step();
    PostResult(BossBasketballResultType::BallOut);
    EXPECT_EQ(_journal,
              (std::vector<std::string>{"start", "turn 0", "forced ball", "done 0", "turn 1", "forced ball",
                                        "done 1", "turn 2", "forced ball", "done 2", "lost"}));
    EXPECT_TRUE(_fail->IsActiveSelf());
    // The end of the contest relights all pairs, while the fail mark stays until the next contest
    // starts.
    EXPECT_EQ(LightsOut(), 0);
    // Three misses cost one hit: the damage belongs to the lost contest, not to the turn.
    EXPECT_EQ(_hurts, 1);

    // Emptied so that the entries below can only come from the second contest, which has the same
    // pause before it.
    _journal.clear();
    Wait(0.9f);
    EXPECT_TRUE(_journal.empty());
    Wait(1.2f);
    ASSERT_FALSE(_journal.empty());
    EXPECT_EQ(_journal.front(), "start");
    EXPECT_FALSE(_fail->IsActiveSelf()) << "a new contest clears the fail mark";
    EXPECT_EQ(_hurts, 1);
}

TEST_F(BossBasketballTest, ABasketInTheSecondTurnWinsAtOnce) {
    MakeContest();
    // Starts at -1 so that a handler that did not run cannot pass for a count of zero.
    int lightsOutAtComplete = -1;
    // The lights have to be counted during the event, because the win that follows in the same
    // delivery relights them before PostResult returns.
    Record<Game::EventBossBasketballTurnComplete>([&](const auto*) { lightsOutAtComplete = LightsOut(); });
    Wait(2.1f);
    PostResult(BossBasketballResultType::TimeUp);
    Step();
    PostResult(BossBasketballResultType::BallIn);
    // The ball that scored is also put away afterwards. The turn is already complete, so this must
    // not add a miss.
    PostResult(BossBasketballResultType::BallOut);
    // The lights count turns used, not misses: the missed first turn and the scored second one
    // make 2.
    EXPECT_EQ(lightsOutAtComplete, 2);
    EXPECT_EQ(_journal, (std::vector<std::string>{"start", "turn 0", "forced ball", "done 0", "turn 1",
                                                  "forced ball", "done 1", "won"}));
    EXPECT_EQ(LightsOut(), 0);
    EXPECT_FALSE(_fail->IsActiveSelf());
    EXPECT_EQ(_hurts, 0);
    const auto effects = GetWorld().FindObjectsByType<Engine::CanvasGroup>();
    ASSERT_EQ(effects.size(), 1u) << "one success effect, from the pool";
    EXPECT_EQ(effects[0]->GetTransform().GetPosition(), _center->GetPosition());
    // Still the second turn, counted from 0: a win leaves the third unplayed.
    EXPECT_EQ(_contest->TurnIndex(), 1);
    EXPECT_TRUE(_contest->IsTurnCompleted());
}

TEST_F(BossBasketballTest, TheCountdownRunsOnRealTimeWhileTheTurnsWaitForGameTime) {
    MakeContest(0.5f);
    Wait(2.6f);
    ASSERT_EQ(_journal.size(), 3u);
    Engine::Time::SetTimeScale(0.0f);
    // With the 1 s pause, at most 1.6 s of the countdown have run by 2.6 s. Eight more make 9.6 s,
    // still under 10; the 2.1 s after that go past it.
    Wait(8.0f);
    EXPECT_EQ(_journal.size(), 3u);
    Wait(2.1f);
    EXPECT_EQ(_journal.back(), "done 0") << "time up while game time is paused";
    EXPECT_FALSE(_timer->IsEnabled());
    // Six times the 0.5 s turn delay, so a delay running on real time would have ended.
    Wait(3.0f);
    EXPECT_EQ(_journal.back(), "done 0") << "the next turn waits for game time";
    Engine::Time::SetTimeScale(1.0f);
    // Just over the 0.5 s delay, now in game time, so the second turn opens and ends its entries
    // with the ball.
    Wait(0.6f);
    EXPECT_EQ(_journal.back(), "forced ball");
}

TEST_F(BossBasketballTest, ResultsOutsideAnOpenTurnOrOfAnInactiveContestChangeNothing) {
    MakeContest();
    // Posted during the pause before the contest. Had it counted, the journal below would hold
    // more than the three opening entries.
    PostResult(BossBasketballResultType::BallOut);
    Wait(2.1f);
    ASSERT_EQ(_journal.size(), 3u) << "no turn was open before";
    // Turn 0 is open at this point, so only the contest's being inactive can keep the result from
    // completing it.
    _contest->GetSceneObject().SetActive(false);
    PostResult(BossBasketballResultType::BallOut);
    EXPECT_EQ(_journal.size(), 3u);
    EXPECT_FALSE(_contest->IsTurnCompleted());
}

TEST_F(BossBasketballTest, ABallPutAwayWhileTheSceneIsTornDownIsNoMiss) {
    GetWorld().SetBuildList({{"Next", [](Engine::World&) {}}});
    // Made first, so the teardown reaches it before the contest.
    GetWorld().CreateObject("Thrown Ball").AddComponent<BallOutOnDeactivate>();
    MakeContest();
    Wait(2.1f);
    ASSERT_EQ(_journal.size(), 3u);
    // LoadScene only accepts the request here; the old scene is gone after the step that follows.
    ASSERT_TRUE(GetWorld().LoadScene("Next"));
    Step();
    ASSERT_EQ(GetWorld().FindObjectByName("Contest"), nullptr) << "the old scene is gone";
    // The ball posted its result while turn 0 was open. Taken as a miss, it would have added "done
    // 0" as a fourth entry.
    EXPECT_EQ(_journal.size(), 3u);
    EXPECT_EQ(_hurts, 0);
}

TEST_F(BossBasketballTest, OnlyThePlayersBallComingDownThroughTheTopScores) {
    MakeContest();
    Engine::SceneObject& bot = GetWorld().CreateObject("Bot");
    Game::Character& botCharacter = bot.AddComponent<Game::Character>();
    int scored = 0;
    // Listens to the results the goal posts, so the scoring rules are tested apart from what the
    // contest does with them.
    Record<Game::EventBossBasketballTurnResult>(
        [&](const auto* e) { scored += e->GetResult() == BossBasketballResultType::BallIn ? 1 : 0; });
    // One item sent at the goal: who threw it, whether it is the ball, its vertical speed, whether
    // it went through the top first, and the number of baskets expected.
    struct Case {
        const char* Name;
        bool ByPlayer;
        bool IsBall;
        float VelocityY;
        bool ThroughTop;
        int Expected;
    };
    const Case cases[] = {
        {"the player's ball coming down after the top", true, true, -2.0f, true, 1},
        {"resting in the hoop", true, true, 0.0f, true, 1},
        {"going up", true, true, 2.0f, true, 0},
        {"without passing the top", true, true, -2.0f, false, 0},
        {"a bot's ball", false, true, -2.0f, true, 0},
        {"another item", true, false, -2.0f, true, 0},
    };
    for (const Case& c : cases) {
        // Longer than the half second in which a second basket does not count, so a score in one
        // case cannot suppress the next.
        Wait(0.6f);
        // A turn's start forgets an earlier pass through the top, so the case without one really
        // begins without it.
        VxFramework::StaticBus<Game::EventBossBasketballTurnStart>::Post(
            Game::EventBossBasketballTurnStart(0));
        Game::Item& item =
            MakeItem(c.ByPlayer ? *_character : botCharacter, c.IsBall ? *_ball : *_other, c.VelocityY);
        if (c.ThroughTop) {
            _top->OnOverlapBegin(item);
            // A ball that meets the conditions follows the item through the top, so a pass is on
            // record in any case. A zero for a rising ball, a bot's ball or another item then
            // comes from the goal's own check, not from the top's.
            Game::Item& ball = MakeItem(*_character, *_ball, -1.0f);
            _top->OnOverlapBegin(ball);
        }
        // Reset right before the overlap, so results posted during the wait are left out.
        scored = 0;
        _goal->OnOverlapBegin(item);
        EXPECT_EQ(scored, c.Expected) << c.Name;
    }

    // Two baskets within half a second count once.
    Wait(0.6f);
    VxFramework::StaticBus<Game::EventBossBasketballTurnStart>::Post(Game::EventBossBasketballTurnStart(0));
    Game::Item& first = MakeItem(*_character, *_ball, -1.0f);
    _top->OnOverlapBegin(first);
    scored = 0;
    _goal->OnOverlapBegin(first);
    Wait(0.3f);
    // A different item 0.3 s after the first basket, so the limit is shown to depend on time and
    // not on the item.
    _goal->OnOverlapBegin(MakeItem(*_character, *_ball, -1.0f));
    EXPECT_EQ(scored, 1);
}

TEST_F(BossBasketballTest, TheGoalAndTopShowForEachTurnAndForgetThePassAtItsStart) {
    MakeContest();
    Wait(2.1f);
    EXPECT_TRUE(_goal->GetSceneObject().IsActiveSelf());
    _top->OnOverlapBegin(MakeItem(*_character, *_ball, -1.0f));
    EXPECT_TRUE(_top->IsPassed());
    // Completing the turn hides both volumes within the delivery; the step below opens the next
    // turn and shows them again.
    PostResult(BossBasketballResultType::TimeUp);
    EXPECT_FALSE(_goal->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(_top->GetSceneObject().IsActiveSelf());
    Step();
    EXPECT_TRUE(_goal->GetSceneObject().IsActiveSelf()) << "hidden volumes still hear the next turn";
    EXPECT_TRUE(_top->GetSceneObject().IsActiveSelf());
    // A pass kept from the last turn would let a ball score without going through the top in this
    // one.
    EXPECT_FALSE(_top->IsPassed());
}

TEST_F(BossBasketballTest, TheTimerSkipsTheFrameAfterAPauseAndStaysOffForNoTime) {
    Engine::SceneObject& object = GetWorld().CreateObject("Timer");
    Engine::WorldText& text = object.AddComponent<Engine::WorldText>();
    Game::BossBasketballTimer& timer = object.AddComponent<Game::BossBasketballTimer>();
    std::vector<float> ticks;
    int timeUps = 0;
    timer.EventTick().Add(Engine::Delegate<float>::From([&](float t) { ticks.push_back(t); }, this));
    timer.EventTimeUp().Add(Engine::Delegate<>::From([&] { ++timeUps; }, this));
    // With no time to count, the timer shows 0 but stays disabled, and the steps below bring
    // neither a tick nor a time-up.
    timer.Construct(0.0f);
    EXPECT_FALSE(timer.IsEnabled());
    EXPECT_EQ(text.GetText(), "0");
    Step(3, 0.1f);
    EXPECT_TRUE(ticks.empty());

    timer.Construct(0.25f);
    // The display rounds up: 0.25 s shows as 1.
    EXPECT_EQ(text.GetText(), "1");
    Step(1, 0.1f);
    GetWorld().RaisePause(true);
    Step(1, 0.1f);
    EXPECT_EQ(ticks.size(), 1u) << "the frame after a pause is not counted";
    Step(2, 0.1f);
    // Four steps give three ticks, since the one after the pause is skipped. The time goes 0.25,
    // 0.15, 0.05, -0.05, and the last tick carries the negative value while TimeRemain() reports
    // 0.
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_LT(ticks.back(), 0.0f) << "the last tick is not clamped";
    EXPECT_EQ(timer.TimeRemain(), 0.0f);
    EXPECT_EQ(timeUps, 1);
    EXPECT_FALSE(timer.IsEnabled());
    EXPECT_EQ(text.GetText(), "0");
}
