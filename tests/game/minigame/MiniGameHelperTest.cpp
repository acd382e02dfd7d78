/*
 * Drives the chain that leads to a mini-game: a start view, an intro that shows the title, then
 * the mini-game's own view. MiniGameHelper::Start only sets the chain going, so the tests step
 * frames and watch the container's top view to follow it. The remaining tests cover a busy
 * container, a repeated start, a missing container and an empty catalogue. The last two must still
 * report a loss, because the player waits for a result with game time paused.
 */
#include "game/minigame/MiniGameHelper.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/minigame/MiniGame.h"
#include "game/minigame/MiniGameSos.h"
#include "tests/game/minigame/MiniGameFixture.h"

using Game::MiniGameHelper;
using Game::MiniGameSos;

namespace {

class MiniGameHelperTest : public MiniGameTests::MiniGameFixture {
protected:
    // Steps until the top view is the named one; false after ten seconds without it.
    bool StepUntilTop(const std::string& name) {
        // 600 frames of 1/60 s are the ten seconds. A matching name alone is not enough: the view
        // must also be interactable, so one that is still opening does not count.
        for (int i = 0; i < 600; ++i) {
            if (TopViewName() == name && _container->GetTopView()->GetInteractable()) {
                return true;
            }
            Step(1, Frame);
        }
        return false;
    }

    // Plays one chain up to the mini-game's view and returns the intro's title.
    std::string PlayChainToMiniGame() {
        MiniGameHelper::Start();
        EXPECT_TRUE(StepUntilTop("MiniGameStart"));
        EXPECT_TRUE(StepUntilTop("MiniGameIntro"));
        // The title has to be read now, while the intro is on top; it is what later tells which
        // mini-game was picked.
        const std::string title = _container->GetTopView()
                                      ->GetSceneObject()
                                      .GetTransform()
                                      .Find("Panel/Title")
                                      ->GetSceneObject()
                                      .GetComponent<Engine::Text>()
                                      ->GetText();
        // The pick is not known here, so the wait looks for a MiniGame component instead of a
        // name. On a timeout the loop just ends and the caller's checks fail.
        for (int i = 0; i < 600; ++i) {
            const VxFramework::View* top = _container->GetTopView();
            if (top != nullptr && top->GetSceneObject().GetComponent<Game::MiniGame>() != nullptr) {
                break;
            }
            Step(1, Frame);
        }
        return title;
    }

