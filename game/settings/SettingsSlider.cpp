/*
 * Ties one slider control to one stored float. After the first frame data flows one way: a move of
 * the control reaches Slider_OnValueChanged, which writes to Value() and so to that object's
 * listeners. Value() picks the object by _type at each call, so a move goes to whichever object
 * the settings block holds at that moment.
 */
#include "game/settings/SettingsSlider.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/settings/SettingsDataBlock.h"

namespace Game {

const char* SettingsSlider::TitleOf(Type type) {
    switch (type) {
    case Type::Sound:
        return "Sound";
    case Type::Music:
        return "Music";
    case Type::Sensitivity:
        return "Sensitivity";
    }
    return "";
}

std::shared_ptr<VxFramework::DataValue<float>> SettingsSlider::Value() const {
    switch (_type) {
    case Type::Music:
        return SettingsDataBlock::MusicVolume();
    case Type::Sensitivity:
        return SettingsDataBlock::Sensitivity();
    // Sound shares the last return with any number outside the enum, so a value object is returned
    // in every case.
    case Type::Sound:
        break;
    }
    return SettingsDataBlock::SoundVolume();
}

void SettingsSlider::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_txtTitle", _txtTitle);
    Engine::VisitField(visitor, "_type", _type);
    Engine::VisitField(visitor, "_valueRange", _valueRange);
}

void SettingsSlider::OnBegin() {
    if (Engine::Text* title = _txtTitle.Get()) {
        title->SetText(TitleOf(_type));
    }
    _slider = GetSceneObject().GetComponentInChildren<Engine::Slider>(true);
    Engine::Slider* slider = _slider.Get();
    // The title is already set by now; without a control nothing is bound and the stored value
    // stays as it is.
    if (slider == nullptr) {
        Engine::Log::Error("SettingsSlider on " + GetSceneObject().GetName() +
                           ": no slider control below it");
        return;
    }
    // The range goes in before the value because the control clamps to it: with a range of 0 to 2
    // and 1.5 stored, a control still at 0 to 1 would show 1.
    slider->SetMinValue(_valueRange.x);
    slider->SetMaxValue(_valueRange.y);
    // Shown before listening: the stored value is not written back, even when the control clamps it.
    slider->SetValue(Value()->GetValue());
    slider->GetOnValueChanged().AddListener(
        Engine::Delegate<float>::Bind<&SettingsSlider::Slider_OnValueChanged>(this));
}

void SettingsSlider::Slider_OnValueChanged(float value) {
    Value()->SetValue(value);
}

} // namespace Game
