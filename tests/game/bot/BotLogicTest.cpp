/*
 * Runs the bot directors in a simulated world and checks when they order a throw, which bots they
 * pass over, and how teacher and boss events reach the bots. A test sets up any teacher before
 * MakeDirector puts a director and its bots under one object and begins them together; stepped
 * time and posted events drive the rest. The bots are then read through _bots, in the order they
 * were listed. Several checks come in pairs, just before and just after a timer should run out, so
 * a changed interval fails on one side or the other.
 */
#include "game/bot/BotLogic.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/StaticBus.h"
#include "game/bot/BotLogicBasketball.h"
#include "game/bot/BotLogicPhase01.h"
#include "game/bot/BotLogicPhase02.h"
#include "game/bot/IBotBasketballTarget.h"
#include "game/common/DamageInfoItem.h"
#include "game/common/EventBossCutsceneEnd.h"
#include "game/common/EventBossCutsceneStart.h"
#include "game/common/EventBossHit.h"
#include "game/common/EventBossRageTransformEnd.h"
#include "game/common/EventBossRageTransformStart.h"
#include "tests/game/bot/BotFixture.h"

namespace {

using State = Game::Bot::State;
using BossState = Game::Boss::State;

// Gives bots told to play basketball something to aim at; with no target in the world they drop
// back to Idle. Position and centre are the same point, as no test here looks at the direction of
// a throw.
class FakeHoop final : public Engine::Component, public Game::IBotBasketballTarget {
    ENGINE_OBJECT_TYPE(FakeHoop, "Tests.BotLogicFakeHoop", Engine::Component)
public:
    Engine::Vector3 BasketballPosition() const override { return GetTransform().GetPosition(); }
    Engine::Vector3 BasketballCenter() const override { return GetTransform().GetPosition(); }
};

} // namespace

class BotLogicTest : public BotFixture {
protected:
    BotLogicTest() {
        // A throw that never comes: the bot stays in UseItem or Basketball for the whole test.
        WriteContent("bots/Slow.json", R"({"type": "Game.BotConfig", "fields": {"_useItemDelay": 1000,
            "_useItemDuration": 1000}})");
        GetWorld().CreateObject("Hoop").AddComponent<FakeHoop>();
    }

    Game::BotConfig* Slow() { return Engine::Resources::Load<Game::BotConfig>("bots/Slow"); }

    // A director object with Director and bots under it, begun together.
    template <class Director>
    Director& MakeDirector(const std::vector<std::pair<State, bool>>& bots) {
        Engine::SceneObject& object = GetWorld().CreateObject("Bots");
        Director& director = object.AddComponent<Director>();
        float x = 0.0f;
        for (const auto& [state, slow] : bots) {
            MakeBot(state, {x, 0.0f, 0.0f}, &object.GetTransform(), false, slow ? Slow() : nullptr);
            x += 1.0f;
        }
        // A step of zero seconds begins the new components without advancing a timer, so the
        // seconds a test steps afterwards count from zero.
        Step(1, 0.0f);
        return director;
    }
};

TEST(BotLogicPhase01Test, TheTimerIsHeldWhileTheTeacherReactsOrAttacks) {
    const std::vector<BossState> held{BossState::Hit, BossState::Attack, BossState::Stun, BossState::Slipping,
                                      BossState::AttackCutscene};
    // The states are tried by number from 0 to 12, so those outside the list are shown not to hold
    // the timer instead of being left untested.
    for (int value = 0; value <= 12; ++value) {
        const auto state = static_cast<BossState>(value);
        const bool expected = std::find(held.begin(), held.end(), state) != held.end();
        EXPECT_EQ(Game::BotLogicPhase01::IsTimerHeldBy(state), expected) << Engine::EnumToString(state);
    }
}

