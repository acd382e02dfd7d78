#pragma once
// Mini-game tests: a fresh world reading the shipped content, with a view container under a canvas,
// game time paused as the player pauses it, and a journal of the mini-game events.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/assets/AssetReference.h"
#include "engine/content/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/events/Delegate.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "framework/core/StaticBus.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "framework/view/ViewHelper.h"
#include "game/common/EventMiniGameCompleted.h"
#include "game/common/GameTypes.h"
#include "game/minigame/EventMiniGameAchievement.h"
#include "tests/support/WorldFixture.h"

namespace MiniGameTests {

class MiniGameFixture : public WorldFixture {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    MiniGameFixture() {
        _previousData = Engine::Application::DataPath();
        Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        Game::RegisterGameTypes();
        VxFramework::ScriptCallback::SafeInstance();
        Engine::SceneObject& canvas = GetWorld().CreateObject("Canvas");
        Engine::RectTransform::Require(canvas);
        canvas.AddComponent<Engine::Canvas>();
        Engine::SceneObject& views = GetWorld().CreateObject("Views", &canvas.GetTransform());
        Engine::RectTransform::Require(views);
        _container = &views.AddComponent<VxFramework::ViewContainer>();
        VxFramework::StaticBus<Game::EventMiniGameCompleted>::Subscribe(
            Engine::Delegate<const Game::EventMiniGameCompleted*>::From(
                [this](const Game::EventMiniGameCompleted* event) { _completed.push_back(event->IsWin()); }));
        VxFramework::StaticBus<Game::EventMiniGameAchievement>::Subscribe(
            Engine::Delegate<const Game::EventMiniGameAchievement*>::From(
                [this](const Game::EventMiniGameAchievement* event) {
                    _achievements.push_back(static_cast<int>(event->Type()));
                }));
        // The player pauses game time for the whole chain.
        Engine::Time::SetTimeScale(0.0f);
    }
    ~MiniGameFixture() override {
        Engine::Time::SetTimeScale(1.0f);
        Engine::Application::SetDataPath(_previousData);
    }

    // Steps whole frames covering the seconds.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / Frame + 0.5f), Frame); }

    // Pushes a shipped view and steps until it is up and has had its first frame.
    VxFramework::View* PushView(const std::string& path) {
        Engine::Task<VxFramework::View*> push =
            VxFramework::ViewHelper::PushAsync(Engine::AssetReference(path));
        for (int i = 0; i < 30 && !push.IsCompleted(); ++i) {
            Step(1, Frame);
        }
        EXPECT_TRUE(push.IsCompleted()) << path;
        VxFramework::View* view = push.IsCompleted() ? push.GetResult() : nullptr;
        Step(1, Frame);
        return view;
    }

    // The name of the top view's object; empty without one.
    std::string TopViewName() const {
        const VxFramework::View* top = _container->GetTopView();
        return top != nullptr ? top->GetSceneObject().GetName() : std::string();
    }

    VxFramework::ViewContainer* _container = nullptr;
    std::vector<bool> _completed;
    std::vector<int> _achievements;
    std::string _previousData;
};

} // namespace MiniGameTests
