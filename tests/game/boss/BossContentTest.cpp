/*
 * Checks the boss's configuration from two sides. The shipped teacher template is instantiated and
 * must give a tagged boss with a collider, a navigation agent and usable timings, without logging
 * an error. A config file with limits out of range, written to a temporary folder, must load with
 * the limits corrected and an error logged for each.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "framework/view/ViewContainer.h"
#include "game/boss/Boss.h"
#include "game/boss/BossConfig.h"
#include "game/common/GameConstant.h"
#include "game/common/GameTypes.h"
#include "tests/game/boss/ShippedContentFixture.h"

using namespace Game;

namespace {

class BossContentTest : public ShippedContentFixture {
protected:
    // Set up before a teacher is made, because the teacher places its GUI under the view
    // container.
    BossContentTest() { AddViewContainer(); }
};

TEST_F(BossContentTest, TheTeacherTemplateBuildsAHittableTeacherWithPlayableTimings) {
    auto* teacher = Engine::Resources::Load<Engine::TemplateAsset>("templates/boss/Teacher");
    ASSERT_NE(teacher, nullptr);
    Engine::SceneObject& copy = Engine::Instantiate(*teacher);
    Step();
    // Read after the step, so errors from loading, instantiating and the first frame all count.
    for (const Engine::LogEntry& entry : _log.Entries()) {
        EXPECT_NE(entry.Level, Engine::LogLevel::Error) << entry.Message;
    }
    Boss* boss = copy.GetComponent<Boss>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(Boss::Instance(), boss);
    EXPECT_TRUE(copy.CompareTag(GameConstant::TagEnemy));
    EXPECT_NE(copy.GetComponentInChildren<Engine::Collider>(), nullptr);
    EXPECT_NE(copy.GetComponent<Engine::NavMeshAgent>(), nullptr);
    EXPECT_EQ(boss->CurrentState(), Boss::State::Teach);

    const BossConfig& config = boss->Config();
    EXPECT_EQ(config.GetPath(), "boss/Teacher");
    EXPECT_EQ(config.AngerMax(), 100);
    EXPECT_EQ(config.AngerDecreasePercent(), 30);
    for (float timing :
         {config.HitDuration(), config.AttackDistance(), config.AttackDuration(), config.AttackTime(),
          config.AttackCutsceneJumpForce(), config.PanicDuration(), config.PanicChangeDestinationInterval(),
          config.LookBackwardFovStartDelay(), config.LookBackwardFovEndDelay(), config.LookBackwardEndDelay(),
          config.LookBackwardEndDuration(), config.AngryDuration(), config.SlippingStandDelay(),
          config.SlippingEndDuration(), config.StartleDuration(), config.DanceDuration()}) {
        EXPECT_GT(timing, 0.0f);
    }
    // Together with the loop above, this keeps the value above 0 and at most 1.
    EXPECT_LE(config.AttackTime(), 1.0f);
    // The square accepts an offset in either direction along z and rejects only zero: -2 gives 4.
    EXPECT_GT(config.AttackCutsceneJumpOffset().z * config.AttackCutsceneJumpOffset().z, 0.0f);
}

TEST_F(BossContentTest, OutOfRangeLimitsAreReportedAndBroughtIntoRange) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("boss-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder / "boss");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the load reads it.
    std::ofstream(folder / "boss" / "Bad.json")
        << R"({"type": "Game.BossConfig", "fields": {"_angerMax": 0, "_angerDecreasePercent": 130}})";
    // Asset paths now resolve inside the temporary folder, so "boss/Bad" finds the file just
    // written.
    Engine::Application::SetDataPath(folder.string());
    auto* config = Engine::Resources::Load<BossConfig>("boss/Bad");
    // Removed before the assertions, so a failing one does not leave the folder behind.
    std::filesystem::remove_all(folder);
    ASSERT_NE(config, nullptr);
    // 0 is raised to the lower limit 1, and 130 is cut to the upper limit 100.
    EXPECT_EQ(config->AngerMax(), 1);
    EXPECT_EQ(config->AngerDecreasePercent(), 100);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "_angerMax"));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "_angerDecreasePercent"));
}

} // namespace
