/*
 * Tests how play events become achievement progress. The tests post item uses, boss hits and
 * results on the static buses, the updater turns them into progress by kind, and the records are
 * compared with the expected counts. The updater also keeps state for one scene, such as use and
 * hit counts, the current reactions and elapsed game time, so a table case starts a new updater
 * first. Results are judged at the end of a frame, which means a test must step once after posting
 * one.
 */
#include "game/achievement/AchievementUpdater.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "framework/core/StaticBus.h"
#include "game/achievement/AchievementHelper.h"
#include "game/character/Character.h"
#include "game/common/EventBossHit.h"
#include "game/common/EventItemUse.h"
#include "game/common/EventResultStarted.h"
#include "game/item/Item.h"
#include "game/item/ItemConfig.h"
#include "tests/game/achievement/AchievementFixture.h"

using namespace Game;

namespace {

// The catalogue holds one achievement per kind, named as the kind, with a goal out of reach.
const char* const s_kinds[] = {"ItemUse",
                               "ItemCompaPaperKnife",
                               "ItemMatchStick",
                               "ItemBanana",
                               "ItemPhoneWhistle",
                               "ItemMouse",
                               "ItemTntDirect",
                               "ItemTntInRange",
                               "TriggerStunPanicStartle",
                               "ItemInLevelSpeakerPhoneWhistle",
                               "ItemSpeaker",
                               "ItemInLevelBanana",
                               "MiniGameMathQuiz",
                               "MiniGameCleanBoard",
                               "MusicNote",
                               "ItemAllSucceed",
                               "BossDefeatFast"};

// A quarter second is exact in binary floating point, so long runs add up without drift: 59 s is
// 236 frames.
constexpr float s_frame = 0.25f;

class AchievementUpdaterTest : public AchievementTests::AchievementFixture {
protected:
    AchievementUpdaterTest()
        : _player(GetWorld().CreateObject("Player").AddComponent<Character>()),
          _bot(GetWorld().CreateObject("Bot").AddComponent<Character>()) {
        std::vector<AchievementTests::Entry> entries;
        for (const char* kind : s_kinds) {
            // 1000 is far above what a test adds. A completed achievement stops counting, which
            // would hide later steps.
            entries.push_back({kind, kind, 1000});
        }
        // The catalogue has to be in place before StartScene, because the updater's first frame
        // already resets some kinds.
        WriteCatalogue(entries);
        _player.SetIsPlayer(true);
        StartScene();
    }

    // A new updater, begun (the previous one destroyed).
    void StartScene() {
        // Two live updaters would both count the same posts, so the old one is destroyed at once
        // and not at the end of a frame.
        if (_updater != nullptr) {
            GetWorld().DestroyImmediate(_updater->GetSceneObject());
        }
        _updater = &GetWorld().CreateObject("Updater").AddComponent<AchievementUpdater>();
        // Runs the updater's first frame, where the per-scene kinds are set back to zero. It also
        // uses up one frame of elapsed time.
        Step(1, s_frame);
    }
    Item& MakeItem(ItemType kind, bool byPlayer, DamageType reaction = DamageType::Normal) {
        // The first request for a kind inserts an empty pointer, which is filled below. Later
        // items of that kind share the config, which the map owns while the items get a raw
        // pointer.
        std::unique_ptr<ItemConfig>& config = _configs[kind];
        if (!config) {
            config = std::make_unique<ItemConfig>();
            config->SetType(kind);
        }
        Item& item = GetWorld().CreateObject("Item").AddComponent<Item>();
        item.Construct(config.get(), byPlayer ? &_player : &_bot);
        // The reaction is set by hand, as no real hit is simulated that would produce one.
        item.DamageInfo().Type = reaction;
        return item;
    }
    static void Hit(Item& item) { VxFramework::StaticBus<EventBossHit>::Post(EventBossHit(&item)); }
    static void Use(Item& item) { VxFramework::StaticBus<EventItemUse>::Post(EventItemUse(&item)); }
    // Makes a new player item and posts only its hit. The use count doesn't move, which matters in
    // the tests that compare uses with hits.
    void Hit(ItemType kind, DamageType reaction = DamageType::Normal) { Hit(MakeItem(kind, true, reaction)); }
    static void Win(bool isWin = true) {
        VxFramework::StaticBus<EventResultStarted>::Post(EventResultStarted(isWin));
    }
    static int Progress(const char* kind) { return Data(kind).Progress; }
    // Every kind's progress, keyed by name, zeroes left out.
    static std::map<std::string, int> Changed() {
        std::map<std::string, int> changed;
        for (const char* kind : s_kinds) {
            // Zero converts to false, so untouched kinds are left out. Comparing the whole map
            // then also proves that no other kind moved.
            if (const int progress = Progress(kind)) {
                changed[kind] = progress;
            }
        }
        return changed;
    }
    // Clears progress but leaves the completion flags as they are.
    static void ZeroAll() {
        for (const char* kind : s_kinds) {
            Data(kind).Progress = 0;
        }
    }

