/*
 * Checks the shipped rage boss content by playing it, and checks how a faulty boss configuration
 * is repaired on load. The first test walks the map catalogue, builds each map's second-phase
 * room, two characters and the boss from their templates, then steps the world for a simulated
 * minute while counting attacks and damage events. The log is read at the end, so an error raised
 * during the fight fails the test even when the boss keeps going. The second test writes its own
 * small content folder and loads a configuration from it.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Delegate.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "game/boss_rage/BossRage.h"
#include "game/boss_rage/BossRageAttack.h"
#include "game/boss_rage/BossRageConfig.h"
#include "game/character/Character.h"
#include "game/character/CharacterManager.h"
#include "game/level/MapConfig.h"
#include "game/level/MapSos.h"
#include "tests/game/boss/ShippedContentFixture.h"
#include "tests/support/TemporarySaveFolder.h"

using namespace Game;

namespace {

// Adds to the shipped content what a rage boss fight needs around it: a view container, a
// temporary save folder and characters with colliders.
class BossRageContentTest : public ShippedContentFixture {
protected:
    BossRageContentTest() { AddViewContainer(); }

    // A character that the hazards can reach, standing on the player's side of the room.
    Character& MakeCharacter(const std::string& name, const Engine::Vector3& position) {
        // With its centre at 0.9 and a height of 1.8, the capsule runs from the object's position
        // up to y = 1.8, so a position with y = 0 puts the feet on the floor. The kinematic body
        // keeps physics forces from moving the character, which therefore stays where the test
        // placed it.
        Engine::SceneObject& object = GetWorld().CreateObject(name);
        object.SetLayer(8);
        object.GetTransform().SetPosition(position);
        Engine::CapsuleCollider& capsule = object.AddComponent<Engine::CapsuleCollider>();
        capsule.SetCenter(Engine::Vector3(0.0f, 0.9f, 0.0f));
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1.8f);
        object.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        return object.AddComponent<Character>();
    }

    TemporarySaveFolder _saveFolder;
};

TEST_F(BossRageContentTest, EveryMapsRageBossFightsThroughBothHealthBandsWithoutAnError) {
    struct Case {
        int mapIndex;
        const char* templatePath;
        const char* attackType;
    };
    // Each case ties a map index to the boss template the map must name and to the attack type
    // that template must carry. Reordering the map catalogue therefore breaks this table.
    for (const Case& c : {Case{0, "templates/boss_rage/Zoravel", "Game.BossRageAttackZoravel"},
                          Case{1, "templates/boss_rage/Morvantis", "Game.BossRageAttackMorvantis"},
                          Case{2, "templates/boss_rage/Keppakep", "Game.BossRageAttackKeppakep"},
                          Case{3, "templates/boss_rage/Oskalun", "Game.BossRageAttackOskalun"}}) {
        SCOPED_TRACE(c.templatePath);
        // The size is asserted first because the next line indexes the catalogue without a check
        // of its own.
        ASSERT_GT(MapSos::Configs().size(), static_cast<std::size_t>(c.mapIndex));
        const MapConfig* map = MapSos::Configs()[static_cast<std::size_t>(c.mapIndex)].Get();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->BossRageTemplate().GetPath(), c.templatePath);
        // The boss fights in its own room: the bomb rain falls inside the room's bounds.
        auto* room = Engine::Resources::Load<Engine::TemplateAsset>(map->MapPhase2Template().GetPath());
        ASSERT_NE(room, nullptr);
        Engine::SceneObject& roomCopy = Engine::Instantiate(*room);

        // Cleared once the room stands, so the entries read at the end come from the characters,
        // the boss and the fight of this map only.
        _log.Clear();
        // The same seed for each map makes the random draws repeat from run to run, which the
        // attack and damage counts below depend on.
        Engine::Random::InitState(7);
        Character& player = MakeCharacter("Player", Engine::Vector3(0.0f, 0.0f, -4.5f));
        Character& bot = MakeCharacter("Bot", Engine::Vector3(2.0f, 0.0f, -2.0f));
        Engine::SceneObject& registry = GetWorld().CreateObject("Characters");
        registry.AddComponent<CharacterManager>().SetCharacters({&player, &bot});
        auto* asset = Engine::Resources::Load<Engine::TemplateAsset>(c.templatePath);
        ASSERT_NE(asset, nullptr);
        Engine::SceneObject& copy = Engine::Instantiate(*asset);
        BossRage* boss = copy.GetComponent<BossRage>();
        ASSERT_NE(boss, nullptr);
        ASSERT_NE(boss->Attack(), nullptr);
        EXPECT_EQ(boss->Attack()->GetType().FullName, c.attackType);

        // One counter carries two facts: a hit without a damage record adds 1, a hit with one adds
        // 100. Three hits without a record give 3, while a single recorded hit already reaches 100
        // and fails the upper bound below.
        int damaged = 0;
        for (Character* character : {&player, &bot}) {
            character->EventDamaged.Add(Engine::Delegate<const DamageInfo*>::From(
                [&damaged](const DamageInfo* info) { damaged += info == nullptr ? 1 : 100; }));
        }
        int attacks = 0;
        BossRage::State last = BossRage::State::Transform;
        // Each band lasts 900 frames of 1/30 s, which is 30 s. The first is fought at full health,
        // the second at a quarter of it, rounded down by the integer division.
        for (int band = 0; band < 2; ++band) {
            for (int frame = 0; frame < 900; ++frame) {
                Step(1, 1.0f / 30.0f);
                // Counts entries into Attack, not frames spent there: the previous frame's state
                // must have been a different one.
                if (boss->CurrentState() == BossRage::State::Attack && last != BossRage::State::Attack) {
                    ++attacks;
                }
                last = boss->CurrentState();
            }
            // Down to the strongest attacks for the second band.
            boss->HealthPoint().SetValue(boss->Config().HealthMax() / 4);
        }
        EXPECT_GE(attacks, 6);
        // Every hazard hurts without a record, and reached the characters.
        EXPECT_GE(damaged, 1);
        EXPECT_LT(damaged, 100);
        EXPECT_NE(boss->CurrentState(), BossRage::State::Die);
        for (const Engine::LogEntry& entry : _log.Entries()) {
            EXPECT_NE(entry.Level, Engine::LogLevel::Error) << entry.Message;
        }
        // Everything made for this map goes before the next one is built, so two bosses or two
        // character registries never share the world. The characters must also go while the damage
        // counter is still in scope, since their delegates hold a reference to it.
        GetWorld().DestroyImmediate(copy);
        GetWorld().DestroyImmediate(roomCopy);
        GetWorld().DestroyImmediate(registry);
        GetWorld().DestroyImmediate(player.GetSceneObject());
        GetWorld().DestroyImmediate(bot.GetSceneObject());
        Step();
    }
}

TEST_F(BossRageContentTest, AConfigurationWithoutHealthIsReportedAndGetsOnePoint) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("boss-rage-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder / "boss");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the load below reads the file.
    std::ofstream(folder / "boss" / "Bad.json")
        << R"({"type": "Game.BossRageConfig", "fields": {"_healthMax": 0}})";
    Engine::Application::SetDataPath(folder.string());
    auto* config = Engine::Resources::Load<BossRageConfig>("boss/Bad");
    // The folder is removed before the first assertion, so a failing one can't leave it behind.
    std::filesystem::remove_all(folder);
    ASSERT_NE(config, nullptr);
    // The 0 from the file is raised to 1. The die delay is absent from the file and so shows its
    // default, and the error has to name the offending field.
    EXPECT_EQ(config->HealthMax(), 1);
    EXPECT_EQ(config->DieDelay(), 0.5f);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "_healthMax"));
}

} // namespace
