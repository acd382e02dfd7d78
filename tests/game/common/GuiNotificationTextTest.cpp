/*
 * Runs the notification toast, the sound catalogue, the touch controls and the button click sound
 * against the shipped content. The fixture registers the types, points the data path at that
 * content, and builds a canvas with a view container for toasts to appear in. A pushed toast is a
 * pooled copy of the catalogue's template: it plays on real time, then deactivates and is parked
 * for reuse. Pool, data path and time scale outlive a test, so the fixture resets them when it is
 * destroyed.
 */
#include "game/common/GuiNotificationText.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioPlayerHandle.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "framework/pool/PoolTemplateShared.h"
#include "framework/view/ViewContainer.h"
#include "game/common/ControlGuiJoystick.h"
#include "game/common/GameTypes.h"
#include "game/common/GuiButtonSfx.h"
#include "game/common/GuiNotificationTextHelper.h"
#include "game/common/GuiSos.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace Game;
using VxFramework::PoolTemplateShared;

namespace {

// The shipped content, a lifecycle hub and a view container under an overlay canvas.
class GuiContentTest : public UiTests::UiFixture {
protected:
    // The old data path is saved before SetDataPath replaces it. Types are registered before any
    // content is loaded, because templates name their components by type.
    GuiContentTest() : _previous(Application::DataPath()) {
        RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        RegisterGameTypes();
        Application::SetDataPath(CLASSROOM_CONTENT_DIR);
        PoolTemplateShared::Init();
        VxFramework::ScriptCallback::SafeInstance();
        _canvas = &MakeCanvas("Gui");
        SceneObject& container = GetWorld().CreateObject("Views", &_canvas->GetTransform());
        container.AddComponent<RectTransform>();
        _container = &container.AddComponent<VxFramework::ViewContainer>();
        // Gives the new container a frame to begin before a test pushes a toast that must land
        // under it.
        StepFrame();
    }
    ~GuiContentTest() override {
        Time::SetTimeScale(1.0f);
        PoolTemplateShared::Init();
        Application::SetDataPath(_previous);
    }

    // Counts the toast copies waiting for reuse. The pool is dereferenced without a null check, so
    // call this only after a toast has been pushed.
    static std::size_t Parked() {
        return PoolTemplateShared::GetPool(GuiSos::NotificationTemplate())->CountInactive();
    }
    static float Alpha(GuiNotificationText& toast) {
        return toast.GetSceneObject().GetComponent<CanvasGroup>()->GetAlpha();
    }

    std::string _previous;
    Canvas* _canvas = nullptr;
    VxFramework::ViewContainer* _container = nullptr;
};

TEST_F(GuiContentTest, ToastPlaysOnRealTimeAndGoesBackToThePool) {
    // Game time is paused, as under a mini-game.
    Time::SetTimeScale(0.0f);
    GuiNotificationText* toast = GuiNotificationTextHelper::Push("Map is locked");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetTransform().GetParent(), &_container->GetTransform());
    EXPECT_EQ("Map is locked", toast->GetSceneObject().GetComponentInChildren<Text>()->GetText());
    EXPECT_FLOAT_EQ(1.8f, toast->TotalDuration());

    // 24 frames are 0.4 s, by which time the intro is over. The expected height offset below is
    // 0.88 - 0.5 = 0.38 of the toast's own height.
    Step(24, 1.0f / 60.0f);
    // Fully grown, faded in and risen to 0.88 - 0.5 of its height.
    const float height = toast->GetSceneObject().GetComponent<RectTransform>()->GetRect().Height;
    EXPECT_FLOAT_EQ(1.0f, toast->GetTransform().GetLocalScale().x);
    EXPECT_FLOAT_EQ(1.0f, Alpha(*toast));
    EXPECT_NEAR(height * 0.38f, toast->GetTransform().GetLocalPosition().y, 1e-3f);

