/*
 * Drives one quiz button through handles to its texts, marks and images. ShowAnswer resets the
 * button for a new question, a click tells the listeners and then paints the selected sprite, and
 * ShowMark turns on a verdict mark over that state. Handles are resolved at the moment of use and
 * an unset widget is skipped, so a button lacking some of its widgets still runs the rest.
 */
#include "game/minigame/MiniGameMathQuizItem.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Game {

void MiniGameMathQuizItem::SetIndexText(const std::string& letter) {
    if (Engine::Text* text = _txtIndex.Get()) {
        text->SetText(letter);
    }
}

void MiniGameMathQuizItem::ShowAnswer(int answer) {
    // Stored before the text is looked up, so Answer() is right even on a button with no answer
    // text.
    _answer = answer;
    if (Engine::Text* text = _txtAnswer.Get()) {
        text->SetText(std::to_string(answer));
    }
    SetObjectActive(_objCorrect, false);
    SetObjectActive(_objIncorrect, false);
    // Takes back the selected sprite that a click on the previous question may have left.
    SetSelected(false);
    SetInteractable(true);
}

void MiniGameMathQuizItem::ShowMark(bool correct) {
    // Turns one mark on and leaves the other as it was; ShowAnswer is what hides both again.
    SetObjectActive(correct ? _objCorrect : _objIncorrect, true);
}

void MiniGameMathQuizItem::SetSelected(bool selected) {
    if (Engine::Image* image = _imgBackground.Get()) {
        // An unset sprite handle yields null here, and that null is passed to the image.
        image->SetSprite(selected ? _backgroundSelected.Get() : _backgroundNormal.Get());
    }
}

void MiniGameMathQuizItem::SetInteractable(bool interactable) {
    if (Engine::Button* button = Button()) {
        button->SetInteractable(interactable);
    }
}

bool MiniGameMathQuizItem::IsCorrectMarkShown() const {
    const Engine::SceneObject* mark = _objCorrect.Get();
    return mark != nullptr && mark->IsActiveSelf();
}

bool MiniGameMathQuizItem::IsIncorrectMarkShown() const {
    const Engine::SceneObject* mark = _objIncorrect.Get();
    return mark != nullptr && mark->IsActiveSelf();
}

Engine::Sprite* MiniGameMathQuizItem::BackgroundSprite() const {
    const Engine::Image* image = _imgBackground.Get();
    return image != nullptr ? image->GetSprite() : nullptr;
}

std::string MiniGameMathQuizItem::IndexText() const {
    const Engine::Text* text = _txtIndex.Get();
    return text != nullptr ? text->GetText() : std::string();
}

void MiniGameMathQuizItem::Button_OnClick() {
    GuiButton::Button_OnClick();
    // Listeners run while the background still has its old sprite. A listener that calls
    // SetSelected(false) on this item is overruled by the line after.
    EventClicked.Raise(this);
    SetSelected(true);
}

void MiniGameMathQuizItem::SetObjectActive(const Engine::Handle<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(active);
    }
}

void MiniGameMathQuizItem::VisitFields(Engine::FieldVisitor& visitor) {
    GuiButton::VisitFields(visitor);
    Engine::VisitField(visitor, "_txtIndex", _txtIndex);
    Engine::VisitField(visitor, "_txtAnswer", _txtAnswer);
    Engine::VisitField(visitor, "_objCorrect", _objCorrect);
    Engine::VisitField(visitor, "_objIncorrect", _objIncorrect);
    Engine::VisitField(visitor, "_imgBackground", _imgBackground);
    Engine::VisitField(visitor, "_backgroundNormal", _backgroundNormal);
    Engine::VisitField(visitor, "_backgroundSelected", _backgroundSelected);
}

} // namespace Game
