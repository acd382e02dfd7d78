/*
 * Builds the row by creating one object from the template per answer and shifting it along x by
 * the number of marks already held. Marks are only ever appended to _items, so its size doubles as
 * the slot number of the next mark.
 */
#include "game/minigame/MiniGameMathQuizResult.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/ExtensionsSceneObject.h"
#include "game/minigame/MiniGameMathQuizResultItem.h"

namespace Game {

void MiniGameMathQuizResult::AddItem(bool correct) {
    const Engine::TemplateAsset* itemTemplate = _itemTemplate.Get();
    if (itemTemplate == nullptr) {
        Engine::Log::Error("MiniGameMathQuizResult on '" + GetSceneObject().GetName() +
                           "' has no mark template");
        return;
    }
    Engine::Transform* container = _itemContainer ? _itemContainer.Get() : &GetTransform();
    Engine::SceneObject& mark = VxFramework::ExtensionsSceneObject::Create(*itemTemplate, *container, false);
    auto* item = mark.GetComponent<MiniGameMathQuizResultItem>();
    if (item == nullptr) {
        Engine::Log::Error("the quiz mark template holds no MiniGameMathQuizResultItem");
        return;
    }
    // A mark without a RectTransform is not shifted, but it is still constructed and still takes
    // up a slot.
    if (auto* rectTransform = Engine::RectTransform::Of(mark.GetTransform())) {
        // Added to the position the template came with, so the template decides where the row
        // starts. With a spacing of 90 the first mark moves by 0 and the third, with two already
        // held, by 180.
        const Engine::Vector2 step(_itemSpacing * static_cast<float>(_items.size()), 0.0f);
        rectTransform->SetAnchoredPosition(rectTransform->GetAnchoredPosition() + step);
    }
    item->Construct(correct);
    // Must follow the offset above: appended earlier, the mark would count itself and land one
    // step too far.
    _items.emplace_back(item);
}

std::vector<MiniGameMathQuizResultItem*> MiniGameMathQuizResult::Items() const {
    std::vector<MiniGameMathQuizResultItem*> items;
    for (const auto& handle : _items) {
        // Handles that no longer resolve are left out, so the result can be shorter than _items.
        if (MiniGameMathQuizResultItem* item = handle.Get()) {
            items.push_back(item);
        }
    }
    return items;
}

void MiniGameMathQuizResult::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_itemTemplate", _itemTemplate);
    Engine::VisitField(visitor, "_itemContainer", _itemContainer);
    Engine::VisitField(visitor, "_itemSpacing", _itemSpacing);
}

} // namespace Game
