/*
 * Displays a balance that lives in PriceDataBlock, keeping its own _currentValue for the number on
 * screen. A change event starts a tween that moves _currentValue toward the balance and redraws at
 * each step. Whatever sets the number directly must stop that tween first, or its next step would
 * overwrite it.
 */
#include "game/price/PriceBar.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/events/Delegate.h"
#include "engine/tween/VirtualTweens.h"
#include "engine/ui/Text.h"
#include "game/price/PriceDataBlock.h"

namespace Game {

VxFramework::DataValue<int>& PriceBar::Value() {
    // The reference outlives the pointer returned by Get because the block keeps its own share of
    // the value.
    return _value ? *_value : *PriceDataBlock::Get(_type);
}

void PriceBar::UpdateValue(int value) {
    _tween.Kill();
    _currentValue = value;
    Show();
}

void PriceBar::UpdateValueWithAnimation() {
    _tween.Kill();
    const int target = Value().GetValue();
    if (_updateDuration <= 0.0f) {
        UpdateValue(target);
        return;
    }
    // The count starts from the number on screen: if a count from 100 to 150 is at 120 when the
    // balance becomes 170, it goes on from 120.
    _tween = Engine::VirtualTweens::Int(*this, _currentValue, target, _updateDuration, [this](int step) {
                 _currentValue = step;
                 Show();
             }).SetUnscaled();
}

void PriceBar::OnCreated() {
    // Kept, so that destruction unsubscribes from the very value subscribed to.
    _value = PriceDataBlock::Get(_type);
    _value->EventValueChanged.Add(Engine::Delegate<int>::Bind<&PriceBar::Value_EventValueChanged>(this));
}

void PriceBar::OnBegin() {
    // Also stops a count started by a change before the first frame, which ran from 0.
    UpdateValue(Value().GetValue());
}

void PriceBar::OnDestroyed() {
    if (_value) {
        _value->EventValueChanged.Remove(
            Engine::Delegate<int>::Bind<&PriceBar::Value_EventValueChanged>(this));
    }
    // The tween's callback holds a raw this, so it must not run after destruction.
    _tween.Kill();
}

void PriceBar::Value_EventValueChanged(int /*value*/) {
    UpdateValueWithAnimation();
}

void PriceBar::Show() {
    if (Engine::Text* text = _txtCount.Get()) {
        text->SetText(std::to_string(_currentValue));
    }
}

void PriceBar::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_txtCount", _txtCount);
    Engine::VisitField(visitor, "_updateDuration", _updateDuration);
    Engine::VisitField(visitor, "_type", _type);
}

} // namespace Game
