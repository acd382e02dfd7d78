#pragma once
// Session-flow tests: a fresh world reading the shipped content, a fresh save folder and map
// progress, the lifecycle hub, a build list of empty gameplay and home scenes to load into, a view
// container under a canvas, and journals of the result events.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/events/Delegate.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "framework/core/StaticBus.h"
#include "framework/scene_loader/SceneLoader.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "game/common/EventResult.h"
#include "game/common/EventResultRevive.h"
#include "game/common/EventResultStarted.h"
#include "game/common/GameConstant.h"
#include "game/common/GameTypes.h"
#include "game/progress/MapDataBlock.h"
#include "tests/support/TemporarySaveFolder.h"
#include "tests/support/WorldFixture.h"

namespace FlowTests {

class FlowFixture : public WorldFixture {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    FlowFixture() : _previousData(Engine::Application::DataPath()) {
        Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        Game::RegisterGameTypes();
        Game::MapDataBlock::ResetForTests();
        auto empty = [](Engine::World&) {};
        GetWorld().SetBuildList({{std::string(Game::GameConstant::SceneGameplayPhase1), empty},
                                 {std::string(Game::GameConstant::SceneGameplayPhase2), empty},
                                 {std::string(Game::GameConstant::SceneHome), empty}});
        GetWorld().Boot();
        VxFramework::ScriptCallback::SafeInstance();
        VxFramework::StaticBus<Game::EventResultStarted>::Subscribe(
            Engine::Delegate<const Game::EventResultStarted*>::From(
                [this](const Game::EventResultStarted* event) {
                    _started.push_back(event->IsWin);
                    _viewsAtStarted = _container != nullptr ? _container->GetViews().size() : 0;
                }));
        VxFramework::StaticBus<Game::EventResultRevive>::Subscribe(
            Engine::Delegate<const Game::EventResultRevive*>::From(
                [this](const Game::EventResultRevive*) { ++_revives; }));
    }
    ~FlowFixture() override {
        Engine::Time::SetTimeScale(1.0f);
        Game::MapDataBlock::ResetForTests();
        Engine::Application::SetDataPath(_previousData);
    }

    // A canvas holding the scene's view container.
    VxFramework::ViewContainer& AddViewContainer() {
        Engine::SceneObject& canvas = GetWorld().CreateObject("Canvas");
        Engine::RectTransform::Require(canvas);
        canvas.AddComponent<Engine::Canvas>();
        Engine::SceneObject& views = GetWorld().CreateObject("Views", &canvas.GetTransform());
        Engine::RectTransform::Require(views);
        _container = &views.AddComponent<VxFramework::ViewContainer>();
        return *_container;
    }

    // Steps whole frames of the given delta covering the seconds.
    void StepSeconds(float seconds, float deltaTime = Frame) {
        Step(static_cast<int>(seconds / deltaTime + 0.5f), deltaTime);
    }

    // True while the scene loader runs a transition (a scene load was asked for).
    static bool IsSceneLoadRequested() {
        const VxFramework::SceneLoader* loader = VxFramework::SceneLoader::Instance();
        return loader != nullptr && loader->IsTransiting();
    }

    std::string ActiveSceneName() { return GetWorld().GetActiveScene().GetName(); }

    static void PostResult(Game::ResultType type) {
        VxFramework::StaticBus<Game::EventResult>::Post(Game::EventResult(type));
    }

    TemporarySaveFolder _saves;
    VxFramework::ViewContainer* _container = nullptr;
    std::vector<bool> _started;
    std::size_t _viewsAtStarted = 0;
    int _revives = 0;
    std::string _previousData;
};

} // namespace FlowTests