    Character& _player;
    Character& _bot;
    AchievementUpdater* _updater = nullptr;
    std::map<ItemType, std::unique_ptr<ItemConfig>> _configs;
};

TEST_F(AchievementUpdaterTest, APlayerHitCountsItsKindAndAlwaysItemUse) {
    struct Case {
        ItemType kind;
        std::map<std::string, int> expected;
    };
    // One hit can feed several kinds: a banana counts for ItemBanana, ItemInLevelBanana and
    // ItemUse. Other kinds are shared, as Compa and PaperKnife both feed ItemCompaPaperKnife.
    // Dynamite adds to ItemUse alone.
    const Case cases[] = {
        {ItemType::Banana, {{"ItemBanana", 1}, {"ItemInLevelBanana", 1}, {"ItemUse", 1}}},
        {ItemType::Compa, {{"ItemCompaPaperKnife", 1}, {"ItemUse", 1}}},
        {ItemType::PaperKnife, {{"ItemCompaPaperKnife", 1}, {"ItemUse", 1}}},
        {ItemType::Matchstick, {{"ItemMatchStick", 1}, {"ItemUse", 1}}},
        {ItemType::Mouse, {{"ItemMouse", 1}, {"ItemUse", 1}}},
        {ItemType::Phone, {{"ItemPhoneWhistle", 1}, {"ItemUse", 1}}},
        {ItemType::Whistle, {{"ItemPhoneWhistle", 1}, {"ItemUse", 1}}},
        {ItemType::Speaker, {{"ItemSpeaker", 1}, {"ItemUse", 1}}},
        {ItemType::Dynamite, {{"ItemUse", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumToString(c.kind));
        StartScene();
        // StartScene resets only the per-scene kinds, so progress left by the previous case has to
        // be cleared here.
        ZeroAll();
        Hit(c.kind);
        EXPECT_EQ(Changed(), c.expected);
        EXPECT_EQ(_updater->UseItemSucceedCount(), 1);
    }
}

TEST_F(AchievementUpdaterTest, ABotsItemsCountForNothing) {
    // Stun would be remembered if a player's item caused it, which makes the empty DamageTypes
    // check below meaningful.
    Item& item = MakeItem(ItemType::Banana, false, DamageType::Stun);
    Use(item);
    Hit(item);
    EXPECT_EQ(Changed(), (std::map<std::string, int>{}));
    EXPECT_EQ(_updater->UseItemCount(), 0);
    EXPECT_EQ(_updater->UseItemSucceedCount(), 0);
    EXPECT_TRUE(_updater->DamageTypes().empty());
}

TEST_F(AchievementUpdaterTest, SpeakerPhoneAndWhistleInOneSceneCountOnceAndStartAgain) {
    // Speaker and phone make two of three. The banana between them does no harm and the second
    // phone adds nothing, so the whistle is what completes the set.
    Hit(ItemType::Speaker);
    Hit(ItemType::Banana);
    Hit(ItemType::Phone);
    Hit(ItemType::Phone);
    EXPECT_EQ(Progress("ItemInLevelSpeakerPhoneWhistle"), 0);
    Hit(ItemType::Whistle);
    EXPECT_EQ(Progress("ItemInLevelSpeakerPhoneWhistle"), 1);
    // After clearing, phone and whistle are again only two of three. The speaker then completes
    // the second set, so the order of the three doesn't matter.
    Hit(ItemType::Phone);
    Hit(ItemType::Whistle);
    EXPECT_EQ(Progress("ItemInLevelSpeakerPhoneWhistle"), 1) << "the set was cleared";
    Hit(ItemType::Speaker);
    EXPECT_EQ(Progress("ItemInLevelSpeakerPhoneWhistle"), 2);
}

TEST_F(AchievementUpdaterTest, ThreeDifferentReactionsInARowCompleteAStreak) {
    struct Case {
        const char* what;
        std::vector<DamageType> reactions;
        int streaks;
    };
    using D = DamageType;
    // In the first case the second Stun repeats, so the run restarts as Stun alone, and Startle
    // and Dance bring it to three. Restarting from nothing would leave it at two. In the last case
    // the run is cleared after Dance, so the next three reactions make a second streak.
    const Case cases[] = {
        {"a repeat restarts from itself", {D::Stun, D::Panic, D::Stun, D::Startle, D::Dance}, 1},
        {"normal and slipping neither break nor extend",
         {D::Stun, D::Normal, D::Panic, D::Slipping, D::Startle},
         1},
        {"two in a row twice", {D::Stun, D::Panic, D::Panic, D::Stun}, 0},
        {"six different in a row make two", {D::Stun, D::Panic, D::Dance, D::Startle, D::Panic, D::Stun}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartScene();
        ZeroAll();
        for (const DamageType reaction : c.reactions) {
            // Dynamite feeds no item kind of its own, so the reaction is the only thing that
            // varies between the hits.
            Hit(ItemType::Dynamite, reaction);
        }
        EXPECT_EQ(Progress("TriggerStunPanicStartle"), c.streaks);
    }
}

TEST_F(AchievementUpdaterTest, TheFirstFrameRestartsThePerSceneKindsWhetherCompletedOrNot) {
    // Progress is given to two per-scene kinds, one completed and one open, and to ItemBanana,
    // which must survive the new scene.
    Data("ItemInLevelBanana").Progress = 5;
    Data("ItemInLevelBanana").IsCompleted = true;
    Data("ItemInLevelSpeakerPhoneWhistle").Progress = 2;
    Data("ItemBanana").Progress = 3;
    StartScene();
    EXPECT_EQ(Progress("ItemInLevelBanana"), 0);
    EXPECT_TRUE(Data("ItemInLevelBanana").IsCompleted);
    EXPECT_EQ(Progress("ItemInLevelSpeakerPhoneWhistle"), 0);
    EXPECT_EQ(Progress("ItemBanana"), 3) << "other kinds keep their progress";
}

TEST_F(AchievementUpdaterTest, AWinChecksFlawlessAndFastPlayInGameTime) {
    struct Case {
        const char* what;
        float seconds;
        float pausedSeconds;
        int uses;
        int hits;
        bool isWin;
        int allSucceed;
        int fast;
    };
    // 59 s counts as fast and 61 s doesn't, so the limit lies between them. Case three adds a 120
    // s pause and is still fast. Case four misses one hit, which costs the flawless result but not
    // the fast one, so the two are judged separately.
    const Case cases[] = {
        {"59 s, 8 of 8", 59.0f, 0.0f, 8, 8, true, 1, 1},
        {"61 s, 8 of 8", 61.0f, 0.0f, 8, 8, true, 1, 0},
        {"59 s and a long pause, 8 of 8", 59.0f, 120.0f, 8, 8, true, 1, 1},
        {"30 s, 8 uses and 7 hits", 30.0f, 0.0f, 8, 7, true, 0, 1},
        {"a loss", 30.0f, 0.0f, 8, 8, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartScene();
        ZeroAll();
        for (int i = 0; i < c.uses; ++i) {
            // A fresh item for each use, with its hit posted on the same item. Leaving out the
            // last hit gives 8 uses and 7 hits.
            Item& item = MakeItem(ItemType::Paper, true);
            Use(item);
            if (i < c.hits) {
                Hit(item);
            }
        }
        // One frame less, because StartScene has already stepped one: 59 s is 236 frames, so 235
        // remain.
        Step(static_cast<int>(c.seconds / s_frame) - 1, s_frame);
        // At time scale 0 these frames add no game time. 120 s means 480 frames, and the scale is
        // restored before the win is posted.
        Engine::Time::SetTimeScale(0.0f);
        Step(static_cast<int>(c.pausedSeconds / s_frame), s_frame);
        Engine::Time::SetTimeScale(1.0f);
        Win(c.isWin);
        Step(1, s_frame);
        EXPECT_EQ(Progress("ItemAllSucceed"), c.allSucceed);
        EXPECT_EQ(Progress("BossDefeatFast"), c.fast);
    }
}

TEST_F(AchievementUpdaterTest, TheDecidingHitAnnouncedAfterTheWinStillMakesTheRunFlawless) {
    // The teacher announces its defeat while taking the last hit, before that hit is posted.
    for (int i = 0; i < 3; ++i) {
        Use(MakeItem(ItemType::Paper, true));
    }
    // These hits use new items, not the ones used above, so what counts is the number of hits
    // against uses and not which item did what.
    Hit(ItemType::Paper);
    Hit(ItemType::Paper);
    // The win arrives at 2 hits for 3 uses. Judging it at once would fail the run, while the third
    // hit below still comes in the same frame and makes it 3 of 3.
    Win();
    Hit(ItemType::Paper);
    EXPECT_EQ(Progress("ItemAllSucceed"), 0) << "checked at the end of the frame";
    Step(1, s_frame);
    EXPECT_EQ(Progress("ItemAllSucceed"), 1);
    EXPECT_EQ(Progress("BossDefeatFast"), 1);
}

} // namespace