TEST_F(BotLogicTest, EveryIntervalOneBotNotPlayingBasketballIsToldToThrow) {
    MakeTeacher({0.0f, 0.0f, 5.0f});
    auto& director = MakeDirector<Game::BotLogicPhase01>({{State::Cutscene, true}, {State::Cutscene, false}});
    ASSERT_EQ(director.Bots().size(), 2u);
    EXPECT_EQ(Game::BotLogic::Instance(), &director);
    // Bot 0 is busy throwing when the timer runs out, so the order has to go to bot 1 although it
    // comes later in the list.
    _bots[0]->Basketball();
    // At 8.9 s the 9 s interval is not over; 0.15 s more makes 9.05 s, which gives one order and a
    // timer that has started again, hence a time below 0.1 s.
    StepSeconds(8.9f);
    EXPECT_EQ(_bots[1]->CurrentState(), State::Cutscene);
    StepSeconds(0.15f);
    EXPECT_EQ(_bots[1]->CurrentState(), State::UseItem) << "the map's interval is 9 s";
    EXPECT_EQ(_bots[0]->CurrentState(), State::Basketball);
    EXPECT_LT(director.Time(), 0.1f);
}

TEST_F(BotLogicTest, WithNoEligibleBotTheDirectorWaitsAndOrdersTheFirstOneThatIs) {
    MakeTeacher({0.0f, 0.0f, 5.0f});
    auto& director = MakeDirector<Game::BotLogicPhase01>({{State::Cutscene, true}});
    _bots[0]->Basketball();
    // The interval passes while the only bot is busy, and the overdue order stays pending. It is
    // not put off by another 9 s: once the bot is back in Cutscene, a single frame is enough.
    StepSeconds(10.0f);
    EXPECT_EQ(_bots[0]->CurrentState(), State::Basketball);
    EXPECT_GE(director.Time(), 9.0f) << "the timer is kept";
    _bots[0]->Cutscene();
    Step(1, Frame);
    EXPECT_EQ(_bots[0]->CurrentState(), State::UseItem);

    auto& empty = *GetWorld()
                       .CreateObject("Empty")
                       .AddComponent<Game::BotLogicBasketball>()
                       .GetSceneObject()
                       .GetComponent<Game::BotLogicBasketball>();
    Step(1, 0.0f);
    EXPECT_TRUE(empty.Bots().empty());
    StepSeconds(20.0f);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u) << "no bots is no failure";
}

TEST_F(BotLogicTest, AnEmptyMapCatalogueFallsBackToFifteenSecondsInsteadOfFailingEveryFrame) {
    // Replaces the catalogue before the director begins, so that it meets an empty list when it
    // needs an interval. The checks at 14.9 s and 15.05 s then enclose the 15 s fallback.
    WriteContent("ConfigAssetSingleton/Game.MapSos.json",
                 R"({"type": "Game.MapSos", "fields": {"_configs": []}})");
    MakeTeacher({0.0f, 0.0f, 5.0f});
    MakeDirector<Game::BotLogicPhase01>({{State::Cutscene, false}});
    StepSeconds(14.9f);
    EXPECT_EQ(_bots[0]->CurrentState(), State::Cutscene);
    StepSeconds(0.15f);
    EXPECT_EQ(_bots[0]->CurrentState(), State::UseItem);
}

TEST_F(BotLogicTest, TheTimerStandsStillWhileTheTeacherReactsAndDuringCutscenesAndResumes) {
    Game::Boss& teacher = MakeTeacher({0.0f, 0.0f, 5.0f});
    auto& director = MakeDirector<Game::BotLogicPhase01>({{State::Cutscene, false}});
    // In the steps up to the teacher's destruction 9 s pass but the timer reaches only 5: 3 s
    // running, 2 s held by the hit, 1 s running, 2 s of cutscene, 1 s running. It stays below the
    // 9 s interval, so no order resets it midway.
    StepSeconds(3.0f);
    EXPECT_NEAR(director.Time(), 3.0f, 1e-3f);

    Game::DamageInfoItem hit;
    teacher.TakeDamage(&hit);
    ASSERT_EQ(teacher.CurrentState(), BossState::Hit);
    StepSeconds(2.0f);
    EXPECT_NEAR(director.Time(), 3.0f, 1e-3f) << "held by the teacher's reaction";
    teacher.ExitCurrentState();
    StepSeconds(1.0f);
    EXPECT_NEAR(director.Time(), 4.0f, 1e-3f);

    // The cutscene stops the timer in another way than the hit does: the director itself is
    // disabled, and the end event has to enable it again before the count can go on.
    VxFramework::StaticBus<Game::EventBossCutsceneStart>::Post(nullptr);
    EXPECT_FALSE(director.IsEnabled());
    StepSeconds(2.0f);
    EXPECT_NEAR(director.Time(), 4.0f, 1e-3f) << "held by the cutscene";
    VxFramework::StaticBus<Game::EventBossCutsceneEnd>::Post(nullptr);
    StepSeconds(1.0f);
    EXPECT_NEAR(director.Time(), 5.0f, 1e-3f);

    GetWorld().DestroyImmediate(teacher.GetSceneObject());
    StepSeconds(1.0f);
    EXPECT_NEAR(director.Time(), 5.0f, 1e-3f) << "no teacher, no timer";
}

