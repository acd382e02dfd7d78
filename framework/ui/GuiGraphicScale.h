#pragma once
// Press feedback for a UI element: the target scales uniformly from the rest scale (_scaleValue.x) to
// the pressed scale (_scaleValue.y) while a pointer holds it down over it, and back when released
// or dragged off; unscaled time. The tween exists from the first press to the next deactivation.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

namespace VxFramework {

class GuiGraphicScale final : public Engine::Component,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler,
                              public Engine::IPointerEnterHandler,
                              public Engine::IPointerExitHandler,
                              public Engine::IPointerClickHandler {
    ENGINE_OBJECT_TYPE(GuiGraphicScale, "VxFramework.GuiGraphicScale", Engine::Component)
public:
    // The shortest tween duration allowed, in seconds.
    static constexpr float MinimumDuration = 0.1f;

    // The scaled transform (the component's own when none is set).
    Engine::Transform* GetTarget() const { return _target.Get(); }
    void SetTarget(Engine::Transform* target) { _target = target; }
    // x the rest scale, y the pressed scale (default 1, 0.9); applies to the next tween built.
    Engine::Vector2 GetScaleValue() const { return _scaleValue; }
    void SetScaleValue(const Engine::Vector2& value) { _scaleValue = value; }
    // Seconds (default 0.1; shorter values count as MinimumDuration).
    float GetScaleDuration() const { return _scaleDuration; }
    void SetScaleDuration(float duration) { _scaleDuration = duration; }
    // Default Linear.
    Engine::Ease GetScaleEase() const { return _scaleEase; }
    void SetScaleEase(Engine::Ease ease) { _scaleEase = ease; }
    // True between a pointer down and its up while active.
    bool IsDown() const { return _isDown; }

    // Builds the tween if needed, then plays towards the pressed scale.
    void ScaleUp();
    // Builds the tween if needed, then plays towards the rest scale.
    void ScaleDown();

    // Pressed: towards the pressed scale.
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    // Released: towards the rest scale.
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    // Dragged back over the element while pressed: towards the pressed scale.
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    // Dragged off the element while pressed: towards the rest scale.
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    // Nothing.
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    // Returns the target to the rest scale, drops the tween and forgets the press.
    void OnDeactivate() override;
    void OnDestroyed() override;

private:
    void EnsureTween();

    Engine::Handle<Engine::Transform> _target;
    Engine::Vector2 _scaleValue{1.0f, 0.9f};
    float _scaleDuration = MinimumDuration;
    Engine::Ease _scaleEase = Engine::Ease::Linear;
    bool _isDown = false;
    Engine::Tween _tween;
};

} // namespace VxFramework
