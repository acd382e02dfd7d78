#pragma once
// A settings slider bound to one value (sound volume, music volume or look sensitivity). On its
// first frame it shows the value's name as its title, ranges the first slider control among its
// object and descendants to _valueRange (min, max), shows the stored value (clamped by the control,
// stored unchanged) and only then listens, so showing writes nothing back; every later move of the
// control sets the value. It does not follow changes made elsewhere while it is shown.
// Content fields: "_txtTitle" (Text), "_type" (Sound, Music, Sensitivity), "_valueRange" ([min, max]).
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "framework/data/DataValue.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Game {

class SettingsSlider final : public Engine::Component {
    ENGINE_OBJECT_TYPE(SettingsSlider, "Game.SettingsSlider", Engine::Component)
public:
    // The value a slider is bound to.
    enum class Type : std::int32_t { Sound = 0, Music = 1, Sensitivity = 2 };

    // The title shown for a type: "Sound", "Music" or "Sensitivity".
    static const char* TitleOf(Type type);

    // The bound value object of the settings block; never null.
    std::shared_ptr<VxFramework::DataValue<float>> Value() const;
    Type BoundType() const { return _type; }
    // The control found on the first frame; null before it or when there is none (logged).
    Engine::Slider* GetSlider() const { return _slider.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;

private:
    void Slider_OnValueChanged(float value);

    Engine::Handle<Engine::Text> _txtTitle;
    Type _type = Type::Sound;
    Engine::Vector2 _valueRange{0.0f, 1.0f};
    Engine::Handle<Engine::Slider> _slider;
};

} // namespace Game

ENGINE_ENUM(Game::SettingsSlider::Type, "SettingsSlider.Type", "Game.SettingsSlider.Type",
            {{"Sound", 0}, {"Music", 1}, {"Sensitivity", 2}})
