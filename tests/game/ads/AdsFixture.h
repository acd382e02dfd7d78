#pragma once
// The shipped content with every type registered, a lifecycle hub, a view container under a canvas
// (toasts and the break screen go there), a throwaway save folder and a recording advertisement
// facade.
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/content/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "framework/pool/PoolTemplateShared.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "game/ads/AdsDataBlock.h"
#include "game/common/GameTypes.h"
#include "game/common/GuiNotificationText.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/ads/FakeAdsSdk.h"
#include "tests/support/TemporarySaveFolder.h"

class AdsFixture : public UiTests::UiFixture {
protected:
    AdsFixture() : _previousData(Engine::Application::DataPath()) {
        Game::AdsDataBlock::ResetForTests();
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        Game::RegisterGameTypes();
        Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
        VxFramework::PoolTemplateShared::Init();
        VxFramework::ScriptCallback::SafeInstance();
        Engine::Canvas& canvas = MakeCanvas("Gui");
        Engine::SceneObject& views = GetWorld().CreateObject("Views", &canvas.GetTransform());
        Engine::RectTransform::Require(views);
        _container = &views.AddComponent<VxFramework::ViewContainer>();
    }
    ~AdsFixture() override {
        Engine::Time::SetTimeScale(1.0f);
        VxFramework::PoolTemplateShared::Init();
        Game::AdsDataBlock::ResetForTests();
        Engine::Application::SetDataPath(_previousData);
    }

    // The texts of the toasts raised so far.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (Game::GuiNotificationText* toast : GetWorld().FindObjectsByType<Game::GuiNotificationText>()) {
            texts.push_back(toast->GetSceneObject().GetComponentInChildren<Engine::Text>(true)->GetText());
        }
        return texts;
    }
    // The names of the stacked views, bottom first.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (VxFramework::View* view : _container->GetViews()) {
            names.push_back(view->GetSceneObject().GetName());
        }
        return names;
    }
    // Steps whole frames of the delta covering the seconds.
    void StepSeconds(float seconds, float deltaTime = Frame) {
        Step(static_cast<int>(seconds / deltaTime + 0.5f), deltaTime);
    }

    TemporarySaveFolder _save;
    std::string _previousData;
    FakeAdsSdk _sdk;
    VxFramework::ViewContainer* _container = nullptr;
};
