#pragma once
// The sums quiz's row of answer marks: one new mark per answered question, in answer order.
// Content fields: "_itemTemplate" (template asset of one mark, carrying a MiniGameMathQuizResultItem),
// "_itemContainer" (transform the marks go under), "_itemSpacing" (the step from one mark to the
// next along x, in the container's units, default 90; there is no layout component to do it).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class TemplateAsset;
class Transform;
} // namespace Engine

namespace Game {

class MiniGameMathQuizResultItem;

class MiniGameMathQuizResult final : public Engine::Component {
    ENGINE_OBJECT_TYPE(MiniGameMathQuizResult, "Game.MiniGameMathQuizResult", Engine::Component)
public:
    // Adds a mark for a right or a wrong answer under the container (this object's transform when
    // unset), one spacing step right of the previous mark; nothing, logged, without a template.
    void AddItem(bool correct);
    // The marks added so far, oldest first.
    std::vector<MiniGameMathQuizResultItem*> Items() const;

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::TemplateAsset> _itemTemplate;
    Engine::Handle<Engine::Transform> _itemContainer;
    float _itemSpacing = 90.0f;
    std::vector<Engine::Handle<MiniGameMathQuizResultItem>> _items;
};

} // namespace Game
