/*
 * Flips a stored setting on each click and shows the outcome. The click reads IsOn, writes the
 * opposite with SetIsOn and calls Refresh, which reads the setting again, so the image follows
 * what is stored. The on/off state is not kept here; it is derived from the settings block each
 * time.
 */
#include "game/settings/SettingsToggle.h"

#include "engine/content/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/settings/SettingsDataBlock.h"

namespace Game {

bool SettingsToggle::IsOn() const {
    switch (_type) {
    case Type::Music:
        // Any level above 0 counts as on: at 0.3 a click writes 0, and the next click writes 1.
        return SettingsDataBlock::MusicVolume()->GetValue() > 0.0f;
    case Type::Vibration:
        return SettingsDataBlock::Vibration()->GetValue();
    case Type::Sound:
        break;
    }
    return SettingsDataBlock::SoundVolume()->GetValue() > 0.0f;
}

void SettingsToggle::SetIsOn(bool isOn) {
    const float volume = isOn ? 1.0f : 0.0f;
    switch (_type) {
    case Type::Music:
        SettingsDataBlock::MusicVolume()->SetValue(volume);
        return;
    case Type::Vibration:
        SettingsDataBlock::Vibration()->SetValue(isOn);
        return;
    case Type::Sound:
        break;
    }
    SettingsDataBlock::SoundVolume()->SetValue(volume);
}

void SettingsToggle::Refresh() {
    Engine::Image* image = _toggle.Get();
    // Without an image a click still changes the setting; only the display is skipped.
    if (image == nullptr) {
        return;
    }
    image->SetSprite(IsOn() ? _toggleOn.Get() : _toggleOff.Get());
    // Comes after SetSprite because the size is taken from the sprite now shown, and the two
    // sprites may differ in size.
    image->SetNativeSize();
}

void SettingsToggle::VisitFields(Engine::FieldVisitor& visitor) {
    GuiButton::VisitFields(visitor);
    Engine::VisitField(visitor, "_toggle", _toggle);
    Engine::VisitField(visitor, "_toggleOn", _toggleOn);
    Engine::VisitField(visitor, "_toggleOff", _toggleOff);
    Engine::VisitField(visitor, "_type", _type);
}

void SettingsToggle::OnBegin() {
    GuiButton::OnBegin();
    Refresh();
}

void SettingsToggle::Button_OnClick() {
    GuiButton::Button_OnClick();
    SetIsOn(!IsOn());
    Refresh();
}

} // namespace Game
