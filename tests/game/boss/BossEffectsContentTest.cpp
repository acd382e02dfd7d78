/*
 * Instantiates the shipped teacher and checks what the player sees and hears of it: the status
 * marks that follow its anger, the stunned effect, its sounds and its anger bar. The fixture's
 * constructor makes the teacher without stepping it, so a test can still prepare the scene before
 * the teacher begins. Anger is set directly through the boss's AngerPoint value, and the marks and
 * the bar are expected to follow.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "framework/view/ViewContainer.h"
#include "game/boss/Boss.h"
#include "game/boss/BossConfig.h"
#include "game/boss/BossGui.h"
#include "game/boss/BossGuiAngerBar.h"
#include "game/boss/BossSfx.h"
#include "game/boss/BossVfx.h"
#include "game/common/GameTypes.h"
#include "tests/game/boss/ShippedContentFixture.h"

using namespace Game;

namespace {

// The shipped teacher template's GUI, effects and sounds. The copy is stepped only where the GUI
// needs the teacher to begin (its states need a map).
class BossEffectsContentTest : public ShippedContentFixture {
protected:
    BossEffectsContentTest() {
        auto* teacher = Engine::Resources::Load<Engine::TemplateAsset>("templates/boss/Teacher");
        EXPECT_NE(teacher, nullptr);
        _teacher = &Engine::Instantiate(*teacher);
        _boss = _teacher->GetComponent<Boss>();
    }

    // Finds a child by its slash-separated path below the teacher. A missing child is recorded as
    // a failure and the teacher itself is returned, so that the calling test can go on without a
    // null reference.
    Engine::SceneObject& Child(const char* path) const {
        Engine::Transform* child = _teacher->GetTransform().Find(path);
        EXPECT_NE(child, nullptr) << path;
        return child != nullptr ? child->GetSceneObject() : *_teacher;
    }

    Engine::SceneObject* _teacher = nullptr;
    Boss* _boss = nullptr;
};

TEST_F(BossEffectsContentTest, TheTeacherWearsItsMarksAndStunnedEffect) {
    ASSERT_NE(_boss, nullptr);
    auto* vfx = _teacher->GetComponent<BossVfx>();
    ASSERT_NE(vfx, nullptr);
    EXPECT_EQ(_boss->Vfx(), vfx);
    for (const char* mark : {"Status/StatusAnnoyed", "Status/StatusFurious", "Status/StatusCrazy",
                             "Status/Noticed", "Stunned"}) {
        EXPECT_FALSE(Child(mark).IsActiveSelf()) << mark << " starts hidden";
    }

    // Half of the maximum is already enough for the furious mark; with a maximum of 100 that is
    // 50.
    _boss->AngerPoint().SetValue(_boss->Config().AngerMax() / 2);
    EXPECT_TRUE(Child("Status/StatusFurious").IsActiveSelf());
    _boss->AngerPoint().SetValue(_boss->Config().AngerMax());
    EXPECT_TRUE(Child("Status/StatusCrazy").IsActiveSelf());
    // The marks replace one another, so reaching the maximum has to hide the one before.
    EXPECT_FALSE(Child("Status/StatusFurious").IsActiveSelf());

    vfx->SetNoticeEnabled(true);
    EXPECT_TRUE(Child("Status/Noticed").IsActiveSelf());
    vfx->SetStunnedEnabled(true);
    // The sparks are a child of the effect, and their state is read without a step: showing or
    // hiding the effect must start or stop them at once.
    auto* sparks = Child("Stunned/Sparks").GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_TRUE(sparks->IsPlaying()) << "showing the effect starts its sparks";
    vfx->SetStunnedEnabled(false);
    EXPECT_FALSE(sparks->IsPlaying());
    for (const Engine::LogEntry& entry : _log.Entries()) {
        EXPECT_NE(entry.Level, Engine::LogLevel::Error) << entry.Message;
    }
}

TEST_F(BossEffectsContentTest, EveryTeacherSoundPlays) {
    auto* sfx = _teacher->GetComponent<BossSfx>();
    ASSERT_NE(sfx, nullptr);
    EXPECT_EQ(_boss->Sfx(), sfx);
    sfx->PlaySlip();
    sfx->PlayAngry();
    sfx->PlayGrumble();
    sfx->PlayHit();
    sfx->PlayLookBackward();
    sfx->PlayPanic();
    sfx->PlayStartle();
    sfx->PlaySuspect();
    sfx->PlayStun();
    sfx->PlayTransform();
    sfx->PlayDie();
    sfx->PlayTeach();
    // Twelve calls, twelve players: each sound gets its own, and with no step in between none has
    // had time to end.
    EXPECT_EQ(VxFramework::AudioManager::PlayerCount(), 12u);
    EXPECT_TRUE(sfx->TeachAudioPlayer().IsPlaying()) << "the teacher's lesson is a loop";
    for (const Engine::LogEntry& entry : _log.Entries()) {
        EXPECT_NE(entry.Level, Engine::LogLevel::Error) << entry.Message;
    }
}

TEST_F(BossEffectsContentTest, TheTeacherBuildsItsAngerBarUnderTheViewContainer) {
    Engine::SceneObject& canvas = GetWorld().CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    // The container sits below a canvas and is given a RectTransform before the ViewContainer is
    // added.
    Engine::SceneObject& views = GetWorld().CreateObject("Views", &canvas.GetTransform());
    Engine::RectTransform::Require(views);
    views.AddComponent<VxFramework::ViewContainer>();
    // The teacher begins in this step, so the canvas and container have to exist by now for its
    // GUI to find a parent.
    Step();

    // The cast confirms that the GUI built from the template is the kind that carries an anger
    // bar.
    auto* gui = dynamic_cast<BossGui*>(_boss->Gui());
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(_boss->GuiObject()->GetTransform().GetParent(), &views.GetTransform());
    BossGuiAngerBar* bar = gui->AngerBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->MaxValue, static_cast<float>(_boss->Config().AngerMax()));
    _boss->AngerPoint().SetValue(_boss->Config().AngerMax());
    // 30 steps of 1/60 s give the bar half a second to follow the new value before its mood is
    // read.
    Step(30, 1.0f / 60.0f);
    EXPECT_EQ(bar->CurrentMood(), BossGuiAngerBar::Mood::Crazy);
}

} // namespace