    // Gives the last part of the path, so templates/minigame/MiniGameMathQuiz becomes
    // MiniGameMathQuiz. Without a slash, npos + 1 wraps to 0 and the whole path is returned.
    static std::string ViewName(const Game::MiniGameConfig& config) {
        const std::string& path = config.View().GetPath();
        return path.substr(path.find_last_of('/') + 1);
    }
};

TEST_F(MiniGameHelperTest, ChainsStartIntroAndTheCatalogueInOrderAfterARandomFirst) {
    const std::vector<Game::MiniGameConfig>& configs = MiniGameSos::Configs();
    ASSERT_EQ(configs.size(), 2u);
    // -1 stands for no mini-game chosen yet.
    EXPECT_EQ(MiniGameHelper::CurrentMiniGameIndex(), -1);

    std::vector<int> played;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string title = PlayChainToMiniGame();
        ASSERT_NE(_container->GetTopView(), nullptr);
        int index = -1;
        // Finds the index by title, which works as long as titles differ; with equal ones the last
        // would win.
        for (std::size_t i = 0; i < configs.size(); ++i) {
            if (configs[i].Title() == title) {
                index = static_cast<int>(i);
            }
        }
        ASSERT_GE(index, 0) << title;
        EXPECT_EQ(TopViewName(), ViewName(configs[static_cast<std::size_t>(index)]));
        played.push_back(index);
        EXPECT_TRUE(_completed.empty());
        _container->GetTopView()->Close();
        StepSeconds(0.5f);
        EXPECT_EQ(_completed, (std::vector<bool>{false})) << "nothing decided: a loss";
        // Emptied so that the next round again expects exactly one result.
        _completed.clear();
        EXPECT_EQ(_container->GetTopView(), nullptr);
    }
    // The first pick is random, so the order is checked relative to it: after 1 comes (1 + 1) % 2
    // = 0, and the third round is back at 1.
    EXPECT_EQ(played[1], (played[0] + 1) % 2);
    EXPECT_EQ(played[2], played[0]);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(MiniGameHelperTest, WaitsForAPendingPushInsteadOfFailing) {
    // No frame is stepped after this push, so it is still under way and the container refuses
    // another view when Start is called.
    Engine::Task<VxFramework::View*> other =
        VxFramework::ViewHelper::PushAsync(Engine::AssetReference("templates/minigame/MiniGameIntro"));
    ASSERT_FALSE(_container->CanPushNewView());
    MiniGameHelper::Start();
    ASSERT_TRUE(StepUntilTop("MiniGameStart"));
    ASSERT_TRUE(other.IsCompleted());
    EXPECT_NE(other.GetResult(), nullptr);
    // The view pushed by hand and the start view: waiting must not drop either.
    EXPECT_EQ(_container->GetViews().size(), 2u);
    EXPECT_TRUE(_completed.empty());
}

TEST_F(MiniGameHelperTest, ANewStartAbandonsThePendingPush) {
    MiniGameHelper::Start();
    MiniGameHelper::Start();
    ASSERT_TRUE(StepUntilTop("MiniGameStart"));
    // Gives the abandoned push time to show up, which would make a second view.
    StepSeconds(0.5f);
    EXPECT_EQ(_container->GetViews().size(), 1u);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(MiniGameHelperTest, WithoutAViewContainerTheMiniGameCountsAsLost) {
    // From here on _container points to a destroyed object and must not be used, which rules out
    // StepUntilTop in this test.
    GetWorld().DestroyImmediate(_container->GetSceneObject());
    MiniGameHelper::Start();
    // Checked without a step, so the loss is reported inside Start itself.
    EXPECT_EQ(_completed, (std::vector<bool>{false})) << "the player must not stay paused";
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "no view container"));
}

TEST_F(MiniGameHelperTest, AnEmptyCatalogueIsAContentErrorAndCountsAsLost) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("minigame-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "ConfigAssetSingleton");
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the catalogue is read.
    std::ofstream(folder / "ConfigAssetSingleton/Game.MiniGameSos.json")
        << R"({"type": "Game.MiniGameSos", "fields": {"_viewStart": "a", "_viewIntro": "b", "_configs": []}})";
    // The fixture's destructor puts the former data path back.
    Engine::Application::SetDataPath(folder.string());
    EXPECT_TRUE(MiniGameSos::Configs().empty());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "expected at least one mini-game"));

    // Enters the chain at the intro, and the task is already complete on return because there is
    // nothing to show.
    Engine::Task<> intro = MiniGameHelper::StartMiniGameIntro();
    EXPECT_TRUE(intro.IsCompleted());
    EXPECT_EQ(_completed, (std::vector<bool>{false}));
    EXPECT_EQ(MiniGameHelper::CurrentMiniGameIndex(), -1);
    // With an error code, remove_all reports a failed cleanup there instead of throwing.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST_F(MiniGameHelperTest, ShippedCatalogueHasViewsThatHoldTheirParts) {
    EXPECT_FALSE(MiniGameSos::ViewStart().GetPath().empty());
    EXPECT_FALSE(MiniGameSos::ViewIntro().GetPath().empty());
    for (const Game::MiniGameConfig& config : MiniGameSos::Configs()) {
        SCOPED_TRACE(config.Title());
        EXPECT_FALSE(config.Title().empty());
        // Views are not closed between configs, so each is pushed on top of the one before.
        const VxFramework::View* view = PushView(config.View().GetPath());
        ASSERT_NE(view, nullptr);
        EXPECT_NE(view->GetSceneObject().GetComponent<Game::MiniGame>(), nullptr);
    }
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 0u);
}

} // namespace
