#pragma once
// The focus ring: a picture that jumps onto a target control and shrinks from a large square down
// to the target's size plus a margin, drawing the eye to it.
// Content fields: "_duration" (s), "_ease", "_padding" (UI units), "_startSize" (1500), "_image",
// "_uiRect" (both found on the ring's own object when unset).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class RectTransform;
class Transform;
} // namespace Engine

namespace Game {

class TutorialGuiFocus final : public Engine::Component {
    ENGINE_OBJECT_TYPE(TutorialGuiFocus, "Game.TutorialGuiFocus", Engine::Component)
public:
    // Centres the ring on target, then moves it under parent (the target's parent when null) keeping
    // its world position, and shrinks it to the target's size. A null target is logged and ignored.
    void Focus(Engine::RectTransform* target, Engine::Transform* parent);
    // Sets the ring to the start size and tweens its size delta to (width, height) plus the padding
    // over the duration in game time, replacing a running shrink.
    void DoAnimation(float width, float height);
    // The ring's own rectangle; null (logged) when the object has none.
    Engine::RectTransform* UiRect();
    // The ring picture; null when the object has none.
    Engine::Image* GetImage();
    // The running shrink (inactive when none).
    const Engine::Tween& GetTween() const { return _tween; }
    // For rings made in code.
    void SetAnimation(float duration, Engine::Ease ease, float padding, float startSize);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Kills the shrink.
    void OnDestroyed() override;

private:
    float _duration = 0.5f;
    Engine::Ease _ease = Engine::Ease::OutSine;
    float _padding = 0.0f;
    float _startSize = 1500.0f;
    Engine::Handle<Engine::Image> _image;
    Engine::Handle<Engine::RectTransform> _uiRect;
    Engine::Tween _tween;
};

} // namespace Game
