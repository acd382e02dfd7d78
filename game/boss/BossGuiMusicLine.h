#pragma once
// The guide line of a music note: a UI rectangle that starts a fixed offset short of the music
// button and reaches back to the note's spawn point, then shrinks towards the button as the note
// flies, fading in when it appears and out (then back to the shared pools) when its note is done.
// Content fields: "_fadeInDuration", "_fadeInEase", "_fadeOutDuration", "_fadeOutEase",
// "_offsetLength" (UI units, default 100). The canvas group and rectangle are those on its object.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Game {

class BossGuiMusicLine final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossGuiMusicLine, "Game.BossGuiMusicLine", Engine::Component)
public:
    // UI units per world unit of the rectangle, measured at the first Construct; 0 before.
    float ScaleFactor() const { return _scaleFactor; }

    // Lays the line from its current position towards end (world x, y) and shrinks its length to 0
    // over duration seconds of game time. Without a rectangle it does nothing.
    void Construct(const glm::vec2& end, float duration);
    // Fades the canvas group to 1; replaces a running fade.
    void FadeIn();
    // Fades the canvas group to 0, then gives the line back to the shared pools; replaces a running
    // fade. Returns the fade (empty without a canvas group, when the line is given back at once).
    Engine::TweenHandle FadeOut();

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Release();

    float _fadeInDuration = 0.25f;
    Engine::Ease _fadeInEase = Engine::Ease::Linear;
    float _fadeOutDuration = 0.25f;
    Engine::Ease _fadeOutEase = Engine::Ease::Linear;
    float _offsetLength = 100.0f;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Engine::Handle<Engine::RectTransform> _rect;
    Engine::TweenHandle _tweenFade;
    Engine::TweenHandle _tweenShrink;
    float _scaleFactor = 0.0f;
};

} // namespace Game
