// The item-use catcher and the bot punisher on a teacher whose states stay put: the stand-in walker
// never arrives and never faces anything.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/StaticBus.h"
#include "game/boss/BossAttackBot.h"
#include "game/boss/BossCharacterUseItemCatcher.h"
#include "game/boss/BossStateAttack.h"
#include "game/common/EventItemUse.h"
#include "tests/game/boss/BossStateFixture.h"

namespace {

using State = Game::Boss::State;

// Gives the tests a teaching boss plus shorthands for posting item uses and for choosing who is in
// view. Components under test are added by each test itself, so their timers and subscriptions
// start there.
class BossPunishmentTest : public BossStateFixture {
protected:
    BossPunishmentTest() {
        // Long enough that looking backward lasts the whole test.
        Configure({{"_lookBackwardEndDelay", 1000.0f}, {"_lookBackwardFovStartDelay", 1000.0f}});
        MakeStateBoss();
        // Several tests step for many seconds and still expect Teach, so the boss must not wander
        // off into another state by itself.
        _boss->SetIsAlwaysTeach(true);
    }

    // Posts the use on the static bus. The tests read the catcher or punisher straight after this
    // call without a Step, so they rely on listeners being reached within the post.
    void Use(Game::Item& item) {
        VxFramework::StaticBus<Game::EventItemUse>::Post(
            Game::EventItemUse(Engine::Handle<Game::Item>(&item)));
    }
    // Sightings add up and are not removed here; a character that was never passed in counts as
    // out of sight.
    void See(const Game::Character& character) { _fieldOfView->Seen.push_back(&character.GetTransform()); }
    Game::Character* AttackTarget() const { return _boss->StateAttack()->Target(); }
};

TEST_F(BossPunishmentTest, TheCatcherListsUsesSeenInACalmStateOnly) {
    auto& catcher = _boss->GetSceneObject().AddComponent<Game::BossCharacterUseItemCatcher>();
    See(*_bot);
    struct Case {
        std::string Name;
        std::function<void()> Enter;
        bool Caught;
    };
    // Looking backward counts as calm for catching, although the punisher holds its attack back in
    // that same state.
    const std::vector<Case> cases = {
        {"teaching", [] {}, true},
        {"suspecting", [&] { _boss->StartSuspect(); }, true},
        {"patrolling", [&] { _boss->StartPatrol(); }, true},
        {"looking backward", [&] { _boss->StartLookBackward(); }, true},
        {"attacking", [&] { _boss->AttackCharacter(*_player); }, false},
        {"reacting", [&] { Hit(MakeItem(*_other)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from teaching, so the state entered by the previous row cannot carry
        // over.
        BackToTeach();
        c.Enter();
        // A fresh item per row keeps a use caught earlier from answering for this one.
        Game::Item& item = MakeItem(*_bot);
        Use(item);
        EXPECT_EQ(catcher.IsThisCharacterUse(&item), c.Caught);
    }
    EXPECT_FALSE(catcher.IsThisCharacterUse(nullptr));
}

// The verdict follows the holder at the moment of each use and replaces the earlier one. Only the
// player is in view, so the same item goes from not caught with the bot, to caught with the
// player, and back again.
TEST_F(BossPunishmentTest, AnItemUsedAgainIsJudgedAfreshWhoeverHoldsIt) {
    auto& catcher = _boss->GetSceneObject().AddComponent<Game::BossCharacterUseItemCatcher>();
    See(*_player);
    Game::Item& item = MakeItem(*_bot);
    Use(item);
    EXPECT_FALSE(catcher.IsThisCharacterUse(&item)) << "its owner stands out of sight";

    item.Construct(nullptr, _player);
    Use(item);
    EXPECT_TRUE(catcher.IsThisCharacterUse(&item)) << "the player is seen";

    item.Construct(nullptr, _bot);
    Use(item);
    EXPECT_FALSE(catcher.IsThisCharacterUse(&item)) << "reused out of sight no longer counts";

    Game::Item& ownerless = MakeItem(*_player);
    // With no holder there is nobody to be seen, so the use is not caught even though the item was
    // first made for the visible player.
    ownerless.Construct(nullptr, nullptr);
    Use(ownerless);
    EXPECT_FALSE(catcher.IsThisCharacterUse(&ownerless));
}

TEST_F(BossPunishmentTest, TheLatestBotToUseAnItemIsAttackedOnceTheIntervalHasRun) {
    auto& punisher = _boss->GetSceneObject().AddComponent<Game::BossAttackBot>();
    StepSeconds(1.0f);
    // The order matters: the second bot's use replaces the first one as target, and the player's
    // later use must leave that target in place.
    Use(MakeItem(*_other));
    Use(MakeItem(*_bot));
    Use(MakeItem(*_player));
    EXPECT_EQ(punisher.Target(), _bot) << "the player's use names nobody";

    // 1 + 8.5 = 9.5 seconds have run, which is still short of the interval; the next second brings
    // it to 10.5 and past it.
    StepSeconds(8.5f);
    EXPECT_EQ(Current(), State::Teach);
    StepSeconds(1.0f);
    EXPECT_EQ(Current(), State::Attack);
    EXPECT_EQ(AttackTarget(), _bot);
    // Launching the attack uses up the target, so one item use is punished once.
    EXPECT_EQ(punisher.Target(), nullptr);
}

TEST_F(BossPunishmentTest, TheAttackWaitsForTheDelayAfterTheBotsLatestUse) {
    _boss->GetSceneObject().AddComponent<Game::BossAttackBot>().SetTimings(10.0f, 1.0f);
    StepSeconds(9.5f);
    Use(MakeItem(*_bot));
    // 9.5 + 0.75 = 10.25 seconds is past the interval of 10, but the use is only 0.75 seconds old
    // and the delay asks for 1. The last quarter second completes it.
    StepSeconds(0.75f);
    EXPECT_EQ(Current(), State::Teach) << "interval over, delay not";
    StepSeconds(0.25f);
    EXPECT_EQ(Current(), State::Attack);
    EXPECT_EQ(AttackTarget(), _bot);
}

TEST_F(BossPunishmentTest, AttacksRestartTheIntervalButKeepTheTarget) {
    auto& punisher = _boss->GetSceneObject().AddComponent<Game::BossAttackBot>();
    StepSeconds(8.0f);
    Use(MakeItem(*_bot));
    _boss->AttackCharacter(*_player);
    StepSeconds(5.0f);
    // The timer is held at zero for as long as the attack lasts, while the remembered bot survives
    // an attack on somebody else.
    EXPECT_EQ(punisher.Time(), 0.0f);
    EXPECT_EQ(punisher.Target(), _bot);

    BackToTeach();
    ASSERT_EQ(Current(), State::Teach);
    // Had the 8 seconds from before the attack been kept, the total would now be 16 and the bot
    // already attacked. Counting from zero, the attack comes only with the 2 seconds that follow.
    StepSeconds(8.0f);
    EXPECT_EQ(Current(), State::Teach) << "the interval restarted after the attack";
    StepSeconds(2.0f);
    EXPECT_EQ(Current(), State::Attack);
    EXPECT_EQ(AttackTarget(), _bot);
}

TEST_F(BossPunishmentTest, LookingBackwardHoldsThePunishmentUntilTheFirstFrameBackInACalmState) {
    _boss->GetSceneObject().AddComponent<Game::BossAttackBot>();
    Use(MakeItem(*_bot));
    _boss->StartLookBackward();
    // Unlike an attack, looking backward does not reset the timer. The 12 seconds count in full,
    // which is why a single frame after the return to teaching is enough.
    StepSeconds(12.0f);
    EXPECT_EQ(Current(), State::LookBackward);

    _boss->ExitCurrentState();
    ASSERT_EQ(Current(), State::Teach);
    Step();
    EXPECT_EQ(Current(), State::Attack);
    EXPECT_EQ(AttackTarget(), _bot);
}

TEST_F(BossPunishmentTest, ADestroyedPunisherNoLongerHearsItemUses) {
    auto* punisher = &_boss->GetSceneObject().AddComponent<Game::BossAttackBot>();
    // The bus is shared by everything that listens, so the count is compared with its earlier
    // value and not with a fixed number.
    const std::size_t listening = VxFramework::StaticBus<Game::EventItemUse>::ListenerCount();
    GetWorld().DestroyImmediate(*punisher);
    EXPECT_EQ(VxFramework::StaticBus<Game::EventItemUse>::ListenerCount(), listening - 1);
    // A subscription left behind would call into the destroyed component here.
    Use(MakeItem(*_bot));
}

} // namespace
