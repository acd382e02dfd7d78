/*
 * Loads each phase-one map template and checks that the bots placed in it are ready to play. The
 * test runs once per map, with the expected bot count and whether a basketball director exists as
 * its parameter. It lets the map run one step, finds the directors and then goes through the bots
 * held by the first one, checking their configuration, character parts, navigation and animator.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/bot/Bot.h"
#include "game/bot/BotConfig.h"
#include "game/bot/BotLogicBasketball.h"
#include "game/bot/BotLogicPhase01.h"
#include "game/bot/BotMovement.h"
#include "game/character/Character.h"
#include "game/item/ItemSos.h"
#include "tests/game/boss/ShippedContentFixture.h"

namespace {

// What a map is expected to contain. The count applies to both directors where a basketball one
// exists.
struct MapBots {
    const char* Template;
    std::size_t Count;
    bool Basketball;
};

class BotContentTest : public ShippedContentFixture, public ::testing::WithParamInterface<MapBots> {};

TEST_P(BotContentTest, EachPhaseOneMapDirectsItsBotsAndEveryBotIsComplete) {
    const MapBots& c = GetParam();
    const auto* asset = Engine::Resources::Load<Engine::TemplateAsset>(c.Template);
    ASSERT_NE(asset, nullptr);
    Engine::SceneObject& map = Engine::Instantiate(*asset);
    // One step lets the components begin, which the checks on state and navigation mesh below
    // depend on.
    Step();
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);

    const std::vector<Game::BotLogicPhase01*> directors =
        map.GetComponentsInChildren<Game::BotLogicPhase01>();
    // Fatal, since the code below reads the first director without another check.
    ASSERT_EQ(directors.size(), 1u);
    EXPECT_EQ(directors[0]->Bots().size(), c.Count);
    const std::vector<Game::BotLogicBasketball*> basketball =
        map.GetComponentsInChildren<Game::BotLogicBasketball>();
    EXPECT_EQ(basketball.size(), c.Basketball ? 1u : 0u);
    // The count check above doesn't stop the test, so the size is tested again before the first
    // element is read.
    if (c.Basketball && basketball.size() == 1u) {
        EXPECT_EQ(basketball[0]->Bots().size(), c.Count) << "both directors command the same bots";
    }

    // The bots are taken from the director's list and not from the map's hierarchy, so this covers
    // the ones it really commands.
    for (const Engine::Handle<Game::Bot>& handle : directors[0]->Bots()) {
        Game::Bot& bot = *handle.Get();
        SCOPED_TRACE(bot.GetSceneObject().GetName());
        EXPECT_EQ(bot.CurrentState(), Game::Bot::State::Idle);
        const Game::BotConfig& config = bot.Config();
        EXPECT_GT(config.LaughDuration(), 0.0f);
        EXPECT_GT(config.UseItemDelay(), 0.0f);
        // The item leaves the hand after the delay, so a state that ended sooner would cut the
        // throw off.
        EXPECT_GT(config.UseItemDuration(), config.UseItemDelay()) << "the throw fits in the state";
        const Game::Character* character = bot.Character();
        ASSERT_NE(character, nullptr);
        EXPECT_FALSE(character->IsPlayer());
        EXPECT_NE(character->ItemContainer(), nullptr);
        EXPECT_NE(character->Sfx(), nullptr);
        EXPECT_NE(character->Vfx(), nullptr);
        // Both are fatal because the next line goes through the movement to its agent.
        ASSERT_NE(bot.Movement(), nullptr);
        ASSERT_NE(bot.Movement()->Agent(), nullptr);
        EXPECT_TRUE(bot.Movement()->Agent()->IsOnNavMesh()) << "placed on the map's walkable floor";
        const Engine::Animator* animator = bot.GetSceneObject().GetComponentInChildren<Engine::Animator>();
        ASSERT_NE(animator, nullptr);
        // Triggers are looked up by hash, so a name missing from the animator shows up here by
        // name.
        for (const char* trigger : {"Idle_01", "Idle_02", "Hit", "Laugh", "Run", "Stun", "Item_Hold",
                                    "Item_Use", "Scared", "Hit_Strong"}) {
            EXPECT_TRUE(animator->HasParameter(Engine::Animator::StringToHash(trigger))) << trigger;
        }
    }
    // These come from the item catalogue, not the map: bots need at least one item to throw, and
    // the basketball has its own entry.
    EXPECT_FALSE(Game::ItemSos::ConfigsForBot().empty());
    EXPECT_NE(Game::ItemSos::ConfigBasketball(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Maps, BotContentTest,
                         ::testing::Values(MapBots{"templates/maps/Classroom", 3, false},
                                           MapBots{"templates/maps/MusicRoom", 3, false},
                                           MapBots{"templates/maps/ScienceLab", 5, false},
                                           MapBots{"templates/maps/Gym", 4, true},
                                           MapBots{"templates/maps/Library", 4, false}),
                         [](const ::testing::TestParamInfo<MapBots>& info) {
                             // Names each run after the last part of its path, so
                             // "templates/maps/Gym" becomes "Gym". The slashes have to go because
                             // a test name may hold only letters, digits and underscores.
                             const std::string path = info.param.Template;
                             return path.substr(path.rfind('/') + 1);
                         });

} // namespace
