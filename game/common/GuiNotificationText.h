#pragma once
// A toast: a short message that grows in while it fades in and rises, stays, fades out and then
// goes back to the shared template pool. It plays on real time, so toasts show while game time is
// paused. The object carries a RectTransform (its height sets the rise) and a CanvasGroup.
// Content fields: "_text" (Text), "_fadeInDuration" (0.35), "_fadeInEase", "_scaleInDuration" (0.25),
// "_scaleInEase", "_moveInY" (start and end height as fractions of the toast's height, (0.79, 0.88)),
// "_moveInDuration" (0.4), "_moveInEase", "_holdDuration" (0.5), "_fadeOutDuration" (0.9),
// "_fadeOutEase"; eases default to Linear.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace Game {

class GuiNotificationText final : public Engine::Component {
    ENGINE_OBJECT_TYPE(GuiNotificationText, "Game.GuiNotificationText", Engine::Component)
public:
    // Shows the text and plays the toast from its beginning (a toast still playing starts over).
    void Construct(const std::string& text);
    // Seconds from the start to the release: the longest step of the entry, the hold, the fade out.
    float TotalDuration() const;

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    // Kills the sequence.
    void OnDestroyed() override;

private:
    void BuildSequence();

    Engine::Handle<Engine::Text> _text;
    float _fadeInDuration = 0.35f;
    Engine::Ease _fadeInEase = Engine::Ease::Linear;
    float _scaleInDuration = 0.25f;
    Engine::Ease _scaleInEase = Engine::Ease::Linear;
    Engine::Vector2 _moveInY{0.79f, 0.88f};
    float _moveInDuration = 0.4f;
    Engine::Ease _moveInEase = Engine::Ease::Linear;
    float _holdDuration = 0.5f;
    float _fadeOutDuration = 0.9f;
    Engine::Ease _fadeOutEase = Engine::Ease::Linear;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Engine::TweenHandle _sequence;
};

} // namespace Game
