#pragma once
// Tests of the framework's UI components: a fresh world with the UI types and the scripts' lifecycle
// hub, an 800 x 600 screen, and a canvas to put elements on.
#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "framework/core/ScriptCallback.h"
#include "tests/support/WorldFixture.h"

namespace UiComponentTests {

class UiComponentFixture : public WorldFixture {
protected:
    UiComponentFixture() {
        Engine::RegisterUiTypes();
        Engine::Screen::Reset();
        Engine::Screen::SetResolution(800, 600);
        VxFramework::ScriptCallback::SafeInstance();
    }
    ~UiComponentFixture() override { Engine::Screen::Reset(); }

    Engine::Canvas& MakeCanvas() { return GetWorld().CreateObject("Canvas").AddComponent<Engine::Canvas>(); }
    Engine::SceneObject& MakeChild(const std::string& name, Engine::Component& parent) {
        return GetWorld().CreateObject(name, &parent.GetTransform());
    }
};

} // namespace UiComponentTests