TEST_F(BotLogicTest, ATeacherHitMakesEveryBotLaughExceptTheThrowingOnes) {
    MakeTeacher({0.0f, 0.0f, 5.0f});
    MakeDirector<Game::BotLogicPhase01>(
        {{State::Idle, false}, {State::Panic, false}, {State::UseItem, true}, {State::Basketball, true}});
    // No frame is stepped after the post, so the laugh has to start within the event call itself.
    VxFramework::StaticBus<Game::EventBossHit>::Post(Game::EventBossHit(nullptr));
    EXPECT_EQ(_bots[0]->CurrentState(), State::Laugh);
    EXPECT_EQ(_bots[1]->CurrentState(), State::Laugh);
    EXPECT_EQ(_bots[2]->CurrentState(), State::UseItem);
    EXPECT_EQ(_bots[3]->CurrentState(), State::Basketball);
}

TEST_F(BotLogicTest, ThePhaseTwoDirectorHidesItsBotsWhileTheRageBossTransforms) {
    auto& director = MakeDirector<Game::BotLogicPhase02>({{State::Panic, false}});
    // Hiding shows in two places: the bot is inactive in the hierarchy and its agent is off the
    // navigation mesh. Both events act at once, with no step between them, and afterwards the bot
    // is in Panic, the state it was made with.
    VxFramework::StaticBus<Game::EventBossRageTransformStart>::Post(nullptr);
    EXPECT_FALSE(_bots[0]->GetSceneObject().IsActiveInHierarchy());
    EXPECT_FALSE(Agent(*_bots[0]).IsOnNavMesh());
    VxFramework::StaticBus<Game::EventBossRageTransformEnd>::Post(nullptr);
    EXPECT_TRUE(director.GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(_bots[0]->CurrentState(), State::Panic);
}

TEST_F(BotLogicTest, TheBasketballPeriodIsDrawnOnceAndNeverPicksAThrowingBot) {
    MakeTeacher({0.0f, 0.0f, 5.0f});
    // Queued before the director begins, because the period is taken then and kept.
    Draw({0.46f}); // 7.3 s
    auto& director =
        MakeDirector<Game::BotLogicBasketball>({{State::UseItem, true}, {State::Cutscene, false}});
    EXPECT_NEAR(director.Interval(), 7.3f, 1e-4f);
    // With a period of 7.3 s the orders fall due at 7.3 s and 14.6 s. The checks are at 7.25,
    // 7.35, 14.45 and 14.65 s, so each order is caught within a short span.
    StepSeconds(7.25f);
    EXPECT_EQ(_bots[1]->CurrentState(), State::Cutscene);
    StepSeconds(0.1f);
    EXPECT_EQ(_bots[1]->CurrentState(), State::Basketball);
    StepSeconds(7.1f);
    EXPECT_EQ(_bots[1]->CurrentState(), State::Idle) << "the throw is over";
    StepSeconds(0.2f);
    EXPECT_EQ(_bots[1]->CurrentState(), State::Basketball) << "the same period again";
    EXPECT_EQ(_bots[0]->CurrentState(), State::UseItem);
}
