#pragma once
// UI tests: a fresh world with the UI types registered, an 800 x 600 screen at 160 dpi, helpers that
// build canvases and boxes at pixel positions, queue synthetic pointer events, and a temporary
// content folder for tests that load files.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/camera/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/TemporaryContentFolder.h"
#include "tests/support/WorldFixture.h"

namespace UiTests {

inline CallRecorder* s_calls = nullptr;

inline void Record(const std::string& call) {
    if (s_calls != nullptr) {
        s_calls->Add(call);
    }
}

inline std::string Name(const Engine::Component& component) {
    return component.GetSceneObject().GetName();
}

// Records press, click and hover events as "<object>.<event>".
class PressProbe : public Engine::Component,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerClickHandler,
                   public Engine::IPointerEnterHandler,
                   public Engine::IPointerExitHandler {
    ENGINE_OBJECT_TYPE(PressProbe, "Tests.PressProbe", Engine::Component)
public:
    int LastClickCount = 0;

    void OnPointerDown(Engine::PointerEventData&) override { Record(Name(*this) + ".Down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Record(Name(*this) + ".Up"); }
    void OnPointerClick(Engine::PointerEventData& data) override {
        LastClickCount = data.ClickCount;
        Record(Name(*this) + ".Click");
    }
    void OnPointerEnter(Engine::PointerEventData&) override { Record(Name(*this) + ".Enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { Record(Name(*this) + ".Exit"); }
};

// Records drag events as "<object>.<event>" and drags as "<object>.Drag dx,dy".
class DragProbe : public Engine::Component,
                  public Engine::IInitializePotentialDragHandler,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler {
    ENGINE_OBJECT_TYPE(DragProbe, "Tests.DragProbe", Engine::Component)
public:
    // Turns the drag threshold off, as an on-screen stick does.
    bool WithoutThreshold = false;

    void OnInitializePotentialDrag(Engine::PointerEventData& data) override {
        if (WithoutThreshold) {
            data.UseDragThreshold = false;
        }
        Record(Name(*this) + ".InitDrag");
    }
    void OnBeginDrag(Engine::PointerEventData&) override { Record(Name(*this) + ".BeginDrag"); }
    void OnDrag(Engine::PointerEventData& data) override {
        Record(Name(*this) + ".Drag " + std::to_string(static_cast<int>(data.Delta.x)) + "," +
               std::to_string(static_cast<int>(data.Delta.y)));
    }
    void OnEndDrag(Engine::PointerEventData&) override { Record(Name(*this) + ".EndDrag"); }
};

class UiFixture : public WorldFixture {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    UiFixture() {
        Engine::RegisterUiTypes();
        Engine::Screen::SetResolution(800, 600);
        Engine::Screen::SetDpi(160.0f);
        s_calls = &_calls;
    }
    ~UiFixture() override {
        s_calls = nullptr;
        _content.reset();
    }

    // A screen-space overlay canvas (world units are pixels at scale 1).
    Engine::Canvas& MakeCanvas(const std::string& name = "Canvas") {
        return GetWorld().CreateObject(name).AddComponent<Engine::Canvas>();
    }
    // A rectangle under parent set by its layout values.
    Engine::RectTransform& MakeRect(const std::string& name, Engine::Transform& parent,
                                    Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                    Engine::Vector2 pivot, Engine::Vector2 anchored,
                                    Engine::Vector2 sizeDelta) {
        Engine::RectTransform& rect =
            GetWorld().CreateObject(name, &parent).AddComponent<Engine::RectTransform>();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(anchored);
        return rect;
    }
    // An image covering [x, x + width] x [y, y + height] of the parent (pixels on a scale-1 overlay).
    Engine::Image& MakeBox(const std::string& name, Engine::Transform& parent, float x, float y, float width,
                           float height) {
        Engine::RectTransform& rect = MakeRect(name, parent, {0, 0}, {0, 0}, {0, 0}, {x, y}, {width, height});
        return rect.GetSceneObject().AddComponent<Engine::Image>();
    }

    Engine::EventSystem& Events() { return Engine::EventSystem::Of(GetWorld()); }
    void Down(Engine::Vector2 position, int pointer = 0) {
        Events().QueuePointer(pointer, Engine::PointerPhase::Down, position);
    }
    void Move(Engine::Vector2 position, int pointer = 0) {
        Events().QueuePointer(pointer, Engine::PointerPhase::Move, position);
    }
    void Up(Engine::Vector2 position, int pointer = 0) {
        Events().QueuePointer(pointer, Engine::PointerPhase::Up, position);
    }
    // Queued events are applied in the next frame.
    void StepFrame(float deltaTime = Frame) { Step(1, deltaTime); }
    void Tap(Engine::Vector2 position, int pointer = 0) {
        Down(position, pointer);
        Up(position, pointer);
        StepFrame();
    }

    // Points Application::DataPath at a fresh folder for this test.
    void UseContentFolder() { _content.emplace(); }
    // Writes a file under that folder.
    void WriteContent(const std::string& relativePath, const std::string& bytes) {
        _content->Write(relativePath, bytes);
    }
    bool HasError(const std::string& text) const { return _log.Contains(Engine::LogLevel::Error, text); }

    CallRecorder _calls;
    std::optional<TemporaryContentFolder> _content;
};

// Expects two vectors to match within tolerance.
inline void ExpectNear(Engine::Vector2 expected, Engine::Vector2 actual, float tolerance = 1e-3f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
}
inline void ExpectNear(Engine::Vector3 expected, Engine::Vector3 actual, float tolerance = 1e-3f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

} // namespace UiTests
