/*
 * Drives single bots through their states and checks what a state does to the heading, the hand,
 * the agent, the animation trigger and the state that follows. A test enters a state by making the
 * bot in it, by a command such as UseItem, or by letting a timer run out, and then steps frames of
 * 0.05 s. Random choices are fixed by queueing values with Draw before the bot takes them, so the
 * place of a Draw call matters. Throws are seen through a listener on the held item, which can be
 * attached only after the command has put that item in the hand.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "game/bot/IBotBasketballTarget.h"
#include "tests/game/bot/BotFixture.h"

namespace {

using State = Game::Bot::State;

// A basketball contest standing where the test puts it, its hoop Offset above.
class FakeHoop final : public Engine::Component, public Game::IBotBasketballTarget {
    ENGINE_OBJECT_TYPE(FakeHoop, "Tests.BotFakeHoop", Engine::Component)
public:
    Engine::Vector3 BasketballPosition() const override { return GetTransform().GetPosition(); }
    Engine::Vector3 BasketballCenter() const override { return GetTransform().GetPosition() + Offset; }
    Engine::Vector3 Offset{0.0f, 3.0f, 0.0f};
};

float Yaw(const Game::Bot& bot) {
    const Engine::Vector3 forward = bot.GetTransform().Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Destinations are snapped onto the baked mesh, which lies a cell height or two above the floor.
void ExpectDestination(const Engine::NavMeshAgent& agent, const Engine::Vector3& expected) {
    ExpectNear(agent.GetDestination(), expected, 0.15f);
}

} // namespace

class BotTest : public BotFixture {
protected:
    BotTest() {
        // The use duration of 0.2 s is over before the 0.52 s delay is, so this configuration
        // shows whether a throw can be cut off by its own duration.
        WriteContent("bots/Short.json", R"({"type": "Game.BotConfig", "fields": {"_laughDuration": 1,
            "_useItemDelay": 0.52, "_useItemDuration": 0.2}})");
    }

    FakeHoop& MakeHoop(const Engine::Vector3& position) {
        Engine::SceneObject& object = GetWorld().CreateObject("Hoop");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<FakeHoop>();
    }

    // Records every direction the item now in the bot's hand is used toward.
    void ListenToThrow(Game::Bot& bot) {
        // The listener belongs to one item, so a later throw with a new item needs another call.
        // With an empty hand the assertion leaves only this helper; the calling test goes on.
        Game::Item* item = Hand(bot).CurrentItem();
        ASSERT_NE(item, nullptr);
        item->EventUse().AddListener(Engine::Delegate<Engine::Vector3>::From(
            [this](Engine::Vector3 direction) { _throws.push_back(direction); }, this));
    }

    // Directions in the order of the throws, across the items listened to.
    std::vector<Engine::Vector3> _throws;
};

struct TableCase {
    const char* Name;
    State Start;
    // The state right after damage, equal to Start where damage leads nowhere else.
    State AfterDamage;
    // The state entered when Start is left through ExitCurrentState; Panic and Cutscene lead back
    // to themselves.
    State Successor;
};

class BotTableTest : public BotTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(BotTableTest, DamageAndTheEndOfAStateLeadWhereTheTablesSay) {
    const TableCase& c = GetParam();
    MakeTeacher({0.0f, 0.0f, 5.0f});
    MakeHoop({0.0f, 0.0f, 8.0f});
    // Two bots, because damage may already have moved the first one out of the state whose
    // ordinary end is to be checked. The teacher and the hoop exist so that the throwing states
    // have something to aim at.
    Game::Bot& damaged = MakeBot(c.Start);
    Game::Bot& ended = MakeBot(c.Start, {2.0f, 0.0f, 0.0f});
    ASSERT_EQ(damaged.CurrentState(), c.Start);

    damaged.Character()->EventDamaged.Raise(nullptr);
    EXPECT_EQ(damaged.CurrentState(), c.AfterDamage);
    ended.ExitCurrentState();
    EXPECT_EQ(ended.CurrentState(), c.Successor);
}

INSTANTIATE_TEST_SUITE_P(
    States, BotTableTest,
    ::testing::Values(TableCase{"Idle", State::Idle, State::Hit, State::HoldItem},
                      TableCase{"Laugh", State::Laugh, State::Hit, State::Idle},
                      TableCase{"HoldItem", State::HoldItem, State::Hit, State::Idle},
                      TableCase{"UseItem", State::UseItem, State::UseItem, State::Idle},
                      TableCase{"Panic", State::Panic, State::Stun, State::Panic},
                      TableCase{"Stun", State::Stun, State::Stun, State::Panic},
                      TableCase{"Hit", State::Hit, State::Hit, State::Idle},
                      TableCase{"Cutscene", State::Cutscene, State::Cutscene, State::Cutscene},
                      TableCase{"Basketball", State::Basketball, State::Basketball, State::Idle}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.Name); });

TEST_F(BotTest, APanickingBotIsStunnedForItsDurationAndACommandEndsTheStunForGood) {
    MakeTeacher({0.0f, 0.0f, 5.0f});
    Game::Bot& bot = MakeBot(State::Panic);
    EXPECT_FALSE(Agent(bot).IsStopped());

    bot.Character()->EventDamaged.Raise(nullptr);
    ASSERT_EQ(bot.CurrentState(), State::Stun);
    EXPECT_TRUE(IsStunShown(bot));
    EXPECT_TRUE(Agent(bot).IsStopped()) << "a stunned bot stands";
    // The stun lasts 2 s: it still holds at 1.95 s and is over at 2.05 s.
    StepSeconds(1.95f);
    EXPECT_EQ(bot.CurrentState(), State::Stun);
    StepSeconds(0.1f);
    EXPECT_EQ(bot.CurrentState(), State::Panic);
    EXPECT_FALSE(IsStunShown(bot));
    EXPECT_FALSE(Agent(bot).IsStopped()) << "running again";

    bot.Character()->EventDamaged.Raise(nullptr);
    ASSERT_EQ(bot.CurrentState(), State::Stun);
    bot.UseItem();
    EXPECT_FALSE(IsStunShown(bot)) << "the stun's leave step runs";
    // 80 frames are 4 s, twice the length of the stun, so a stun timer that outlived the command
    // would have time to send the bot back to Panic.
    for (int frame = 0; frame < 80; ++frame) {
        Step(1, Frame);
        ASSERT_NE(bot.CurrentState(), State::Panic) << "frame " << frame;
    }
    EXPECT_EQ(bot.CurrentState(), State::Idle);
}

TEST_F(BotTest, ALaughRestartsWhenToldAgainAndIsRefusedWhileThrowing) {
    MakeTeacher({0.0f, 0.0f, 5.0f});
    MakeHoop({0.0f, 0.0f, 8.0f});
    Game::Bot& bot = MakeBot();
    const std::size_t before = LaughsPlayed();
    bot.Laugh();
    ASSERT_EQ(bot.CurrentState(), State::Laugh);
    EXPECT_EQ(LastTrigger(bot), Game::CharacterAnimator::s_laugh);
    Step(1, Frame);
    EXPECT_EQ(LaughsPlayed(), before + 1);
    StepSeconds(0.5f);
    bot.Laugh();
    Step(1, Frame);
    EXPECT_EQ(LaughsPlayed(), before + 2) << "the sound again";
    // At the next check 1.35 s have passed since the first laugh but only 0.8 s since the second.
    // A timer still counting from the first would have run out, since the restarted laugh is over
    // within 1.1 s.
    StepSeconds(0.75f);
    EXPECT_EQ(bot.CurrentState(), State::Laugh) << "the timer started again";
    StepSeconds(0.3f);
    EXPECT_EQ(bot.CurrentState(), State::Idle);

    // The state is read back after each command and compared with itself, so the loop checks that
    // Laugh changes nothing, not which state the command led to.
    for (auto command : {&Game::Bot::UseItem, &Game::Bot::Basketball}) {
        (bot.*command)();
        const State throwing = bot.CurrentState();
        bot.Laugh();
        EXPECT_EQ(bot.CurrentState(), throwing);
    }
}

TEST_F(BotTest, IdleFacesItsStartHeadingThenHoldsAnItemTowardTheTeacherAndPutsItAway) {
    Game::Boss& teacher = MakeTeacher({3.0f, 0.0f, 4.0f});
    Draw({0.0f, 0.0f}); // Idle for 7 s, the second idle animation
    Game::Bot& bot = MakeBot();
    EXPECT_EQ(LastTrigger(bot), Game::CharacterAnimator::s_idle02);
    // Turned 90 degrees away, the bot needs 0.9 s to come back, which fits in the 1 s stepped.
    bot.GetTransform().SetRotation(Engine::Quat::AngleAxis(-90.0f, Engine::Vec::Up));
    StepSeconds(1.0f);
    EXPECT_NEAR(Yaw(bot), 0.0f, 0.1f) << "back to the start heading at 100 degrees per second";

    StepSeconds(5.9f);
    ASSERT_EQ(bot.CurrentState(), State::Idle);
    // Queued at 6.9 s, while the bot is still idle, because these values are taken on entering
    // HoldItem at about 7 s.
    Draw({1.0f, 1.0f}); // hold for 5 s, aim 20 degrees to the right of the teacher
    StepSeconds(0.2f);
    ASSERT_EQ(bot.CurrentState(), State::HoldItem);
    EXPECT_NE(Hand(bot).CurrentItem(), nullptr);
    EXPECT_EQ(LastTrigger(bot), Game::CharacterAnimator::s_itemHold);
    StepSeconds(1.5f);
    const Engine::Vector3 toTeacher = teacher.GetTransform().GetPosition() - bot.GetTransform().GetPosition();
    const float teacherYaw = glm::degrees(std::atan2(toTeacher.x, toTeacher.z));
    // Seen from the bot, the teacher at (3, 0, 4) lies at about 36.9 degrees, so the aim is about
    // 56.9 degrees. Turning there from 0 takes about 0.6 s of the 1.5 s stepped.
    EXPECT_NEAR(Yaw(bot), teacherYaw + 20.0f, 0.1f);

    // This brings the total to 12 s: 7 s of Idle and the 5 s hold.
    StepSeconds(3.4f);
    EXPECT_EQ(bot.CurrentState(), State::Idle);
    EXPECT_EQ(Hand(bot).CurrentItem(), nullptr) << "put away on leaving";
}

TEST_F(BotTest, WithoutATeacherHoldItemAimsAlongTheStartHeadingAndUseItemGivesUp) {
    Game::Bot& holder = MakeBot(State::HoldItem, {}, nullptr, false);
    // The heading at the first step becomes the start heading, so this rotation has to come before
    // it. The opposite rotation afterwards leaves 180 degrees to turn, 1.8 s at 100 degrees per
    // second, just inside the 1.9 s stepped.
    holder.GetTransform().SetRotation(Engine::Quat::AngleAxis(90.0f, Engine::Vec::Up));
    Step(1, 0.0f);
    holder.GetTransform().SetRotation(Engine::Quat::AngleAxis(-90.0f, Engine::Vec::Up));
    StepSeconds(1.9f);
    EXPECT_EQ(holder.CurrentState(), State::HoldItem);
    EXPECT_NEAR(Yaw(holder), 90.0f, 0.1f);

    Game::Bot& thrower = MakeBot();
    // With nobody to aim at, the throw is given up within one frame, and the item must not stay in
    // the hand.
    thrower.UseItem();
    Step(1, Frame);
    EXPECT_EQ(thrower.CurrentState(), State::Idle);
    EXPECT_EQ(Hand(thrower).CurrentItem(), nullptr);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u) << "nothing failed";
}

struct ThrowCase {
    const char* Name;
    const char* Config;
    int FramesToEnd; // counted from the command
};

class BotThrowTest : public BotTest, public ::testing::WithParamInterface<ThrowCase> {};

// Delay 0.52 s: the sub-state changes at frame 11 (0.55 s) and the throw happens at frame 12, the
// hand having finished its 0.3 s raise long before.
TEST_P(BotThrowTest, ThrowsTenDegreesBelowTheTeacherOnceTheDelayHasPassed) {
    const ThrowCase& c = GetParam();
    Game::Boss& teacher = MakeTeacher({1.0f, 0.0f, 6.0f});
    Game::Bot& bot =
        MakeBot(State::Idle, {}, nullptr, true, Engine::Resources::Load<Game::BotConfig>(c.Config));
    bot.UseItem();
    ListenToThrow(bot);
    EXPECT_EQ(LastTrigger(bot), Game::CharacterAnimator::s_itemHold);
    Step(11, Frame);
    EXPECT_TRUE(_throws.empty());
    Step(1, Frame);
    ASSERT_EQ(_throws.size(), 1u);
    const Engine::Vector3 toTeacher = teacher.GetTransform().GetPosition() - bot.GetTransform().GetPosition();
    const float tilt = glm::radians(10.0f);
    // The direction is tilted about the world x axis, so its x part is unchanged: (1, 0, 6)
    // becomes about (1, -1.04, 5.91).
    ExpectNear(_throws[0], {toTeacher.x, -toTeacher.z * std::sin(tilt), toTeacher.z * std::cos(tilt)});
    EXPECT_EQ(LastTrigger(bot), Game::CharacterAnimator::s_itemUse);
    // Twelve frames have run so far. With a total of 31 this steps 18 more, to frame 30; with 13
    // it steps none. The bot is thus checked one frame before the end and then at the end. In the
    // short case 0.2 s would be over at frame 4, but the state lasts until the throw at frame 12
    // has happened.
    Step(c.FramesToEnd - 13, Frame);
    EXPECT_EQ(bot.CurrentState(), State::UseItem);
    Step(1, Frame);
    EXPECT_EQ(bot.CurrentState(), State::Idle);
}

INSTANTIATE_TEST_SUITE_P(Durations, BotThrowTest,
                         ::testing::Values(ThrowCase{"CountedFromEntry", "bots/Config", 31},
                                           ThrowCase{"ShorterThanTheThrow", "bots/Short", 13}),
                         [](const ::testing::TestParamInfo<ThrowCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(BotTest, AThrowRightAfterAnotherWaitsForTheHandInsteadOfStickingForever) {
    MakeTeacher({0.0f, 0.0f, 6.0f});
    Game::Bot& bot = MakeBot();
    bot.UseItem();
    ListenToThrow(bot);
    Step(12, Frame);
    ASSERT_EQ(_throws.size(), 1u);
    bot.UseItem();
    EXPECT_EQ(Hand(bot).CurrentItem(), nullptr) << "the hand refuses during the ball's 1 s use window";
    // The bot stays in its state empty-handed until the hand accepts a new item. The loop gives it
    // up to 60 frames, 3 s, and stops as soon as the item is there, before it can be thrown, so
    // that the second listener is attached in time.
    for (int frame = 0; frame < 60 && Hand(bot).CurrentItem() == nullptr; ++frame) {
        Step(1, Frame);
    }
    ListenToThrow(bot);
    StepSeconds(1.0f);
    EXPECT_EQ(_throws.size(), 2u);
    StepSeconds(1.0f);
    EXPECT_EQ(bot.CurrentState(), State::Idle);
}

TEST_F(BotTest, ABasketballIsThrownAtTheHoopWithATiltDrawnAtTheThrow) {
    FakeHoop& hoop = MakeHoop({0.0f, 0.0f, 8.0f});
    Game::Bot& bot = MakeBot();
    bot.Basketball();
    ListenToThrow(bot);
    // Queued after the command, so a tilt taken on entering the state would miss this value.
    Draw({0.5f}); // 30 degrees
    StepSeconds(1.0f);
    ASSERT_EQ(_throws.size(), 1u);
    const float tilt = glm::radians(30.0f);
    // The hoop's centre is 3 up and 8 ahead; tilting (0, 3, 8) down by 30 degrees gives about (0,
    // -1.40, 8.43).
    ExpectNear(_throws[0], {0.0f, 3.0f * std::cos(tilt) - 8.0f * std::sin(tilt),
                            3.0f * std::sin(tilt) + 8.0f * std::cos(tilt)});

    GetWorld().DestroyImmediate(hoop.GetSceneObject());
    bot.Basketball();
    Step(1, Frame);
    EXPECT_EQ(bot.CurrentState(), State::Idle) << "no contest to throw at";
    EXPECT_EQ(Hand(bot).CurrentItem(), nullptr);
}

TEST_F(BotTest, APanickingBotRunsToRandomPointsOfTheMapAndKeepsRunningWhenItStopsPanicking) {
    // A point takes three draws, one for each axis. 0 and 1 give the ends of the range, -4 to 4 in
    // x and -2 to 4 in z, and 0.5 gives height 0.
    Draw({0.0f, 0.5f, 1.0f}); // (-4, 0, 4)
    Game::Bot& bot = MakeBot(State::Panic, {0.0f, 0.0f, 1.0f});
    EXPECT_EQ(LastTrigger(bot), Game::CharacterAnimator::s_run);
    ExpectDestination(Agent(bot), {-4.0f, 0.0f, 4.0f});
    StepSeconds(1.4f);
    ExpectDestination(Agent(bot), {-4.0f, 0.0f, 4.0f});
    // Queued before the next point is picked, which happens between 1.4 s and 1.55 s.
    Draw({1.0f, 0.5f, 0.0f}); // (4, 0, -2)
    StepSeconds(0.15f);
    ExpectDestination(Agent(bot), {4.0f, 0.0f, -2.0f});

    // Leaving Panic neither stops the agent nor clears its destination, so the bot goes on running
    // to the last point while it laughs.
    bot.Laugh();
    EXPECT_FALSE(Agent(bot).IsStopped());
    ExpectDestination(Agent(bot), {4.0f, 0.0f, -2.0f});
}

TEST_F(BotTest, TheTeachersCutsceneHoldsTheBotAndHandsItBackToIdle) {
    // The two times of 100 s far outlast the 1.1 s stepped, so the teacher is moved on by the
    // test's own ExitCurrentState calls and not by a timer.
    WriteContent("boss/Cutscene.json", R"({"type": "Game.BossConfig", "fields": {"_invulnerableDuration": 0,
        "_teachDuration": 100, "_attackCutsceneDelayBetween": 0, "_attackCutsceneDelay": 100}})");
    Game::Boss& teacher = MakeTeacher({0.0f, 0.0f, 5.0f});
    teacher.SetConfig(Engine::Resources::Load<Game::BossConfig>("boss/Cutscene"));
    Game::Bot& bot = MakeBot();
    teacher.AttackCharacter(*bot.Character());
    teacher.ExitCurrentState();
    StepSeconds(0.1f);
    // The cutscene is expected from this second attack on the same character, after the first was
    // ended by hand and 0.1 s has gone by.
    teacher.AttackCharacter(*bot.Character());
    ASSERT_EQ(teacher.CurrentState(), Game::Boss::State::AttackCutscene);
    EXPECT_EQ(bot.CurrentState(), State::Cutscene);
    EXPECT_EQ(LastTrigger(bot), Game::CharacterAnimator::s_scared);
    StepSeconds(1.0f);
    EXPECT_EQ(bot.CurrentState(), State::Cutscene) << "the bot does nothing by itself";
    // Ending the teacher's state releases the bot within the same call; no frame is stepped before
    // the check.
    teacher.ExitCurrentState();
    EXPECT_EQ(bot.CurrentState(), State::Idle);
}
