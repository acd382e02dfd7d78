#pragma once
// A scene with a view container under a canvas, view templates made in code, and an event journal.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "tests/support/WorldFixture.h"

class ViewFixture : public WorldFixture {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    ViewFixture() {
        Engine::SceneObject& canvas = GetWorld().CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        Engine::SceneObject& containerObject = GetWorld().CreateObject("Views", &canvas.GetTransform());
        Engine::RectTransform::Require(containerObject);
        _container = &containerObject.AddComponent<VxFramework::ViewContainer>();
    }

    // An inactive template holding a canvas group and a view with the given durations.
    Engine::SceneObject& MakeTemplate(const std::string& name, float open = 0.3f, float close = 0.3f,
                                      bool hideOnBlock = false) {
        Engine::SceneObject& object = GetWorld().CreateObject(name);
        object.SetActive(false);
        Engine::RectTransform::Require(object);
        object.AddComponent<Engine::CanvasGroup>();
        VxFramework::View& view = object.AddComponent<VxFramework::View>();
        view.SetDurations(open, close);
        view.SetHideOnBlock(hideOnBlock);
        return object;
    }

    // Records every process event of the view as "<tag>:<event>".
    void Journal(VxFramework::View& view, const std::string& tag) {
        const auto add = [this, tag](Engine::UiEvent<>& event, const std::string& what) {
            event.AddListener(
                Engine::Delegate<>::From([this, tag, what] { _events.push_back(tag + ":" + what); }));
        };
        add(view.OnOpenStart(), "OpenStart");
        add(view.OnOpenEnd(), "OpenEnd");
        add(view.OnCloseStart(), "CloseStart");
        add(view.OnCloseEnd(), "CloseEnd");
        add(view.OnRevealStart(), "RevealStart");
        add(view.OnRevealEnd(), "RevealEnd");
        add(view.OnHideStart(), "HideStart");
        add(view.OnHideEnd(), "HideEnd");
    }

    // Steps whole frames covering the seconds.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / Frame + 0.5f), Frame); }

    VxFramework::ViewContainer* _container = nullptr;
    std::vector<std::string> _events;
};
