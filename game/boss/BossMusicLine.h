#pragma once
// A two-point line in the level whose colours fade between an on pair and an off pair.
// Content fields: "_fadeInDuration", "_fadeInEase", "_fadeOutDuration", "_fadeOutEase",
// "_colorOn1", "_colorOn2", "_colorOff1", "_colorOff2". The line renderer is the one on its object.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

class BossMusicLine final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossMusicLine, "Game.BossMusicLine", Engine::Component)
public:
    // Sets the line's two points (world positions); nothing without a line renderer.
    void Construct(const glm::vec3& start, const glm::vec3& end);
    // Tweens the start and end colours to the on pair; replaces a running fade.
    void FadeIn();
    // Tweens the start and end colours to the off pair; replaces a running fade.
    void FadeOut();

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void FadeTo(const Engine::Color& start, const Engine::Color& end, float duration, Engine::Ease ease);

    float _fadeInDuration = 0.25f;
    Engine::Ease _fadeInEase = Engine::Ease::Linear;
    float _fadeOutDuration = 0.25f;
    Engine::Ease _fadeOutEase = Engine::Ease::Linear;
    Engine::Color _colorOn1{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _colorOn2{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _colorOff1{1.0f, 1.0f, 1.0f, 0.0f};
    Engine::Color _colorOff2{1.0f, 1.0f, 1.0f, 0.0f};
    Engine::Handle<Engine::LineRenderer> _line;
    Engine::TweenHandle _tween;
};

} // namespace Game
