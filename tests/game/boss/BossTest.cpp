/*
 * Checks the teacher's decisions: which state follows which, when a hit counts, what it pays in
 * anger and coins, and whom the teacher goes after. Most tests make the teacher, script the random
 * draws where an exit depends on them, and then force transitions with ExitCurrentState instead of
 * waiting for timers. A true draw stands for a high value and a false one for a low value, and
 * their order must match the order in which the states use them. Hits land only in a calm state,
 * so tests that hit twice bring the teacher back in between.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/view/ViewContainer.h"
#include "game/boss/BossStateAttack.h"
#include "game/boss/BossStateAttackCutscene.h"
#include "game/boss/BossStateStun.h"
#include "game/boss/BossStateSuspect.h"
#include "game/boss/IBossGui.h"
#include "tests/game/boss/BossFixture.h"

using namespace Game;
using State = Boss::State;

namespace {

// Records what the teacher hands its GUI, and hears the anger like the real anger bar does.
class FakeGui final : public Engine::Component, public IBossGui {
    ENGINE_OBJECT_TYPE(FakeGui, "Tests.BossFakeGui", Engine::Component)
public:
    void CreateMusic() override { ++MusicCount; }
    // Keeps the address, not a copy, so a test can check that the bar was given the teacher's own
    // anger value. From this call on, each change is written to the journal.
    void ConstructAngerBar(VxFramework::DataValue<int>& anger, int angerMax) override {
        Anger = &anger;
        AngerMax = angerMax;
        anger.EventValueChanged.Add(Engine::Delegate<int>::From(
            [this](int value) { Journal->push_back("bar " + std::to_string(value)); }));
    }
    int MusicCount = 0;
    VxFramework::DataValue<int>* Anger = nullptr;
    int AngerMax = 0;
    // Not owned, and null until a test sets it. The handler writes through it unchecked, so it has
    // to be set before the anger first changes.
    std::vector<std::string>* Journal = nullptr;
};

class BossTest : public BossFixture {};

TEST_F(BossTest, TeachingAlternatesLookingBackwardFirstThenPatrolling) {
    MakeBoss();
    ASSERT_NE(_boss->StateMachine(), nullptr);
    EXPECT_EQ(Current(), State::Teach);
    // The suspect's pick of a target on entry, then its exit's draw.
    Draw({true, true});
    const std::vector<State> expected = {State::LookBackward, State::Teach, State::Patrol,
                                         State::Suspect,      State::Teach, State::LookBackward};
    for (State next : expected) {
        _boss->ExitCurrentState();
        EXPECT_EQ(Current(), next);
    }
}

TEST_F(BossTest, AlwaysTeachRestartsTeachingWithoutAdvancingTheAlternation) {
    MakeBoss();
    int changes = 0;
    // Counts by event because the label stays Teach throughout, so the current state alone could
    // not show that teaching was restarted.
    _boss->StateMachine()->EventStateChanged.Add(Engine::Delegate<>::From([&] { ++changes; }));
    _boss->SetIsAlwaysTeach(true);
    _boss->ExitCurrentState();
    _boss->ExitCurrentState();
    EXPECT_EQ(Current(), State::Teach);
    EXPECT_EQ(changes, 2) << "each exit is a change to the same label";
    _boss->SetIsAlwaysTeach(false);
    _boss->ExitCurrentState();
    EXPECT_EQ(Current(), State::LookBackward) << "the alternation did not flip while pinned";
}

// One row: the four switches in the order SetSwitches takes them, the start method to call, and
// the state the teacher should end up in.
struct FallbackCase {
    const char* name;
    bool canLookBackward, canAttack, canPatrol, canSuspect;
    // A pointer to a member function, so that each row can enter the chain at a different point.
    void (Boss::*start)();
    State expected;
};

class BossFallbackTest : public BossFixture, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(BossFallbackTest, SwitchedOffStatesFallBackAlongTheChain) {
    const FallbackCase& c = GetParam();
    MakeBoss();
    _boss->SetSwitches(c.canLookBackward, c.canAttack, c.canPatrol, c.canSuspect);
    Game::Boss& boss = *_boss;
    // std::invoke calls the row's member function on the teacher, sparing the (boss.*start)()
    // syntax.
    std::invoke(c.start, boss);
    EXPECT_EQ(Current(), c.expected);
}

// The rows trace two chains. Looking backward falls back to patrol, then suspect, then teach; both
// kinds of attack share one switch and fall back to suspect. Teach has no switch, so a chain
// always ends there: with all four off, StartLookBackward passes over patrol and suspect and
// arrives at Teach.
INSTANTIATE_TEST_SUITE_P(
    Chains, BossFallbackTest,
    ::testing::Values(
        FallbackCase{"PatrolOn", true, true, true, true, &Boss::StartPatrol, State::Patrol},
        FallbackCase{"PatrolOff", true, true, false, true, &Boss::StartPatrol, State::Suspect},
        FallbackCase{"PatrolSuspectOff", true, true, false, false, &Boss::StartPatrol, State::Teach},
        FallbackCase{"LookOff", false, true, true, true, &Boss::StartLookBackward, State::Patrol},
        FallbackCase{"AllOff", false, false, false, false, &Boss::StartLookBackward, State::Teach},
        FallbackCase{"AttackOff", true, false, true, true, &Boss::StartAttack, State::Suspect},
        FallbackCase{"CutsceneOff", true, false, true, true, &Boss::StartAttackCutscene, State::Suspect},
        FallbackCase{"CutsceneOn", true, true, true, true, &Boss::StartAttackCutscene,
                     State::AttackCutscene}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

TEST_F(BossTest, AngryExitDrawsBetweenTeachingAndThePatrolChain) {
    MakeBoss();
    // Patrol and suspect are off, so the low draw on leaving Angry has to run down the whole
    // chain. With suspect off, no draw is spent on picking a target either.
    _boss->SetSwitches(true, true, false, false);
    Item& item = MakeItem(*_bot);
    Hit(item);
    // The first value decides the aftermath of the hit, the second the exit from Angry.
    Draw({true, false});
    _boss->ExitCurrentState();
    ASSERT_EQ(Current(), State::Angry) << "an unseen hit with a high draw makes the teacher angry";
    _boss->ExitCurrentState();
    EXPECT_EQ(Current(), State::Teach)
        << "a low draw asks for patrol, which falls back to suspect, then teach";
}

struct ReactionCase {
    DamageType type;
    State expected;
};

class BossReactionTest : public BossFixture, public ::testing::WithParamInterface<ReactionCase> {};

// The hit comes from a bot and the catcher has not seen it, so the draw decides its aftermath. The
// low draw leads to Suspect, where high would lead to Angry. The thrower becomes the suspect,
// which leaves no target to be drawn.
TEST_P(BossReactionTest, EachDamageTypeEntersItsReactionAndItsExitRunsTheAftermath) {
    MakeBoss();
    Item& item = MakeItem(*_bot, GetParam().type, 10, 5, 2.5f);
    Hit(item);
    EXPECT_EQ(Current(), GetParam().expected);
    Draw({false});
    _boss->ExitCurrentState();
    EXPECT_EQ(Current(), State::Suspect);
}

INSTANTIATE_TEST_SUITE_P(Types, BossReactionTest,
                         ::testing::Values(ReactionCase{DamageType::Normal, State::Hit},
                                           ReactionCase{DamageType::Panic, State::Panic},
                                           ReactionCase{DamageType::Slipping, State::Slipping},
                                           ReactionCase{DamageType::Stun, State::Stun},
                                           ReactionCase{DamageType::Startle, State::Startle},
                                           ReactionCase{DamageType::Dance, State::Dance}));

TEST_F(BossTest, PlayerHitsPayAngerAndCoinsWhileBotHitsOnlyReact) {
    MakeBoss();
    Item& botItem = MakeItem(*_bot, DamageType::Normal, 10, 5);
    Hit(botItem);
    EXPECT_EQ(Current(), State::Hit);
    EXPECT_EQ(_boss->AngerPoint().GetValue(), 0);
    EXPECT_EQ(Coins(), 0);
    ASSERT_EQ(_hits.size(), 1u);
    EXPECT_EQ(_hits[0], &botItem) << "a bot's hit is still reported";

    // Without it the second hit would arrive during the first reaction and be refused.
    EndReaction();
    Item& playerItem = MakeItem(*_player, DamageType::Normal, 10, 5);
    Hit(playerItem);
    EXPECT_EQ(_boss->AngerPoint().GetValue(), 10);
    EXPECT_EQ(Coins(), 5) << "the player's hit pays the record's coins";
    ASSERT_EQ(_hits.size(), 2u);
    EXPECT_EQ(_hits[1], &playerItem);
}

TEST_F(BossTest, StunHandsTheHitsDurationToTheStunState) {
    MakeBoss();
    Item& item = MakeItem(*_player, DamageType::Stun, 1, 0, 2.5f);
    int stunStarts = 0;
    // Counts entries into Stun, so that one started twice, say once without its duration and once
    // with it, would be noticed.
    _boss->StateMachine()->EventStateChanged.Add(Engine::Delegate<>::From([&] {
        if (_boss->CurrentState() == State::Stun) {
            ++stunStarts;
        }
    }));
    Hit(item);
    EXPECT_EQ(stunStarts, 1);
    EXPECT_EQ(Current(), State::Stun);
    EXPECT_FLOAT_EQ(_boss->StateStun()->Duration(), 2.5f) << "set before the state started";
}

TEST_F(BossTest, HitsOutsideTheCalmStatesOrInsideTheWindowLeaveNoTrace) {
    MakeBoss();
    Item& item = MakeItem(*_player);
    // Each row brings the teacher into a situation and says whether a hit lands there. Refusal
    // must leave state, anger, coins and reported hits as they were.
    const struct {
        const char* name;
        std::function<void()> arrange;
        bool accepted;
    } cases[] = {
        {"attacking", [&] { _boss->StartAttack(); }, false},
        {"cutscene", [&] { _boss->StartAttackCutscene(); }, false},
        {"patrolling", [&] { _boss->StartPatrol(); }, true},
        {"looking backward", [&] { _boss->StartLookBackward(); }, true},
        {"reacting", [&] { Hit(item); }, false},
        // The reaction just ended: back in Teach, but inside the window.
        {"right after a reaction",
         [&] {
             // The high draws lead from the reaction to Angry and from Angry to Teach. No time is
             // stepped meanwhile, so the state is calm again but the window after the hit is still
             // open.
             Hit(item);
             Draw({true, true});
             _boss->ExitCurrentState();
             _boss->ExitCurrentState();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // The values are taken after arrange, because some rows land a hit of their own there and
        // already change anger and coins.
        const State before = Current();
        const int anger = _boss->AngerPoint().GetValue();
        const std::size_t hits = _hits.size();
        const int coins = Coins();
        EXPECT_EQ(_boss->IsVulnerable(), c.accepted);
        Hit(item);
        if (c.accepted) {
            EXPECT_EQ(Current(), State::Hit);
            EXPECT_EQ(_hits.size(), hits + 1);
        } else {
            EXPECT_EQ(Current(), before);
            EXPECT_EQ(_boss->AngerPoint().GetValue(), anger);
            EXPECT_EQ(_hits.size(), hits);
            EXPECT_EQ(Coins(), coins);
        }
        // Gives the next row a fresh start in Teach and past the window; otherwise a row that
        // expects its hit to land could fail because of the row before it.
        BackToTeach();
    }
}

TEST_F(BossTest, HitsInTheFirstSecondOfTheGameAreIgnored) {
    // Built by hand because MakeBoss hands over a teacher that can already be hit, which is past
    // the moment being tested.
    Engine::SceneObject& object = GetWorld().CreateObject("Teacher");
    Boss& boss = object.AddComponent<Boss>();
    boss.SetConfig(_config.get());
    EXPECT_THROW(boss.ExitCurrentState(), std::logic_error) << "no machine before the teacher begins";
    EXPECT_FALSE(boss.IsVulnerable());
    // The first step lets the teacher begin and enter Teach. Teach is a calm state, so only the
    // early time can be the reason for refusing the hit.
    Step();
    Item& item = MakeItem(*_player);
    boss.TakeDamage(&item.DamageInfo());
    EXPECT_EQ(boss.CurrentState(), State::Teach);
    EXPECT_TRUE(_hits.empty());
}

TEST_F(BossTest, RecordsThatAreNotItemRecordsAreRefusedBeforeAnyReaction) {
    MakeBoss();
    // Has a count and names the player as owner, so it would pass for a costly player hit. It is
    // refused because it does not belong to an item.
    DamageInfo plain;
    plain.Count = 50;
    plain.Owner = &_player->GetSceneObject();
    _boss->TakeDamage(&plain);
    _boss->TakeDamage(nullptr);
    EXPECT_EQ(Current(), State::Teach);
    EXPECT_EQ(_boss->AngerPoint().GetValue(), 0);
    EXPECT_TRUE(_hits.empty());
}

TEST_F(BossTest, EveryAngerSetAtOrAboveTheMaximumPostsTheDefeat) {
    MakeBoss();
    // Just below the maximum of 100, so the hit of 10 crosses it: 95 + 10 = 105.
    _boss->AngerPoint().SetValue(95);
    EXPECT_TRUE(_results.empty());
    Item& item = MakeItem(*_player, DamageType::Normal, 10, 0);
    Hit(item);
    EXPECT_EQ(_boss->AngerPoint().GetValue(), 105) << "no upper clamp";
    ASSERT_EQ(_results.size(), 1u);
    EXPECT_EQ(_results[0], ResultType::BossDefeated);
    EXPECT_FLOAT_EQ(_boss->AngerPointNormalized(), 1.0f);

    EndReaction();
    _boss->StartPatrol();
    Hit(item);
    EXPECT_EQ(_results.size(), 2u) << "a hit after the defeat posts it again";
    // The anger stands at 115 by now, so this lowers it. The defeat is posted all the same, since
    // the test is whether the new value reaches the maximum, not whether it rose.
    _boss->AngerPoint().SetValue(100);
    EXPECT_EQ(_results.size(), 3u) << "an equal value counts";
}

TEST_F(BossTest, TheAngerBarHearsEachChangeBeforeTheDefeatIsPosted) {
    Engine::SceneObject& canvas = GetWorld().CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::SceneObject& views = GetWorld().CreateObject("Views", &canvas.GetTransform());
    Engine::RectTransform::Require(views);
    views.AddComponent<VxFramework::ViewContainer>();
    // A view that is there before the GUI, so the test can see the GUI being put in front of it in
    // sibling order: the GUI takes index 0 and this one moves to 1.
    Engine::SceneObject& earlier = GetWorld().CreateObject("Earlier", &views.GetTransform());
    Engine::SceneObject& guiTemplate = GetWorld().CreateObject("Teacher Gui");
    guiTemplate.SetActive(false);
    guiTemplate.AddComponent<FakeGui>();
    guiTemplate.SetActive(true);
    // Has to precede MakeBoss, since the bar is given its maximum when the GUI is built.
    _config->SetAngerMax(40);
    MakeBoss(&guiTemplate, true);

    Engine::SceneObject* gui = _boss->GuiObject();
    ASSERT_NE(gui, nullptr);
    // The teacher must use a copy. The template stays as it was, and the fake to examine is the
    // one on the copy.
    EXPECT_NE(gui, &guiTemplate);
    EXPECT_EQ(gui->GetTransform().GetParent(), &views.GetTransform());
    EXPECT_EQ(gui->GetTransform().GetSiblingIndex(), 0) << "views draw over the teacher's GUI";
    EXPECT_EQ(earlier.GetTransform().GetSiblingIndex(), 1);
    auto* fake = gui->GetComponent<FakeGui>();
    ASSERT_EQ(_boss->Gui(), fake);
    std::vector<std::string> journal;
    fake->Journal = &journal;
    EXPECT_EQ(fake->MusicCount, 1);
    EXPECT_EQ(fake->Anger, &_boss->AngerPoint());
    EXPECT_EQ(fake->AngerMax, 40);

    VxFramework::StaticBus<EventResult>::Subscribe(
        Engine::Delegate<const EventResult*>::From([&](const EventResult*) { journal.push_back("defeat"); }));
    // A single change that passes the maximum of 40, so bar and defeat both answer the same change
    // and the journal shows which came first.
    _boss->AngerPoint().SetValue(45);
    EXPECT_EQ(journal, (std::vector<std::string>{"bar 45", "defeat"}));
}

TEST_F(BossTest, WithoutMusicTheGuiMakesNoMusicNotes) {
    Engine::SceneObject& canvas = GetWorld().CreateObject("Canvas");
    Engine::SceneObject& views = GetWorld().CreateObject("Views", &canvas.GetTransform());
    Engine::RectTransform::Require(views);
    views.AddComponent<VxFramework::ViewContainer>();
    Engine::SceneObject& guiTemplate = GetWorld().CreateObject("Teacher Gui");
    guiTemplate.AddComponent<FakeGui>();
    MakeBoss(&guiTemplate, false);
    // Must stop the test on null, because the next line dereferences the pointer. The downcast
    // there is valid since the template carries FakeGui as its GUI.
    ASSERT_NE(_boss->Gui(), nullptr);
    EXPECT_EQ(static_cast<FakeGui*>(_boss->Gui())->MusicCount, 0);
}

TEST_F(BossTest, CatchingThePlayerTakesItsShareOfTheAngerRoundedToEven) {
    MakeBoss();
    // The share taken is 30 %, and it is the share that is rounded, halves to even. For 5 it is
    // 1.5, rounded to 2, leaving 3; for 15 it is 4.5, rounded to 4, leaving 11. Rounding the
    // remainder instead would turn 3.5 into 4 and 10.5 into 10. For 1 the share of 0.3 rounds to 0
    // and nothing is taken.
    const struct {
        int anger;
        int expected;
    } cases[] = {{50, 35}, {5, 3}, {15, 11}, {0, 0}, {1, 1}, {100, 70}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anger);
        _boss->AngerPoint().SetValue(c.anger);
        _boss->AttackCharacter(*_player);
        ASSERT_EQ(Current(), State::Attack);
        _boss->ExitCurrentState();
        EXPECT_EQ(Current(), State::Teach);
        EXPECT_EQ(_boss->AngerPoint().GetValue(), c.expected);
    }
    // Same starting anger as the first row above, where the player's capture left 35; only the
    // target differs.
    _boss->AngerPoint().SetValue(50);
    _boss->AttackCharacter(*_bot);
    _boss->ExitCurrentState();
    EXPECT_EQ(_boss->AngerPoint().GetValue(), 50) << "catching a bot costs no anger";
}

TEST_F(BossTest, AFullPercentTakesAllTheAnger) {
    // The share becomes the whole: 37 less 37 leaves 0, with nothing lost or left over by
    // rounding.
    _config->SetAngerDecreasePercent(100);
    MakeBoss();
    _boss->AngerPoint().SetValue(37);
    _boss->AttackCharacter(*_player);
    _boss->ExitCurrentState();
    EXPECT_EQ(_boss->AngerPoint().GetValue(), 0);
}

TEST_F(BossTest, ASeenHitIsAnsweredByAnAttackOnTheThrower) {
    MakeBoss();
    Item& item = MakeItem(*_player);
    // Marks the item as seen by the catcher. No draw is scripted, because being seen is enough to
    // choose the attack.
    _catcher->Seen.push_back(&item);
    Hit(item);
    _boss->ExitCurrentState();
    EXPECT_EQ(Current(), State::Attack);
    EXPECT_EQ(_boss->StateAttack()->Target(), _player);
    EXPECT_FALSE(_boss->IsVulnerable());
    _boss->ExitCurrentState();
    EXPECT_EQ(_boss->AngerPoint().GetValue(), 7) << "the attack was on the player: 10 less 30 %";
}

TEST_F(BossTest, TheThrowerIsPursuedEvenWhenThePooledItemChangedHandsDuringTheReaction) {
    MakeBoss();
    const struct {
        bool seen;
        State expected;
    } cases[] = {{true, State::Attack}, {false, State::Suspect}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seen);
        Item& item = MakeItem(*_bot);
        Hit(item);
        ASSERT_EQ(Current(), State::Hit);
        // Back in the pool and taken by another hand before the reaction ends.
        item.Construct(nullptr, _other);
        if (c.seen) {
            _catcher->Seen.push_back(&item);
        }
        // Matters for the unseen row, where a low draw leads to Suspect and not to Angry, so that
        // the suspect's target can be compared.
        Draw({false});
        _boss->ExitCurrentState();
        EXPECT_EQ(Current(), c.expected);
        if (c.seen) {
            EXPECT_EQ(_boss->StateAttack()->Target(), _bot);
        } else {
            EXPECT_EQ(_boss->StateSuspect()->Target(), _bot);
        }
        BackToTeach();
    }
}

TEST_F(BossTest, EverySecondAttackOnABotMayBeACutsceneOnceTheDelayHasPassed) {
    _config->SetAttackCutsceneDelayBetween(5.0f);
    MakeBoss();
    // A cutscene needs two things: an odd number of earlier attacks on bots, and more than 5 s
    // since the last one. The fourth attack has three before it but comes after 1 s, so it stays
    // plain; the sixth has five before it and comes after 6 s, so it is a cutscene.
    const struct {
        float wait;
        State expected;
    } attacks[] = {
        {6.0f, State::Attack},         // the first is always plain, even after the delay
        {6.0f, State::AttackCutscene}, // the second, more than the delay later
        {6.0f, State::Attack},         // the third: an even count
        {1.0f, State::Attack},         // the fourth, within the delay of the third
        {1.0f, State::Attack},         {6.0f, State::AttackCutscene},
    };
    for (const auto& attack : attacks) {
        // Quarter-second steps: 6 s make 24 of them and 1 s makes 4.
        Step(static_cast<int>(attack.wait * 4.0f), 0.25f);
        _bot->TransformCached().SetPosition({attack.wait, 0.0f, 1.0f});
        _boss->AttackCharacter(*_bot);
        EXPECT_EQ(Current(), attack.expected);
        // Target and origin are recorded for plain attacks as well. For a cutscene the origin must
        // be taken before the bot is moved to its mark, or it could not be put back where it
        // stood.
        EXPECT_EQ(_boss->StateAttackCutscene()->Target(), _bot);
        EXPECT_EQ(_boss->StateAttackCutscene()->TargetOriginPosition(),
                  Engine::Vector3(attack.wait, 0.0f, 1.0f));
        EXPECT_FALSE(_boss->CanAttackCutscene()) << "the attack time was just taken";
        _boss->ExitCurrentState();
    }
}

TEST_F(BossTest, TheNoticedMarkShowsOnlyForAnAimSeenWhileVulnerable) {
    MakeBoss();
    _fieldOfView->Seen.push_back(&_player->TransformCached());
    // Each of the four calls adds one entry, a false one included. The aim begins in sight, then
    // ends, begins again unseen, and at last begins in sight while the teacher is attacking and
    // cannot be hit. Only the first shows the mark.
    _boss->AimingByPlayer(true);
    _boss->AimingByPlayer(false);
    _fieldOfView->Seen.clear();
    _boss->AimingByPlayer(true);
    _fieldOfView->Seen.push_back(&_player->TransformCached());
    _boss->StartAttack();
    _boss->AimingByPlayer(true);
    EXPECT_EQ(_vfx->Notices, (std::vector<bool>{true, false, false, false}));
}

TEST_F(BossTest, NormalizedAngerIsClampedToOne) {
    MakeBoss();
    // Measured against a maximum of 100: 25 gives 0.25, while 250 would give 2.5 and is held at 1.
    // The stored anger itself is not limited, only this ratio.
    const struct {
        int anger;
        float expected;
    } cases[] = {{0, 0.0f}, {25, 0.25f}, {100, 1.0f}, {250, 1.0f}};
    for (const auto& c : cases) {
        _boss->AngerPoint().SetValue(c.anger);
        EXPECT_FLOAT_EQ(_boss->AngerPointNormalized(), c.expected) << c.anger;
    }
}

} // namespace