    // 104 frames in all, about 1.73 s: just short of the 1.8 s total, so the toast is still active
    // but mostly faded out.
    Step(80, 1.0f / 60.0f);
    EXPECT_TRUE(toast->GetSceneObject().IsActiveInHierarchy());
    EXPECT_LT(Alpha(*toast), 0.5f);
    // 110 frames are about 1.83 s, past the total, so the toast must now be inactive and counted
    // in the pool.
    Step(6, 1.0f / 60.0f);
    EXPECT_FALSE(toast->GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(1u, Parked());
}

TEST_F(GuiContentTest, QuickToastsEachTakeTheirOwnCopyAndCopiesReplayFromTheStart) {
    GuiNotificationText* first = GuiNotificationTextHelper::Push("one");
    // After 0.05 s the first toast is still playing and has not been parked, so the second push
    // cannot reuse it.
    Step(3, 1.0f / 60.0f);
    GuiNotificationText* second = GuiNotificationTextHelper::Push("two");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Two seconds outlast the 1.8 s of both toasts, leaving two parked copies.
    Step(120, 1.0f / 60.0f);
    EXPECT_EQ(2u, Parked());

    GuiNotificationText* again = GuiNotificationTextHelper::Push("three");
    // Which of the two parked copies comes back is left open; what matters is that no third one is
    // made.
    EXPECT_TRUE(again == first || again == second);
    Step(1, 1.0f / 60.0f);
    EXPECT_TRUE(again->GetSceneObject().IsActiveInHierarchy());
    // A reused copy must begin its fade-in anew. One frame in, its alpha is still close to 0,
    // whatever state the last run ended in.
    EXPECT_LT(Alpha(*again), 0.1f);
    Step(120, 1.0f / 60.0f);
    EXPECT_FALSE(again->GetSceneObject().IsActiveInHierarchy());
}

TEST_F(GuiContentTest, CatalogueHasAToastAndClickSounds) {
    ASSERT_NE(GuiSos::NotificationTemplate(), nullptr);
    // Instantiates the template directly, without the pool, to check the components that the toast
    // tests read through GetComponent.
    SceneObject& toast = Instantiate(*GuiSos::NotificationTemplate(), &_canvas->GetTransform());
    EXPECT_NE(toast.GetComponent<GuiNotificationText>(), nullptr);
    EXPECT_NE(toast.GetComponent<CanvasGroup>(), nullptr);
    ASSERT_FALSE(GuiSos::ButtonSfx().empty());
    // A non-empty list is not enough: a reference that cannot be resolved yields null, so each
    // entry is followed to its asset.
    for (const auto& sound : GuiSos::ButtonSfx()) {
        EXPECT_NE(sound.Get(), nullptr);
    }
}

TEST_F(GuiContentTest, TouchControlsFeedThePlayerActions) {
    // The asset that the on-screen controls are expected to feed. The test reads its actions
    // rather than the controls, so the whole path from touch to action is covered.
    const auto* actions = Resources::Load<InputActionAsset>("input/PlayerInput");
    ASSERT_NE(actions, nullptr);
    for (const std::string_view name :
         {InputActionAsset::Move, InputActionAsset::Look, InputActionAsset::Jump, InputActionAsset::PickUp,
          InputActionAsset::Use, InputActionAsset::Music}) {
        EXPECT_NE(actions->FindAction(name), nullptr) << name;
    }
    const auto* controls = Resources::Load<TemplateAsset>("templates/gui/TouchControls");
    ASSERT_NE(controls, nullptr);
    SceneObject& root = Instantiate(*controls, &_canvas->GetTransform());
    ASSERT_NE(root.GetComponentInChildren<ControlGuiJoystick>(), nullptr);
    StepFrame();

    // 800 x 600: the stick covers the lower left, the look area the right, the buttons the lower right.
    Down({160, 180}, 0);
    // Pointer 0 drags the stick 100 units straight up, which must give a full Move of 1 on y.
    Move({160, 280}, 0);
    Down({550, 500}, 1);
    Down({670, 130}, 2);
    StepFrame();
    // Pointer 1 is moved 40 units to the right one frame after its press, so the look area sees a
    // drag and not just a touch. Pointers 0 and 2 stay down meanwhile, which shows that the three
    // controls do not disturb each other.
    Move({590, 500}, 1);
    StepFrame();
    StepFrame();
    EXPECT_NEAR(1.0f, actions->FindAction(InputActionAsset::Move)->ReadVector2().y, 1e-4f);
    EXPECT_GT(actions->FindAction(InputActionAsset::Look)->ReadVector2().x, 0.0f);
    EXPECT_TRUE(actions->FindAction(InputActionAsset::Use)->IsPressed());
    EXPECT_FALSE(_log.Contains(LogLevel::Error, ""));
    EXPECT_FALSE(_log.Contains(LogLevel::Warning, ""));
}

TEST_F(GuiContentTest, ButtonWithoutItsOwnSoundsClicksWithTheCatalogues) {
    Image& button = MakeBox("Button", _canvas->GetTransform(), 0, 0, 100, 100);
    button.GetSceneObject().AddComponent<GuiButtonSfx>();
    StepFrame();
    ASSERT_FALSE(GuiSos::ButtonSfx().empty());
    // With no sounds of its own, the button is expected to play the catalogue's first entry. Find
    // can be asked about a sound that has not been played yet and then reports it as not playing.
    VxFramework::AudioConfig* click = GuiSos::ButtonSfx().front().Get();
    EXPECT_FALSE(VxFramework::AudioManager::Find(click).IsPlaying());
    Down({50, 50});
    StepFrame();
    EXPECT_TRUE(VxFramework::AudioManager::Find(click).IsPlaying());
}

} // namespace
