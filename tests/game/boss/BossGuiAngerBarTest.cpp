/*
 * Checks the teacher's anger bar as it ships: which mood objects and fill sprite an anger value
 * selects, how a rise plays out over frames, and which portrait is shown. The fixture registers
 * the types, points the data path at the shipped content and instantiates the GUI template, so
 * these tests depend on the template's object and sprite names. Each test binds an anger value and
 * its maximum through Construct, then reads the result back from the GUI tree. Changing the bound
 * value afterwards starts an animation that advances as the world is stepped.
 */
#include "game/boss/BossGuiAngerBar.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "framework/data/DataValue.h"
#include "game/boss/BossGui.h"
#include "game/common/GameTypes.h"
#include "game/level/MapConfig.h"
#include "game/level/MapSos.h"
#include "tests/support/WorldFixture.h"

using namespace Game;
using Mood = BossGuiAngerBar::Mood;

namespace {

// The anger bar of the GUI template the teacher ships with.
class BossGuiAngerBarTest : public WorldFixture {
protected:
    // Registration and the data path come before the load, because the template is found under
    // that path and names its components by type. The check is an EXPECT because gtest's ASSERT
    // macros return from the function and cannot be used in a constructor.
    BossGuiAngerBarTest() : _previous(Engine::Application::DataPath()) {
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        RegisterGameTypes();
        Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
        VxFramework::ScriptCallback::SafeInstance();
        auto* asset = Engine::Resources::Load<Engine::TemplateAsset>("templates/boss/TeacherGui");
        EXPECT_NE(asset, nullptr);
        _gui = &Engine::Instantiate(*asset);
        _bar = _gui->GetComponent<BossGui>()->AngerBar();
    }
    ~BossGuiAngerBarTest() override { Engine::Application::SetDataPath(_previous); }

    // The mood and background objects shown now, in template order.
    std::string Shown() const {
        // Joins the names of the active objects with spaces, for example "BgFurious MoodFurious".
        // Comparing the whole string proves both that the right objects are on and that the others
        // are off.
        std::string shown;
        for (const char* name :
             {"BgFurious", "BgCrazy", "MoodHappy", "MoodAnnoyed", "MoodFurious", "MoodCrazy"}) {
            const Engine::Transform* child = _gui->GetTransform().Find(name);
            EXPECT_NE(child, nullptr) << name;
            if (child != nullptr && child->GetSceneObject().IsActiveSelf()) {
                shown += shown.empty() ? name : std::string(" ") + name;
            }
        }
        return shown;
    }
    std::string FillSprite() const {
        const Engine::Sprite* sprite = _bar->ImgFill()->GetSprite();
        return sprite != nullptr ? sprite->GetName() : "none";
    }

    std::string _previous;
    Engine::SceneObject* _gui = nullptr;
    BossGuiAngerBar* _bar = nullptr;
};

TEST_F(BossGuiAngerBarTest, MoodsIncludeTheTopOfEachQuarter) {
    ASSERT_NE(_bar, nullptr);
    struct Case {
        int Anger;
        const char* Shown;
        const char* Fill;
    };
    // With a maximum of 100 the quarters end at 25, 50, 75 and 100, and each end still belongs to
    // the lower mood: 25 is happy, 26 is annoyed. The fill sprite changes once, above one half,
    // and the backgrounds appear from there on.
    const Case cases[] = {
        {0, "MoodHappy", "anger_bar_fill_happy"},
        {25, "MoodHappy", "anger_bar_fill_happy"},
        {26, "MoodAnnoyed", "anger_bar_fill_happy"},
        {50, "MoodAnnoyed", "anger_bar_fill_happy"},
        {51, "BgFurious MoodFurious", "anger_bar_fill_angry"},
        {75, "BgFurious MoodFurious", "anger_bar_fill_angry"},
        {76, "BgCrazy MoodCrazy", "anger_bar_fill_angry"},
        {100, "BgCrazy MoodCrazy", "anger_bar_fill_angry"},
        {130, "BgCrazy MoodCrazy", "anger_bar_fill_angry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("anger " + std::to_string(c.Anger));
        VxFramework::DataValue<int> anger(c.Anger);
        // No step follows Construct, so the starting value has to show at once and not be animated
        // in.
        _bar->Construct(anger, 100);
        EXPECT_EQ(Shown(), c.Shown);
        EXPECT_EQ(FillSprite(), c.Fill);
    }
    EXPECT_FLOAT_EQ(_bar->ImgFill()->GetFillAmount(), 1.0f) << "anger past the maximum fills the bar";
    // The last case left 130 of 100 on the bar, so the value itself is capped as well as the fill.
    EXPECT_FLOAT_EQ(_bar->CurrentValue(), 100.0f);

    // A maximum of 0 gives no usable ratio, so 5 out of 0 must fall back to the lowest mood and
    // not count as a full bar.
    VxFramework::DataValue<int> none(5);
    _bar->Construct(none, 0);
    EXPECT_EQ(Shown(), "MoodHappy") << "an empty range is happy";
}

TEST_F(BossGuiAngerBarTest, ARiseAnimatesThroughEveryMoodWithinItsDuration) {
    VxFramework::DataValue<int> anger(10);
    _bar->Construct(anger, 100);
    anger.SetValue(80);
    // Seeded right after SetValue, while the bar still shows the mood for 10. This catches a bar
    // that jumps straight to 80.
    std::vector<Mood> moods{_bar->CurrentMood()};
    // 19 frames of 1/60 s are about 0.32 s, and the rise has to finish within them. A mood is
    // added when it differs from the last one, so the list holds the order of changes, with 25, 50
    // and 75 crossed on the way.
    for (int frame = 0; frame < 19; ++frame) {
        Step(1, 1.0f / 60.0f);
        if (moods.back() != _bar->CurrentMood()) {
            moods.push_back(_bar->CurrentMood());
        }
    }
    EXPECT_EQ(moods, (std::vector<Mood>{Mood::Happy, Mood::Annoyed, Mood::Furious, Mood::Crazy}));
    EXPECT_FLOAT_EQ(_bar->CurrentValue(), 80.0f);
    EXPECT_EQ(Shown(), "BgCrazy MoodCrazy");
}

TEST_F(BossGuiAngerBarTest, ThePortraitShowsTheCurrentMapsBossIconAtItsSize) {
    const MapConfig* map = MapSos::ConfigCurrent();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->BossIcon(), nullptr);
    Engine::Image* portrait =
        _gui->GetTransform().Find("Portrait")->GetSceneObject().GetComponent<Engine::Image>();
    // Clearing the sprite first means the one found later was set by Construct and did not come
    // with the template.
    portrait->SetSprite(nullptr);
    VxFramework::DataValue<int> anger(0);
    _bar->Construct(anger, 100);
    EXPECT_EQ(portrait->GetSprite(), map->BossIcon());
    // The expected size is the sprite's pixel size divided by the image's pixels per unit: 200 x
    // 100 pixels at 2 per unit would give 100 x 50.
    const Engine::Vector2 size = map->BossIcon()->GetRect().Size() / portrait->GetPixelsPerUnit();
    EXPECT_FLOAT_EQ(portrait->GetRectTransform().GetSizeDelta().x, size.x);
    EXPECT_FLOAT_EQ(portrait->GetRectTransform().GetSizeDelta().y, size.y);
    // Warnings fail the test too, since plain log entries are the one level accepted.
    for (const Engine::LogEntry& entry : _log.Entries()) {
        EXPECT_EQ(entry.Level, Engine::LogLevel::Log) << entry.Message;
    }
}

} // namespace
