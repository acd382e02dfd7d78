#pragma once
// List and grid view tests: a 200 x 300 viewport with a ScrollRect on an overlay canvas, a content
// rectangle under it, and an inactive cell template that records what the view asks of its cells.
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui_lists/ListCell.h"
#include "tests/engine/ui/UiFixture.h"

namespace ListViewTests {

struct TestContext {
    int Selected = -1;
};

using TestCellBase = Engine::ListCell<std::string, TestContext>;

class TestCell : public TestCellBase {
    ENGINE_OBJECT_TYPE(TestCell, "Tests.ListTestCell", TestCellBase)
public:
    static inline int s_initialized = 0;

    int Updates = 0;
    std::string Shown;

    void Initialize() override { ++s_initialized; }
    void UpdateContent(const std::string& item) override {
        ++Updates;
        Shown = item;
    }
};

class ListViewFixture : public UiTests::UiFixture {
protected:
    ListViewFixture()
        : _viewport(MakeBox("Viewport", MakeCanvas().GetTransform(), 0, 0, 200, 300)),
          _scroll(_viewport.GetSceneObject().AddComponent<Engine::ScrollRect>()),
          _content(MakeRect("Content", _viewport.GetTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0})),
          _template(GetWorld().CreateObject("CellTemplate")) {
        TestCell::s_initialized = 0;
        _scroll.SetContent(&_content);
        _scroll.SetHorizontal(false);
        Engine::RectTransform::Require(_template).SetSizeDelta({200, 50});
        _template.AddComponent<TestCell>();
        _template.SetActive(false);
    }

    static std::vector<std::string> Items(int count, const std::string& prefix = "item") {
        std::vector<std::string> items;
        for (int i = 0; i < count; ++i) {
            items.push_back(prefix + std::to_string(i));
        }
        return items;
    }

    Engine::Image& _viewport;
    Engine::ScrollRect& _scroll;
    Engine::RectTransform& _content;
    Engine::SceneObject& _template;
};

} // namespace ListViewTests
