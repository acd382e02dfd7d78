/*
 * Keeps a number inside its bounds and mirrors it in the anchors of the fill and handle
 * rectangles. A pointer event passes MayDrag, UpdateDrag turns its position into a share of the
 * track, and SetNormalizedValue turns that into a value for Set, which clamps, stores, redraws and
 * then notifies. Reversed directions flip the share both when reading the pointer and when
 * drawing, so the stored value never depends on direction.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
    // Needed even when Set finds the value unchanged, because its place between the bounds moves:
    // 5 in 0 to 10 sits at 0.5, but at 0.75 once the minimum is -10.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::GetNormalizedValue() const {
    // Equal bounds leave no interval to divide by.
    if (_minValue == _maxValue) {
        return 0.0f;
    }
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float normalized) {
    // The share is clamped first, so the result stays between the bounds. With bounds 10 and 20,
    // 0.25 gives 12.5, which whole numbers then round to 12.
    SetValue(Mathf::LerpUnclamped(_minValue, _maxValue, Mathf::Clamp01(normalized)));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) {
        return;
    }
    Selectable::OnPointerDown(eventData);
    // Cleared on each accepted press, so an offset from an earlier grab cannot shift a press
    // beside the handle.
    _grabOffset = Vector2(0.0f);
    const Camera* camera = eventData.PressEventCamera.Get();
    const RectTransform* handle = _handleRect.Get();
    Vector2 local;
    if (handle != nullptr &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.Position, camera) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.Position, camera,
                                                                 local)) {
        // Only the grab point is stored; the value stays as it is until the pointer drags.
        _grabOffset = local;
    } else {
        UpdateDrag(eventData, camera);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on every move, so a slider that stops being interactable during a drag stops
    // following the pointer.
    if (!MayDrag(eventData)) {
        return;
    }
    UpdateDrag(eventData, eventData.PressEventCamera.Get());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.UseDragThreshold = false;
}

void Slider::VisitFields(FieldVisitor& visitor) {
    Selectable::VisitFields(visitor);
    VisitField(visitor, "_fillRect", _fillRect);
    VisitField(visitor, "_handleRect", _handleRect);
    VisitField(visitor, "_direction", _direction);
    VisitField(visitor, "_minValue", _minValue);
    VisitField(visitor, "_maxValue", _maxValue);
    VisitField(visitor, "_wholeNumbers", _wholeNumbers);
    VisitField(visitor, "_value", _value);
    VisitField(visitor, "_onValueChanged", _onValueChanged);
}

void Slider::OnCreated() {
    Selectable::OnCreated();
    // Assigned directly instead of through Set: a loaded value outside the bounds is corrected
    // without raising the event, and the visuals are laid out even if nothing changed.
    _value = ClampValue(_value);
    UpdateVisuals();
}

void Slider::OnActivate() {
    Selectable::OnActivate();
    _value = ClampValue(_value);
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    if (clamped == _value) {
        return;
    }
    _value = clamped;
    // The value and visuals are up to date before listeners run, so a listener that reads the
    // slider or sets it again sees the new state.
    UpdateVisuals();
    if (notify) {
        _onValueChanged.Invoke(clamped);
    }
}

// std::clamp requires low <= high, hence the sorting. NaN is replaced first because it would pass
// through the clamp and, never equal to itself, count as a change on each call. Rounding comes
// last: 2.5 becomes 2 and 3.5 becomes 4.
float Slider::ClampValue(float value) const {
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    float clamped = std::clamp(std::isnan(value) ? low : value, low, high);
    if (_wholeNumbers) {
        clamped = std::nearbyint(clamped);
    }
    return clamped;
}

// The result indexes vector components, 0 for x and 1 for y, so the dragging and drawing code
// serves both orientations.
int Slider::Axis() const {
    return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::IsReversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActiveAndEnabled() && IsInteractable() && eventData.Button == PointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
    const RectTransform* handle = _handleRect.Get();
    const RectTransform* fill = _fillRect.Get();
    // The handle's parent is the track; the fill's parent stands in when there is no handle or it
    // has no parent rectangle. With neither, the drag is ignored.
    const RectTransform* area = handle != nullptr ? handle->GetParentRectTransform() : nullptr;
    if (area == nullptr && fill != nullptr) {
        area = fill->GetParentRectTransform();
    }
    if (area == nullptr) {
        return;
    }
    const int axis = Axis();
    const Rect rect = area->GetRect();
    const float length = rect.Size()[axis];
    Vector2 local;
    if (length <= 0.0f ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.Position, camera, local)) {
        return;
    }
    // On a track 200 long, a pointer 50 from its start with a grab offset of 10 gives (50 - 10) /
    // 200 = 0.2, or 0.8 when reversed.
    const float along = Mathf::Clamp01((local - rect.Position() - _grabOffset)[axis] / length);
    SetNormalizedValue(IsReversed() ? 1.0f - along : along);
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float normalized = GetNormalizedValue();
    const float along = IsReversed() ? 1.0f - normalized : normalized;
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 anchorMin(0.0f);
        Vector2 anchorMax(1.0f);
        Image* image = fill->GetSceneObject().GetComponent<Image>();
        // A filled image keeps full anchors and takes the unflipped share. Other fills stretch
        // from the starting edge: 0.3 spans 0 to 0.3, or 0.7 to 1 when reversed.
        if (image != nullptr && image->GetImageType() == ImageType::Filled) {
            image->SetFillAmount(normalized);
        } else if (IsReversed()) {
            anchorMin[axis] = along;
        } else {
            anchorMax[axis] = along;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 anchorMin(0.0f);
        Vector2 anchorMax(1.0f);
        // Equal anchors on the axis pin the handle to one point there, while across the axis it
        // still spans its parent.
        anchorMin[axis] = along;
        anchorMax[axis] = along;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

} // namespace Engine
