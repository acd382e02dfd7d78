#pragma once
// One answer button of the sums quiz: its letter, its answer, the right/wrong marks and a background
// that turns to the selected sprite when clicked.
// Content fields: "_txtIndex", "_txtAnswer" (texts), "_objCorrect", "_objIncorrect" (mark objects),
// "_imgBackground" (image), "_backgroundNormal", "_backgroundSelected" (sprites).
#include <string>

#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "framework/ui/GuiButton.h"

namespace Engine {
class Image;
class SceneObject;
class Sprite;
class Text;
} // namespace Engine

namespace Game {

class MiniGameMathQuizItem final : public VxFramework::GuiButton {
    ENGINE_OBJECT_TYPE(MiniGameMathQuizItem, "Game.MiniGameMathQuizItem", VxFramework::GuiButton)
public:
    // Raised on each click with this button, before its background turns to the selected sprite.
    Engine::Event<MiniGameMathQuizItem*> EventClicked;

    // Shows the button's letter.
    void SetIndexText(const std::string& letter);
    // Shows an answer with both marks hidden, the normal background, and makes the button clickable.
    void ShowAnswer(int answer);
    // Shows the right or the wrong mark.
    void ShowMark(bool correct);
    // The background sprite: selected or normal.
    void SetSelected(bool selected);
    // Whether the button takes clicks.
    void SetInteractable(bool interactable);

    // The answer shown; 0 before the first.
    int Answer() const { return _answer; }
    // Whether the right or the wrong mark is shown.
    bool IsCorrectMarkShown() const;
    bool IsIncorrectMarkShown() const;
    // The background's sprite; null without a background image.
    Engine::Sprite* BackgroundSprite() const;
    // The letter shown; empty without a letter text.
    std::string IndexText() const;

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // The click listeners, then the selected background.
    void Button_OnClick() override;

private:
    static void SetObjectActive(const Engine::Handle<Engine::SceneObject>& object, bool active);

    Engine::Handle<Engine::Text> _txtIndex;
    Engine::Handle<Engine::Text> _txtAnswer;
    Engine::Handle<Engine::SceneObject> _objCorrect;
    Engine::Handle<Engine::SceneObject> _objIncorrect;
    Engine::Handle<Engine::Image> _imgBackground;
    Engine::Handle<Engine::Sprite> _backgroundNormal;
    Engine::Handle<Engine::Sprite> _backgroundSelected;
    int _answer = 0;
};

} // namespace Game
