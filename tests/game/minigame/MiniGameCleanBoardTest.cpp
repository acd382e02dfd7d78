/*
 * Plays the board-wiping mini-game on its shipped template and checks how it ends: by progress, by
 * the surface's completion or by time. Open takes the view and caches the board, its surface and
 * its countdown, which the tests then drive directly or by raising the surface's events. The
 * outcome is read twice, first on the board at once and then in the fixture's journal of events
 * after the view has had time to close. Game time stays paused throughout, so what moves here does
 * so on unscaled time.
 */
#include "game/minigame/MiniGameCleanBoard.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/content/ContentContext.h"
#include "engine/content/HierarchyReader.h"
#include "engine/ui_effects/ScratchSurface.h"
#include "game/common/GuiTextTimeCountdown.h"
#include "tests/game/minigame/MiniGameFixture.h"

using Game::MiniGameCleanBoard;

namespace {

// Serves as an asset path for PushView and, with the folder and .json added, as a file path for
// OpenWithDuration.
constexpr const char* s_boardPath = "templates/minigame/MiniGameCleanBoard";

class MiniGameCleanBoardTest : public MiniGameTests::MiniGameFixture {
protected:
    // Fatal assertions need a function that returns void, so the parts are handed over through
    // members.
    void Open(VxFramework::View* view) {
        ASSERT_NE(view, nullptr);
        _view = view;
        _board = view->GetSceneObject().GetComponent<MiniGameCleanBoard>();
        _surface = view->GetSceneObject().GetComponentInChildren<Engine::ScratchSurface>();
        _timer = view->GetSceneObject().GetComponentInChildren<Game::GuiTextTimeCountdown>(true);
        ASSERT_NE(_board, nullptr);
        ASSERT_NE(_surface, nullptr);
        ASSERT_NE(_timer, nullptr);
    }

    // The shipped board with its time limit replaced, opened on the container.
    VxFramework::View* OpenWithDuration(float duration) {
        // The limit is changed in a parsed copy, so the shipped file stays as it is. The last
        // argument of parse lets the content hold comments.
        std::ifstream file(std::string(CLASSROOM_CONTENT_DIR) + "/" + s_boardPath + ".json");
        std::stringstream text;
        text << file.rdbuf();
        nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, true, true);
        // Looks through the first object's components, where the board is expected; the other
        // objects keep their fields.
        for (nlohmann::json& component : document["objects"][0]["components"]) {
            if (component["type"] == "Game.MiniGameCleanBoard") {
                component["fields"]["_duration"] = duration;
            }
        }
        Engine::ContentContext context(s_boardPath);
        // Builds the hierarchy under the container's transform and opens it there directly, since
        // a push by path would load the unchanged template.
        auto* view =
            Engine::HierarchyReader::Build(GetWorld(), document, context, &_container->TransformCached())
                .front()
                ->GetComponent<VxFramework::View>();
        EXPECT_EQ(context.ErrorCount(), 0);
        _container->OpenView(*view);
        Step(1, Frame);
        return view;
    }

    // A sound without an audio source counts as not paused.
    bool IsSoundPaused() const {
        const Engine::AudioSource* source = _board->WipingSound().GetAudioSource();
        return source != nullptr && source->IsPaused();
    }

    VxFramework::View* _view = nullptr;
    MiniGameCleanBoard* _board = nullptr;
    Engine::ScratchSurface* _surface = nullptr;
    Game::GuiTextTimeCountdown* _timer = nullptr;
};

