#pragma once
// A look applied to the UI graphic on the same object (grayscale, tint, blur): this component holds
// the values, the front end applies them while it is enabled and active. Presets are assets under
// "ui_effects/" loaded by name (LoadPreset("Grayscale")). Content fields: "_preset" (a name loaded
// at creation; empty for none), "_grayscale", "_tint", "_blur" (the values without a preset).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

class UiEffectPreset;

class UiEffect final : public Component {
    ENGINE_OBJECT_TYPE(UiEffect, "Engine.UiEffect", Component)
public:
    // Takes the values of the preset "ui_effects/<name>". An unknown or unreadable preset is logged
    // as an error and changes nothing: false then.
    bool LoadPreset(std::string_view name);
    // Takes the values of a loaded preset and its name.
    void ApplyPreset(const UiEffectPreset& preset);
    // Back to no effect (gray 0, white tint, no blur) and no preset.
    void Clear();

    // Name of the preset last loaded; empty when the values were set otherwise.
    const std::string& GetPresetName() const { return _preset; }
    // 0 keeps colours, 1 is fully gray; set values are clamped to [0, 1].
    float GetGrayscale() const { return _grayscale; }
    void SetGrayscale(float amount);
    // Multiplied into the graphic's colour.
    const Color& GetTint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    // Blur radius in canvas units; negative values are stored as 0.
    float GetBlur() const { return _blur; }
    void SetBlur(float radius);
    // True while the front end is to apply the look (enabled and on an active object).
    bool IsShown() const { return IsActiveAndEnabled(); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnCreated() override;

private:
    std::string _preset;
    float _grayscale = 0.0f;
    Color _tint = Color::White;
    float _blur = 0.0f;
};

} // namespace Engine
