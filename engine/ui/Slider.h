#pragma once
// A selectable holding a value in [min, max], shown by a fill rectangle (stretched by its anchors,
// or by the fill amount of a Filled image on it) and a handle rectangle (anchored at the value),
// both inside their parents' rectangles. Pressing and dragging moves the value to the pointer along
// the direction's axis; dragging starts at once, without the drag threshold. A press on the handle
// keeps the grab point, so the handle does not jump. Whole numbers round half to even. Setting the
// value (or a bound that clamps it) raises OnValueChanged when it changes; SetValueWithoutNotify
// does not. Bounds given in the wrong order are used as the interval between them; NaN reads as
// the lower bound.
#include "engine/content/UiEvent.h"
#include "engine/math/Vector.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Camera;
class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ENGINE_OBJECT_TYPE(Slider, "Engine.Slider", Selectable)
public:
    // The rectangle stretched to show the value; may be null.
    RectTransform* GetFillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    // The rectangle placed at the value; may be null.
    RectTransform* GetHandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    // Default LeftToRight.
    SliderDirection GetDirection() const { return _direction; }
    void SetDirection(SliderDirection direction);
    // Default 0.
    float GetMinValue() const { return _minValue; }
    void SetMinValue(float value);
    // Default 1.
    float GetMaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    // The value snaps to whole numbers (default false).
    bool GetWholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);

    float GetValue() const { return _value; }
    // Clamped (and rounded for whole numbers); raises OnValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value's place between min and max, in [0, 1] (0 when they are equal).
    float GetNormalizedValue() const;
    void SetNormalizedValue(float normalized);
    // Raised with the new value.
    UiEvent<float>& GetOnValueChanged() { return _onValueChanged; }

    // A press off the handle moves the value to the pointer; on the handle it grabs it.
    void OnPointerDown(PointerEventData& eventData) override;
    // Moves the value with the pointer.
    void OnDrag(PointerEventData& eventData) override;
    // Turns the drag threshold off, so the value follows from the first move.
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnActivate() override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    int Axis() const;
    bool IsReversed() const;
    bool MayDrag(const PointerEventData& eventData) const;
    // Moves the value to the pointer.
    void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
    void UpdateVisuals();

    Handle<RectTransform> _fillRect;
    Handle<RectTransform> _handleRect;
    SliderDirection _direction = SliderDirection::LeftToRight;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    UiEvent<float> _onValueChanged;
    // Where the handle was grabbed, in its own space.
    Vector2 _grabOffset{0.0f};
};

} // namespace Engine

ENGINE_ENUM(Engine::SliderDirection, "SliderDirection", "Engine.SliderDirection",
            {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}})
