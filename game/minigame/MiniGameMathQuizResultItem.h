#pragma once
// One mark of the sums quiz's result row: the right or the wrong sprite on the image of its object.
// Content fields: "_correct", "_incorrect" (sprites).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Sprite;
}

namespace Game {

class MiniGameMathQuizResultItem final : public Engine::Component {
    ENGINE_OBJECT_TYPE(MiniGameMathQuizResultItem, "Game.MiniGameMathQuizResultItem", Engine::Component)
public:
    // Shows the right or the wrong sprite; nothing without an image on the object.
    void Construct(bool correct);
    // Whether Construct was given a right answer.
    bool IsCorrect() const { return _isCorrect; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::Sprite> _correct;
    Engine::Handle<Engine::Sprite> _incorrect;
    bool _isCorrect = false;
};

} // namespace Game
