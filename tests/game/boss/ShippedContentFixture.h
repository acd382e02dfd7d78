#pragma once
// A fresh world with every layer's types registered, reading the shipped content folder (the
// including test defines CLASSROOM_CONTENT_DIR). AddViewContainer gives it the level's view
// container, under which the teacher builds its GUI.
#include <string>

#include "engine/app/Application.h"
#include "engine/content/EngineTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/core/ScriptCallback.h"
#include "framework/view/ViewContainer.h"
#include "game/common/GameTypes.h"
#include "tests/support/WorldFixture.h"

class ShippedContentFixture : public WorldFixture {
protected:
    ShippedContentFixture() : _previousDataPath(Engine::Application::DataPath()) {
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        Game::RegisterGameTypes();
        Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
        VxFramework::ScriptCallback::SafeInstance();
    }
    ~ShippedContentFixture() override { Engine::Application::SetDataPath(_previousDataPath); }

    void AddViewContainer() {
        Engine::SceneObject& canvas = GetWorld().CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        Engine::SceneObject& views = GetWorld().CreateObject("Views", &canvas.GetTransform());
        Engine::RectTransform::Require(views);
        views.AddComponent<VxFramework::ViewContainer>();
    }

private:
    std::string _previousDataPath;
};
