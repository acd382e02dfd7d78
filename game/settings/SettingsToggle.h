#pragma once
// A settings on/off button bound to one value: the sound or music volume (on when above 0; switching
// on always restores 1, not the earlier level) or the vibration flag. Its image shows the on or off
// sprite at the sprite's native size, refreshed on its first frame and after each click, which flips
// the state. It does not follow changes made elsewhere while it is shown.
// Content fields: "_toggle" (Image), "_toggleOn", "_toggleOff" (sprites), "_type" (Sound, Music,
// Vibration); the button control is found as GuiButton finds it.
#include <cstdint>

#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "framework/ui/GuiButton.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Game {

class SettingsToggle final : public VxFramework::GuiButton {
    ENGINE_OBJECT_TYPE(SettingsToggle, "Game.SettingsToggle", VxFramework::GuiButton)
public:
    // The value a toggle is bound to.
    enum class Type : std::int32_t { Sound = 0, Music = 1, Vibration = 2 };

    // Sound or music: the volume is above 0; vibration: the flag.
    bool IsOn() const;
    // Sound or music: the volume becomes 1 or 0; vibration: the flag. Does not refresh the image.
    void SetIsOn(bool isOn);
    Type BoundType() const { return _type; }
    // Shows the sprite of the current state at its native size.
    void Refresh();

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;
    void Button_OnClick() override;

private:
    Engine::Handle<Engine::Image> _toggle;
    Engine::Handle<Engine::Sprite> _toggleOn;
    Engine::Handle<Engine::Sprite> _toggleOff;
    Type _type = Type::Sound;
};

} // namespace Game

ENGINE_ENUM(Game::SettingsToggle::Type, "SettingsToggle.Type", "Game.SettingsToggle.Type",
            {{"Sound", 0}, {"Music", 1}, {"Vibration", 2}})
