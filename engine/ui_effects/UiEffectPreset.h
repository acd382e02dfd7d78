#pragma once
// A named look for UI effects: the values a UiEffect takes when the preset is loaded. Content form:
// "content/ui_effects/<Name>.json":
//   {"type": "Engine.UiEffectPreset", "fields": {"_grayscale": 1, "_tint": [1, 1, 1, 1], "_blur": 0}}
// Every field is optional; out-of-range values are content errors and are clamped.
#include "engine/content/Asset.h"
#include "engine/math/Color.h"

namespace Engine {

class UiEffectPreset final : public Asset {
    ENGINE_OBJECT_TYPE(UiEffectPreset, "Engine.UiEffectPreset", Asset)
public:
    // The content folder presets are looked up in, by name.
    static constexpr const char* Folder = "ui_effects";

    UiEffectPreset() = default;

    // How far colours are pulled to their luminance: 0 keeps them, 1 is fully gray.
    float GetGrayscale() const { return _grayscale; }
    // Multiplied into the effected graphic's colour (white keeps it).
    const Color& GetTint() const { return _tint; }
    // Blur radius in canvas units; 0 is sharp.
    float GetBlur() const { return _blur; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    float _grayscale = 0.0f;
    Color _tint = Color::White;
    float _blur = 0.0f;
};

} // namespace Engine
