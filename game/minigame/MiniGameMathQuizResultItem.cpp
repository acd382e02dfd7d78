/*
 * Records whether one answer was right and puts the matching sprite on the Image that shares its
 * object.
 */
#include "game/minigame/MiniGameMathQuizResultItem.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Game {

void MiniGameMathQuizResultItem::Construct(bool correct) {
    // Set ahead of the image lookup, so IsCorrect() holds the outcome even when there is no Image
    // to paint.
    _isCorrect = correct;
    if (auto* image = GetSceneObject().GetComponent<Engine::Image>()) {
        image->SetSprite(correct ? _correct.Get() : _incorrect.Get());
    }
}

void MiniGameMathQuizResultItem::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_correct", _correct);
    Engine::VisitField(visitor, "_incorrect", _incorrect);
}

} // namespace Game
