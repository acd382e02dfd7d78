/*
 * Drives each teacher state through its timings and checks what it asked of movement, eyes, sound,
 * animation and cameras. A typical test shortens durations with Configure, makes the teacher,
 * enters a state by a direct call or a hit, then steps time up to a boundary and just across it.
 * Movement does not progress by itself: the test grants arrival, distance and facing, so that it
 * can show which phase the clock runs in. The reactions to hits share one table-driven test, while
 * attacks, the cutscene and the animation front have their own.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/boss/BossStateAttackCutscene.h"
#include "game/boss/BossStateSuspect.h"
#include "tests/game/boss/BossStateFixture.h"

using namespace Game;
using State = Boss::State;

namespace {

class BossStateTest : public BossStateFixture {};

TEST_F(BossStateTest, TeachingTimeStartsOnlyOnceTheTeacherFacesTheTeachPoint) {
    MakeStateBoss();
    // Entering Teach has already sent the teacher walking by the time MakeStateBoss returns, so no
    // step is needed before these checks.
    ASSERT_FALSE(_movement->Destinations.empty());
    EXPECT_EQ(_movement->Destinations.front(), _teachPoint->GetPosition());
    EXPECT_TRUE(IsTriggerSet("Move"));
    EXPECT_EQ(_sfx->Played, std::vector<std::string>{"Grumble"});

    // 3 s is longer than the 2 s teaching time, so a clock that ran while walking would already
    // have left Teach. The same span is used again below for turning.
    StepSeconds(3.0f);
    EXPECT_EQ(Current(), State::Teach) << "walking does not count";
    EXPECT_TRUE(_movement->Turns.empty()) << "no turning before arrival";
    _movement->Reached = true;
    StepSeconds(3.0f);
    EXPECT_EQ(Current(), State::Teach) << "turning does not count";
    ASSERT_FALSE(_movement->Turns.empty());
    // The tolerance is needed because Forward is worked out from the marker's rotation and carries
    // rounding error.
    EXPECT_NEAR(glm::distance(_movement->Turns.back(), _teachPoint->Forward()), 0.0f, 1e-5f);

    _movement->Facing = true;
    // One step is enough for the teacher to notice that it faces the point and to start teaching.
    // The 2 s run from the end of this step: 1.75 s is still short, and the next 0.25 s completes
    // them.
    StepSeconds(0.25f);
    EXPECT_TRUE(IsTriggerSet("Teach"));
    EXPECT_FALSE(IsTriggerSet("Move")) << "the previous trigger is reset";
    EXPECT_EQ(_sfx->Played.back(), "Teach");
    StepSeconds(1.75f);
    EXPECT_EQ(Current(), State::Teach);
    StepSeconds(0.25f);
    EXPECT_EQ(Current(), State::LookBackward) << "TeachDuration (2 s) after facing";
    // Searches the whole list because the stop is no longer the last entry: LookBackward plays its
    // own sound on entry.
    EXPECT_NE(std::find(_sfx->Played.begin(), _sfx->Played.end(), "StopTeach"), _sfx->Played.end());
}

TEST_F(BossStateTest, SuspectCountsOnlyWhileFacingAndEndsWithoutAFinalRepick) {
    // The duration is exactly two intervals, which makes the end and the second repick fall due in
    // the same step.
    Configure({{"_suspectDuration", 1.0f}, {"_suspectChangeTargetInterval", 0.5f}});
    MakeStateBoss();
    _boss->StartSuspect();
    Character* first = _boss->StateSuspect()->Target();
    ASSERT_NE(first, nullptr) << "without a given target one is picked";
    EXPECT_EQ(_eyes->Targets.back(), &first->TransformCached());
    EXPECT_TRUE(IsTriggerSet("Idle"));
    EXPECT_EQ(_sfx->Played.back(), "Suspect");

    StepSeconds(2.0f);
    EXPECT_EQ(Current(), State::Suspect) << "nothing counts while turning";
    EXPECT_EQ(_boss->StateSuspect()->Target(), first);

    _movement->Facing = true;
    // Here the first facing step already counts, unlike in Teach: two steps of 0.25 s complete the
    // 0.5 s interval and bring the repick.
    StepSeconds(0.5f);
    Character* second = _boss->StateSuspect()->Target();
    EXPECT_NE(second, first) << "a repick always changes the target";
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(_eyes->Targets.back(), &second->TransformCached());
    // Snapshot for the check after the end. Exactly one more entry, the null, is allowed; a last
    // repick would have added another.
    const std::size_t looks = _eyes->Targets.size();

    // At 1 s both the end and the next repick are due: only the end happens.
    StepSeconds(0.5f);
    EXPECT_NE(Current(), State::Suspect);
    EXPECT_EQ(_eyes->Targets.size(), looks + 1);
    EXPECT_EQ(_eyes->Targets.back(), nullptr) << "the eyes are freed";
    EXPECT_EQ(_boss->StateSuspect()->Target(), nullptr) << "the target ends with the state";
}

TEST_F(BossStateTest, ASuspectWithNoOtherCharacterKeepsItsTarget) {
    Configure({{"_suspectChangeTargetInterval", 0.25f}});
    // Reduces the choice to one character before the teacher is made, so that a repick has no
    // different target to offer.
    CharacterManager::Instance()->SetCharacters({_player});
    MakeStateBoss();
    _movement->Facing = true;
    _boss->StartSuspect();
    // Four steps with an interval of 0.25 s make a repick due four times, and each must leave the
    // target neither null nor changed.
    StepSeconds(1.0f);
    EXPECT_EQ(Current(), State::Suspect);
    EXPECT_EQ(_boss->StateSuspect()->Target(), _player);
}

TEST_F(BossStateTest, LookingBackwardTurnsTheConeByItsDelaysEvenWhenTheStartDelayIsTheLonger) {
    // The cone's own start delay of 1 s would fall after the end animation, which begins at 0.5 s.
    // The test checks that the cone is still turned back, at the start of the end phase.
    Configure({{"_lookBackwardFovStartDelay", 1.0f},
               {"_lookBackwardEndDelay", 0.5f},
               {"_lookBackwardFovEndDelay", 0.5f},
               {"_lookBackwardEndDuration", 0.75f}});
    MakeStateBoss();
    _boss->StartLookBackward();
    EXPECT_TRUE(IsTriggerSet("Look_Backward_Start"));
    EXPECT_EQ(_sfx->Played.back(), "LookBackward");
    std::vector<float> offsets;
    // Five steps make 1.25 s, the end delay of 0.5 s plus the end duration of 0.75 s. The offset
    // is read after each step, so the fifth entry shows the cone once the state is over. If the
    // state ended sooner, the list would be shorter and the comparison would fail.
    for (int frame = 0; frame < 5 && Current() == State::LookBackward; ++frame) {
        StepSeconds(0.25f);
        offsets.push_back(_fieldOfView->Offset);
    }
    // 0.25: forward; 0.5: the end animation starts, cone behind; 0.25 and 0.5 after: forward again
    // from the end's delay; 0.75 after: the state is over (cone forward).
    EXPECT_EQ(offsets, (std::vector<float>{0.0f, 180.0f, 180.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Current(), State::Teach);
}

// One row of the table: the hit that causes a reaction, the configuration it needs, and how long
// the reaction should last in total. The trigger and sound are those expected on entry.
struct ReactionTiming {
    const char* name;
    DamageType type;
    std::map<std::string, float, std::less<>> timings;
    float duration;
    State state;
    // Null means that the reaction plays nothing of its own, and the test then expects StopTeach
    // as the last sound.
    const char* sound;
    const char* trigger;
};

class BossReactionTimingTest : public BossStateFixture,
                               public ::testing::WithParamInterface<ReactionTiming> {};

TEST_P(BossReactionTimingTest, EachReactionStandsForItsDurationThenEnds) {
    const ReactionTiming& c = GetParam();
    Configure(c.timings);
    MakeStateBoss();
    // The last three arguments are the anger, the coins and the stun duration of the hit. Only the
    // Stun row is governed by the 1.25 s; the other rows take their time from the configuration.
    Item& item = MakeItem(*_bot, c.type, 1, 0, 1.25f);
    Hit(item);
    ASSERT_EQ(Current(), c.state);
    // Leaving Teach stops its sound; the reaction's own sound, if any, follows.
    EXPECT_EQ(_sfx->Played.back(), c.sound != nullptr ? c.sound : "StopTeach");
    EXPECT_TRUE(IsTriggerSet(c.trigger));
    // Panic is left out because it runs about instead of standing still.
    if (c.state != State::Panic) {
        EXPECT_GT(_movement->Stops, 0) << "the teacher stands still";
    }
    // Stops one step short of the end. For the Slipping row that is 1 s of 1.25 s, and the
    // following step must end the state.
    StepSeconds(c.duration - 0.25f);
    EXPECT_EQ(Current(), c.state);
    StepSeconds(0.25f);
    // Only the departure is checked, since where a reaction leads depends on its aftermath, which
    // is not scripted here.
    EXPECT_NE(Current(), c.state);
}

// A row's duration has to agree with its timings by hand: Slipping lasts its stand delay plus its
// end duration, 0.5 + 0.75 = 1.25 s. In the Panic row the 0.5 s interval passes several times
// without prolonging the 1.5 s. The lambda turns each row's name into the test's suffix, so names
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Reactions, BossReactionTimingTest,
    ::testing::Values(
        ReactionTiming{"Hit", DamageType::Normal, {{"_hitDuration", 0.75f}}, 0.75f, State::Hit, "Hit", "Hit"},
        ReactionTiming{"Panic",
                       DamageType::Panic,
                       {{"_panicDuration", 1.5f}, {"_panicChangeDestinationInterval", 0.5f}},
                       1.5f,
                       State::Panic,
                       "Panic",
                       "Panic"},
        ReactionTiming{"Slipping",
                       DamageType::Slipping,
                       {{"_slippingStandDelay", 0.5f}, {"_slippingEndDuration", 0.75f}},
                       1.25f,
                       State::Slipping,
                       "Slip",
                       "Slipping"},
        // The hit's own stun duration (1.25 s) rules, whatever the other timings.
        ReactionTiming{
            "Stun", DamageType::Stun, {{"_hitDuration", 9.0f}}, 1.25f, State::Stun, "Stun", "Stun"},
        ReactionTiming{"Startle",
                       DamageType::Startle,
                       {{"_startleDuration", 0.5f}},
                       0.5f,
                       State::Startle,
                       "Startle",
                       "Startle"},
        ReactionTiming{
            "Dance", DamageType::Dance, {{"_danceDuration", 1.0f}}, 1.0f, State::Dance, nullptr, "Dance"}),
    [](const ::testing::TestParamInfo<ReactionTiming>& info) { return std::string(info.param.name); });

TEST_F(BossStateTest, SlippingStandsUpAfterItsDelayAndStunShowsItsEffectForItsWhile) {
    // The long end duration keeps the teacher in the state well past the stand-up trigger at 0.5
    // s.
    Configure({{"_slippingStandDelay", 0.5f}, {"_slippingEndDuration", 10.0f}});
    MakeStateBoss();
    Hit(MakeItem(*_bot, DamageType::Slipping));
    StepSeconds(0.25f);
    EXPECT_FALSE(IsTriggerSet("Slipping_Stand"));
    StepSeconds(0.25f);
    EXPECT_TRUE(IsTriggerSet("Slipping_Stand"));
    // A hit during a reaction is refused, so the teacher has to return to a calm state before the
    // stun can land.
    BackToTeach();

    Hit(MakeItem(*_bot, DamageType::Stun, 1, 0, 0.5f));
    EXPECT_EQ(_vfx->Stunned, std::vector<bool>{true});
    StepSeconds(0.5f);
    // The outer parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(_vfx->Stunned, (std::vector<bool>{true, false}));
}

TEST_F(BossStateTest, PanicRunsToANewPointWheneverItArrivesOrTheIntervalPasses) {
    // The duration of 10 s is far more than the 1.5 s stepped here, so the end of the panic cannot
    // disturb the count.
    Configure({{"_panicDuration", 10.0f}, {"_panicChangeDestinationInterval", 1.0f}});
    MakeStateBoss();
    // Teach has already recorded its own walk, so new points are counted from this number and not
    // from zero.
    const std::size_t before = _movement->Destinations.size();
    Hit(MakeItem(*_bot, DamageType::Panic));
    EXPECT_EQ(_movement->Destinations.size(), before + 1);
    StepSeconds(0.75f);
    EXPECT_EQ(_movement->Destinations.size(), before + 1) << "walking on within the interval";
    StepSeconds(0.25f);
    EXPECT_EQ(_movement->Destinations.size(), before + 2) << "the interval passed";
    _movement->Reached = true;
    // Arrival stays granted, so each of the two steps picks another point, taking the count from 2
    // to 4 although the 1 s interval has not passed again.
    StepSeconds(0.5f);
    EXPECT_EQ(_movement->Destinations.size(), before + 4) << "a new point on every arrival";
}

TEST_F(BossStateTest, AnAttackOnThePlayerStrikesOnceAtItsFractionAfterTheLock) {
    // The attack time is a fraction of the duration: 0.5 of 1 s puts the blow 0.5 s after the
    // lock. The distance of 1 is the reach that the scripted 5 and 0.5 lie on either side of.
    Configure({{"_attackDistance", 1.0f}, {"_attackDuration", 1.0f}, {"_attackTime", 0.5f}});
    MakeStateBoss();
    int blows = 0;
    // A teacher's blow carries no damage record, so the handler expects null and must not look
    // inside it.
    _player->EventDamaged.Add(Engine::Delegate<const DamageInfo*>::From([&](const DamageInfo* info) {
        EXPECT_EQ(info, nullptr);
        ++blows;
    }));
    _player->TransformCached().SetPosition({0.0f, 0.0f, 5.0f});
    _movement->Distance = 5.0f;
    _boss->AttackCharacter(*_player);
    EXPECT_EQ(_eyes->Targets.back(), &_player->TransformCached());
    const std::size_t chases = _movement->Destinations.size();
    // Moved after the chase count is taken: the two steps that follow must each ask for a new
    // destination, and the last one must be this position.
    _player->TransformCached().SetPosition({1.0f, 0.0f, 4.0f});
    StepSeconds(0.5f);
    EXPECT_EQ(_movement->Destinations.size(), chases + 2) << "the chase follows the target";
    EXPECT_EQ(_movement->Destinations.back(), Engine::Vector3(1.0f, 0.0f, 4.0f));

    // Brings the target within reach while Facing is still false, so the teacher stands and turns
    // without beginning its strike.
    _movement->Distance = 0.5f;
    StepSeconds(0.5f);
    EXPECT_TRUE(IsTriggerSet("Idle")) << "in reach: standing and turning";
    EXPECT_EQ(blows, 0) << "reaching the target is no blow";
    _movement->Facing = true;
    // The step that notices the facing locks the attack, and its clock runs from here. One step
    // later 0.25 s have passed and no blow falls; the second brings it, and the fourth ends the
    // attack at 1 s.
    StepSeconds(0.25f);
    EXPECT_TRUE(IsTriggerSet("Attack"));
    StepSeconds(0.25f);
    EXPECT_EQ(blows, 0);
    StepSeconds(0.25f);
    EXPECT_EQ(blows, 1) << "half the attack duration after the lock";
    StepSeconds(0.25f);
    EXPECT_EQ(blows, 1);
    EXPECT_EQ(Current(), State::Attack);
    StepSeconds(0.25f);
    EXPECT_EQ(Current(), State::Teach);
    EXPECT_EQ(blows, 1);
    EXPECT_EQ(_eyes->Targets.back(), nullptr);
    EXPECT_TRUE(_cutsceneEvents.empty()) << "an attack on the player is no cutscene";
}

TEST_F(BossStateTest, ACameraAttackOnABotIsBracketedAndALaterAttackOnThePlayerIsNot) {
    // No time is stepped anywhere in the test, so this delay cannot have passed by the second
    // attack on the bot. That attack is therefore neither a cutscene nor announced by the events.
    _config->SetAttackCutsceneDelayBetween(0.5f);
    MakeStateBoss();
    _boss->AttackCharacter(*_bot);
    ASSERT_EQ(Current(), State::Attack);
    EXPECT_EQ(_cutsceneEvents, std::vector<std::string>{"start"});
    EXPECT_EQ(_cameraAttack->GetPriority(), BossCamera::PriorityOn);
    _boss->ExitCurrentState();
    EXPECT_EQ(_cutsceneEvents, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(_cameraAttack->GetPriority(), BossCamera::PriorityOff);

    // The list must stay at two entries here: an attack on the player in between sends neither
    // event.
    _boss->AttackCharacter(*_player);
    _boss->ExitCurrentState();
    EXPECT_EQ(_cutsceneEvents, (std::vector<std::string>{"start", "end"}));

    _boss->AttackCharacter(*_bot);
    ASSERT_EQ(Current(), State::Attack) << "an even count of bot attacks";
    _boss->ExitCurrentState();
    EXPECT_EQ(_cutsceneEvents.size(), 2u) << "the last attack on a bot was just now";
}

TEST_F(BossStateTest, TheCutsceneStrikesInPhasesAndPutsTheBotBackExactly) {
    _config->SetAttackCutsceneDelayBetween(0.5f);
    Configure({{"_attackCutsceneDelay", 0.5f},
               {"_attackCutsceneHitDelay", 0.25f},
               {"_attackCutsceneEndDelay", 0.25f},
               {"_attackCutsceneJumpDuration", 3.0f},
               {"_attackCutsceneJumpForce", 1.0f}});
    // A second call just for the vector; the timings written above stay in force.
    Configure({}, {{"_attackCutsceneJumpOffset", {0.0f, 0.0f, -2.0f}}});
    MakeStateBoss();
    // The first attack on a bot is a plain one. It is spent here, and the 1 s stepped afterwards
    // exceeds the 0.5 s delay, so the next attack on the bot becomes the cutscene.
    _boss->AttackCharacter(*_bot);
    _boss->ExitCurrentState();
    StepSeconds(1.0f);

    // A position and turn unlike those of any marker, so that being put back cannot be mistaken
    // for being left on the cutscene point.
    const Engine::Vector3 origin{3.0f, 0.0f, 3.0f};
    const Engine::Quaternion turned = glm::angleAxis(glm::radians(45.0f), Engine::Vector3(0.0f, 1.0f, 0.0f));
    _bot->TransformCached().SetPosition(origin);
    _bot->TransformCached().SetRotation(turned);
    // Drops the start and end of the plain attack, leaving only the cutscene's own pair to be
    // compared.
    _cutsceneEvents.clear();
    _boss->AttackCharacter(*_bot);
    ASSERT_EQ(Current(), State::AttackCutscene);
    const BossStateAttackCutscene& cutscene = *_boss->StateAttackCutscene();
    EXPECT_EQ(_cutsceneEvents, std::vector<std::string>{"start"});
    EXPECT_EQ(_movement->Placements.back(), _cutsceneBossPoint->GetPosition());
    EXPECT_EQ(_boss->TransformCached().GetRotation(), _cutsceneBossPoint->GetRotation());
    EXPECT_EQ(_bot->TransformCached().GetPosition(), _cutsceneCharacterPoint->GetPosition());
    EXPECT_EQ(_cameraCutscene->GetPriority(), BossCamera::PriorityOn);
    EXPECT_EQ(_eyes->Targets.back(), &_bot->TransformCached());

    StepSeconds(0.25f);
    EXPECT_EQ(cutscene.Phase(), BossStateAttackCutscene::State::Start);
    StepSeconds(0.25f);
    ASSERT_EQ(cutscene.Phase(), BossStateAttackCutscene::State::MovingTo);
    // The teacher stops short of the bot, 0.7 of the way between the two points: from x = -4
    // towards x = 0 that is x = -1.2.
    const Engine::Vector3 expected =
        glm::mix(_cutsceneBossPoint->GetPosition(), _cutsceneCharacterPoint->GetPosition(), 0.7f);
    EXPECT_NEAR(glm::distance(_movement->Destinations.back(), expected), 0.0f, 1e-5f);
    StepSeconds(0.5f);
    EXPECT_EQ(cutscene.Phase(), BossStateAttackCutscene::State::MovingTo) << "still walking";
    // Arrival ends the walking phase, not time. From here each step crosses one boundary: the
    // strike begins, the 0.25 s hit delay passes, then the 0.25 s end delay.
    _movement->Reached = true;
    StepSeconds(0.25f);
    EXPECT_EQ(cutscene.Phase(), BossStateAttackCutscene::State::Attack);
    EXPECT_TRUE(IsTriggerSet("Attack_Strong"));
    StepSeconds(0.25f);
    EXPECT_EQ(cutscene.Phase(), BossStateAttackCutscene::State::AttackEnd);
    StepSeconds(0.25f);
    EXPECT_EQ(Current(), State::Suspect);
    EXPECT_EQ(_cutsceneEvents, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(_cameraCutscene->GetPriority(), BossCamera::PriorityOff);

    // The knock-up lasts longer than the cutscene; it must not move the bot once it is put back.
    StepSeconds(3.0f);
    EXPECT_EQ(_bot->TransformCached().GetPosition(), origin);
    EXPECT_EQ(_bot->TransformCached().GetRotation(), turned);
}

// The front remembers the trigger it set last: asking for it again does nothing, and asking for
// another one resets the remembered one first.
TEST_F(BossStateTest, TheAnimationFrontSetsATriggerOnceAndResetsThePreviousOne) {
    MakeStateBoss();
    _bossAnimator->Dance();
    _animator->ResetTrigger("Dance"); // as a transition taking it would
    _bossAnimator->Dance();
    EXPECT_FALSE(IsTriggerSet("Dance")) << "the same trigger again is not set again";
    _bossAnimator->Stun();
    EXPECT_TRUE(IsTriggerSet("Stun"));
    // Set directly on the animator, without the front knowing. It survives the next change, which
    // shows that the front resets only the trigger it remembers and does not sweep them all.
    _animator->SetTrigger("Dance");
    _bossAnimator->Panic();
    EXPECT_FALSE(IsTriggerSet("Stun")) << "the previous trigger is reset";
    EXPECT_TRUE(IsTriggerSet("Dance")) << "only the previous one";
    EXPECT_TRUE(IsTriggerSet("Panic"));
}

} // namespace
