#pragma once
// The game's one-column list of T over the engine's virtualised list: designer-set cell template,
// and the shared selection rule: a tap selects the cell (refreshing the list when the selection
// changed) and scrolls it to the middle of the view.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui_lists/ListView.h"
#include "game/common/ScrollListContext.h"

namespace Game {

template <class T>
class ScrollList : public Engine::ListView<T, ScrollListContext> {
    using Base = Engine::ListView<T, ScrollListContext>;
    ENGINE_OBJECT_TYPE(ScrollList, "Game.ScrollList", Base)
public:
    // The designer's "_cellTemplate".
    Engine::SceneObject* CellTemplate() const override { return _cellTemplate.Get(); }
    void SetCellTemplate(Engine::SceneObject* cellTemplate) { _cellTemplate = cellTemplate; }
    // The template rectangle's width when scrolling horizontally, else its height; 0 without a
    // template (or without a rectangle on it).
    float CellSize() const override {
        const Engine::SceneObject* cellTemplate = _cellTemplate.Get();
        if (cellTemplate == nullptr) {
            return 0.0f;
        }
        const Engine::RectTransform* rect = Engine::RectTransform::Of(cellTemplate->GetTransform());
        if (rect == nullptr) {
            return 0.0f;
        }
        const Engine::Vector2 size = rect->GetRect().Size();
        return this->IsHorizontal() ? size.x : size.y;
    }

    // Selects the cell and scrolls it to the middle over the scroll duration, as a tap does.
    void SelectCell(int index) {
        UpdateSelection(index);
        this->ScrollTo(index, _scrollDuration, _scrollEase, 0.5f);
    }
    // Stores the selection and refreshes the list when it changed; never scrolls.
    void UpdateSelection(int index) {
        ScrollListContext& context = this->GetContext();
        if (index == context.SelectedIndex) {
            return;
        }
        context.SelectedIndex = index;
        this->Refresh();
    }
    // Seconds of the selection scroll (default 0.39).
    float GetScrollDuration() const { return _scrollDuration; }
    // Ease of the selection scroll (default OutSine).
    Engine::Ease GetScrollEase() const { return _scrollEase; }

    // Adds "_cellTemplate", "_scrollDuration" and "_scrollEase".
    void VisitFields(Engine::FieldVisitor& visitor) override {
        Base::VisitFields(visitor);
        Engine::VisitField(visitor, "_cellTemplate", _cellTemplate);
        Engine::VisitField(visitor, "_scrollDuration", _scrollDuration);
        Engine::VisitField(visitor, "_scrollEase", _scrollEase);
    }

protected:
    // Subscribes the tap handler to the context.
    void OnBegin() override {
        Base::OnBegin();
        this->GetContext().OnCellClicked.template Add<&ScrollList::Context_OnCellClicked>(this);
    }

private:
    void Context_OnCellClicked(int index) { SelectCell(index); }

    Engine::Handle<Engine::SceneObject> _cellTemplate;
    float _scrollDuration = 0.39f;
    Engine::Ease _scrollEase = Engine::Ease::OutSine;
};

} // namespace Game
