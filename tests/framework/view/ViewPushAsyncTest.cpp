/*
 * Tests pushing views whose template is loaded from an asset over several frames. The fixture
 * writes one small view file into a folder of its own and points the data path there, so the real
 * loader does the work. The container refuses further pushes while a load runs, and the loader's
 * reference count shows whether a handle was given back after a close, a cancel or a failure.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/AssetReference.h"
#include "engine/content/EngineTypes.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/view/ViewButtonOpen.h"
#include "framework/view/ViewHelper.h"
#include "tests/framework/view/ViewFixture.h"

using VxFramework::View;
using VxFramework::ViewHelper;

namespace {

// Relative to the data path and without the .json ending of the file written below; the same
// string is the key for reference counts.
constexpr const char* s_viewPath = "templates/views/AsyncView";

class ViewPushAsyncTest : public ViewFixture {
protected:
    ViewPushAsyncTest() {
        // The view file names its components by type, so both sets of types have to be registered
        // before it is loaded.
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        _folder = std::filesystem::temp_directory_path() /
                  ("view-test-" + std::to_string(::getpid()) + "-" + test->name());
        // Opening an output file does not create its folders, so they come first. The unnamed
        // stream below closes at the end of its statement, which puts the text on disk before any
        // load.
        std::filesystem::create_directories(_folder / "templates/views");
        std::ofstream(_folder / "templates/views/AsyncView.json")
            << R"({"objects": [{"name": "AsyncView", "components": [{"type": "Engine.CanvasGroup"},
               {"type": "VxFramework.View.View", "fields": {"_openDuration": 0.1, "_closeDuration": 0.1}}]}]})";
        _previousDataPath = Engine::Application::DataPath();
        Engine::Application::SetDataPath(_folder.string());
    }
    ~ViewPushAsyncTest() override {
        Engine::Application::SetDataPath(_previousDataPath);
        // With an error code a failed removal is ignored; the other overload could throw out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    Engine::AssetLoader& Loader() { return Engine::AssetLoader::Of(GetWorld()); }

    std::filesystem::path _folder;
    std::string _previousDataPath;
};

TEST_F(ViewPushAsyncTest, PushesAreRefusedWhileALoadRunsAndTheHandleIsReleasedAtCloseEnd) {
    // The load is still running when this returns, so the container is already closed to other
    // pushes, including the immediate kind tried next.
    Engine::Task<View*> push = ViewHelper::PushAsync(Engine::AssetReference(s_viewPath));
    EXPECT_FALSE(_container->CanPushNewView());

    Engine::SceneObject& original = MakeTemplate("Other");
    EXPECT_EQ(ViewHelper::Push(original), nullptr);
    Engine::Task<View*> refused = ViewHelper::PushAsync(Engine::AssetReference(s_viewPath));
    // A refused push completes at once with null and does not fault, so callers have to check the
    // result.
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_EQ(refused.GetResult(), nullptr);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "refused while another view is loading"));

    Step(4, Frame);
    ASSERT_TRUE(push.IsCompleted());
    View* view = push.GetResult();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(_container->CanPushNewView());
    EXPECT_EQ(_container->GetTopView(), view);
    // Exactly one reference: the refused push of the same asset has not kept one.
    EXPECT_EQ(Loader().GetReferenceCount(s_viewPath), 1);

    // Starts at -1 so that a listener that never ran cannot be mistaken for a count of 0. Reading
    // the count inside the event shows the handle is already released when this listener runs.
    int referencesAtCloseEnd = -1;
    view->OnCloseEnd().AddListener(
        Engine::Delegate<>::From([&] { referencesAtCloseEnd = Loader().GetReferenceCount(s_viewPath); }));
    StepSeconds(0.2f);
    view->Close();
    StepSeconds(0.2f);
    EXPECT_EQ(referencesAtCloseEnd, 0);
    EXPECT_EQ(_container->GetTopView(), nullptr);
    EXPECT_NE(ViewHelper::Push(original), nullptr);
}

// A cancelled load ends as cancelled and a missing asset as faulted, unlike a refusal, which gives
// null. Either way the container must accept pushes again, or one bad load would block it for
// good.
TEST_F(ViewPushAsyncTest, CancelledOrFailedLoadsClearTheLoadingStateAndReleaseTheirHandle) {
    Engine::CancellationSource source;
    Engine::Task<View*> cancelled =
        ViewHelper::PushAsync(Engine::AssetReference(s_viewPath), source.get_token());
    // Requested before any frame is stepped, so the load is still under way when it is cancelled.
    source.request_stop();
    Step(4, Frame);
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_TRUE(_container->CanPushNewView());
    EXPECT_EQ(Loader().GetReferenceCount(s_viewPath), 0);
    EXPECT_EQ(_container->GetTopView(), nullptr);

    Engine::Task<View*> failed = ViewHelper::PushAsync(Engine::AssetReference("templates/views/Missing"));
    Step(4, Frame);
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_TRUE(_container->CanPushNewView());
    EXPECT_EQ(_container->GetTopView(), nullptr);
}

TEST_F(ViewPushAsyncTest, SecondClickDuringALoadCancelsItAndIsRefusedThenALaterClickOpens) {
    Engine::SceneObject& object = GetWorld().CreateObject("OpenShop");
    Engine::Button& control = object.AddComponent<Engine::Button>();
    VxFramework::ViewButtonOpen& button = object.AddComponent<VxFramework::ViewButtonOpen>();
    button.ToggleAssetHandle();
    button.SetAsset(Engine::AssetReference(s_viewPath));
    std::vector<View*> opened;
    button.EventViewOpened.Add(
        Engine::Delegate<View*>::From([&opened](View* view) { opened.push_back(view); }));

    control.Press();
    // The second press cancels the first load, but that load has not wound down yet, so its own
    // push is refused and null is reported within the press.
    control.Press();
    EXPECT_EQ(opened, (std::vector<View*>{nullptr}));
    Step(4, Frame);
    // Still one report: the cancelled first press adds none of its own.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(_container->GetTopView(), nullptr);
    EXPECT_TRUE(_container->CanPushNewView());
    EXPECT_EQ(Loader().GetReferenceCount(s_viewPath), 0);

    // By now the cancelled load has cleared the loading state, so this press loads from the start
    // and reports the opened view.
    control.Press();
    Step(4, Frame);
    ASSERT_EQ(opened.size(), 2u);
    ASSERT_NE(opened[1], nullptr);
    EXPECT_EQ(_container->GetTopView(), opened[1]);
}

} // namespace
