/*
 * Runs the achievement catalogue, list screen and pop-up from the project's content directory
 * instead of a catalogue written by the test. One test checks the loaded configs field by field.
 * The others instantiate a UI template under a fresh canvas, advance frames and read the resulting
 * texts and active flags. All three tests end by requiring an empty error log, so a content
 * problem reported only as a logged error also fails them.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/Enum.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/achievement/AchievementHelper.h"
#include "game/achievement/AchievementNotification.h"
#include "game/achievement/AchievementScrollList.h"
#include "game/achievement/AchievementScrollListCell.h"
#include "game/achievement/AchievementSos.h"
#include "tests/game/achievement/AchievementFixture.h"

using namespace Game;

namespace {

class AchievementContentTest : public AchievementTests::AchievementFixture {
protected:
    // The base fixture is already built when this body runs, so the tests load from this directory
    // and not from a temporary one.
    AchievementContentTest() { Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR); }

    // Creates a separate canvas on each call and parents the template to it. The returned object
    // is the template's own root, so later lookup paths start below it.
    Engine::SceneObject& Place(const char* path) {
        auto* asset = Engine::Resources::Load<Engine::TemplateAsset>(path);
        EXPECT_NE(asset, nullptr) << path;
        Engine::SceneObject& canvas = GetWorld().CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        return Engine::Instantiate(*asset, &canvas.GetTransform());
    }
    // The path must lead to an object with a Text component, because neither lookup result is
    // checked before use.
    static std::string TextOf(Engine::SceneObject& root, const char* path) {
        return root.GetTransform().Find(path)->GetSceneObject().GetComponent<Engine::Text>()->GetText();
    }
};

TEST_F(AchievementContentTest, TheCatalogueHasACompleteAchievementForEveryKind) {
    const std::vector<AchievementConfig*> configs = AchievementSos::Configs();
    std::set<std::string> names;
    for (const AchievementConfig* config : configs) {
        SCOPED_TRACE(config->GetName());
        EXPECT_TRUE(names.insert(config->GetName()).second) << "names are save keys";
        EXPECT_FALSE(config->Title().empty());
        EXPECT_FALSE(config->Description().empty());
        EXPECT_NE(config->Icon(), nullptr);
        EXPECT_GT(config->ProgressGoal(), 0);
        EXPECT_GT(config->CoinReward(), 0);
    }
    // Casts 0 to 16, which is 17 kinds. A kind numbered above 16 stays unchecked until this bound
    // is raised.
    for (int kind = 0; kind <= 16; ++kind) {
        EXPECT_FALSE(AchievementHelper::GetConfigs(static_cast<AchievementType>(kind)).empty())
            << Engine::EnumToString(static_cast<AchievementType>(kind));
    }
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(AchievementContentTest, TheListScreenShowsTheCatalogueInCells) {
    const std::vector<AchievementConfig*> configs = AchievementSos::Configs();
    // Completed before the screen exists, so its first count has to come from stored data.
    Data(configs[0]->GetName()).Complete();
    Engine::SceneObject& screen = Place("templates/achievement/AchievementListView");
    Step();
    EXPECT_EQ(TextOf(screen, "Panel/Progress/Current"), "1");
    EXPECT_EQ(TextOf(screen, "Panel/Progress/Total"), std::to_string(configs.size()));
    bool firstShown = false;
    for (const AchievementScrollListCell* cell : GetWorld().FindObjectsByType<AchievementScrollListCell>()) {
        firstShown = firstShown || (cell->GetIndex() == 0 && cell->Config() == configs[0]);
    }
    EXPECT_TRUE(firstShown);
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(AchievementContentTest, ThePopUpShowsItselfForACompletionAndHidesAgain) {
    Engine::SceneObject& popup = Place("templates/achievement/AchievementNotification");
    Step();
    EXPECT_FALSE(popup.IsActiveSelf());
    AchievementConfig& config = *AchievementSos::Configs()[0];
    AchievementHelper::Complete(config);
    // 90 frames at 1/60 s make 1.5 s, by which time the title is up. The later 240 frames add 4 s,
    // enough for payment and hiding.
    Step(90, 1.0f / 60.0f);
    EXPECT_TRUE(popup.IsActiveSelf());
    EXPECT_EQ(TextOf(popup, "Title"), config.Title());
    Step(240, 1.0f / 60.0f);
    EXPECT_FALSE(popup.IsActiveSelf());
    EXPECT_TRUE(config.Data().IsClaimed);
    // Equality holds because the fixture starts with a fresh coin block and one achievement is
    // paid.
    EXPECT_EQ(PriceDataBlock::Get(PriceType::Coin)->GetValue(), config.CoinReward());
    EXPECT_EQ(LoggedErrors(), "");
}

} // namespace