TEST_F(MiniGameCleanBoardTest, WipingPastTheThresholdWinsAndLeavesNoChalk) {
    Open(PushView(s_boardPath));
    EXPECT_TRUE(_surface->IsInputEnabled());
    EXPECT_TRUE(_surface->IsCardEnabled());
    EXPECT_TRUE(_timer->IsActiveAndEnabled());
    ASSERT_TRUE(_board->WipingSound().IsPlaying());
    EXPECT_TRUE(IsSoundPaused()) << "silent until the player wipes";

    // A short stroke in the surface's own coordinates: enough to make progress, too little to win.
    _surface->EraseLocal(Engine::Vector2(0.0f), Engine::Vector2(50.0f, 0.0f));
    EXPECT_GT(_surface->GetProgress(), 0.0f);
    EXPECT_FALSE(_board->IsEnded());
    EXPECT_FALSE(IsSoundPaused());
    StepSeconds(0.05f);
    EXPECT_FALSE(IsSoundPaused());
    // 3 frames and then 6 make 0.15 s since the stroke, past the tenth of a second.
    StepSeconds(0.1f);
    EXPECT_TRUE(IsSoundPaused()) << "paused a tenth of a second after the last progress";

    // Raised by hand, so the surface itself is still mostly chalked; the full progress read below
    // can only come from the board's reaction to the win.
    _surface->EventProgress.Raise(0.95f);
    EXPECT_TRUE(_board->IsEnded());
    EXPECT_TRUE(_board->IsWin());
    EXPECT_FLOAT_EQ(_surface->GetProgress(), 1.0f) << "the rest of the chalk is wiped on a win";
    EXPECT_FALSE(_timer->IsEnabled());
    EXPECT_EQ(_achievements, (std::vector<int>{13}));

    // The handle is copied while the board exists, because the view is closed by the time it is
    // checked.
    const VxFramework::AudioPlayerHandle sound = _board->WipingSound();
    StepSeconds(0.5f);
    EXPECT_EQ(_completed, (std::vector<bool>{true}));
    EXPECT_FALSE(sound.IsPlaying()) << "the looping sound stops with the view";
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
}

struct ProgressCase {
    float Progress;
    bool Ends;
};

class MiniGameCleanBoardProgressTest : public MiniGameCleanBoardTest,
                                       public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(MiniGameCleanBoardProgressTest, EndsWonOnlyAtTheThreshold) {
    Open(PushView(s_boardPath));
    _surface->EventProgress.Raise(GetParam().Progress);
    EXPECT_EQ(_board->IsEnded(), GetParam().Ends);
    EXPECT_EQ(_board->IsWin(), GetParam().Ends);
}

// 0.949 and 0.95 stand on either side of the limit and show that the limit itself already wins.
INSTANTIATE_TEST_SUITE_P(Threshold, MiniGameCleanBoardProgressTest,
                         ::testing::Values(ProgressCase{0.5f, false}, ProgressCase{0.949f, false},
                                           ProgressCase{0.95f, true}, ProgressCase{1.0f, true}));

TEST_F(MiniGameCleanBoardTest, TheSurfacesCompletionWinsOnce) {
    Open(PushView(s_boardPath));
    _surface->EventCompleted.Raise();
    // The second completion arrives after the end and must add neither a result nor an
    // achievement.
    _surface->EventCompleted.Raise();
    EXPECT_TRUE(_board->IsWin());
    StepSeconds(0.5f);
    EXPECT_EQ(_completed, (std::vector<bool>{true}));
    EXPECT_EQ(_achievements, (std::vector<int>{13}));
}

TEST_F(MiniGameCleanBoardTest, TimeUpLosesAndLeavesTheBoardAsItIs) {
    Open(OpenWithDuration(2.0f));
    _surface->EraseLocal(Engine::Vector2(0.0f), Engine::Vector2(50.0f, 0.0f));
    const float progress = _surface->GetProgress();
    // 1.9 s is 114 frames, and with the opening frame still under the 2 s limit; the 12 frames
    // that follow pass it.
    StepSeconds(1.9f);
    EXPECT_FALSE(_board->IsEnded());
    StepSeconds(0.2f);
    EXPECT_TRUE(_board->IsEnded());
    EXPECT_FALSE(_board->IsWin());
    // Unlike a win, a loss does not wipe the remaining chalk.
    EXPECT_FLOAT_EQ(_surface->GetProgress(), progress);
    StepSeconds(0.5f);
    EXPECT_EQ(_completed, (std::vector<bool>{false}));
    EXPECT_TRUE(_achievements.empty());
}

TEST_F(MiniGameCleanBoardTest, NoDurationMeansNoTimeLimit) {
    Open(OpenWithDuration(0.0f));
    EXPECT_FALSE(_timer->IsEnabled());
    // 600 steps of 0.1 s make a full minute without an end.
    Step(600, 0.1f);
    EXPECT_FALSE(_board->IsEnded());
    EXPECT_TRUE(_completed.empty());
}

} // namespace
