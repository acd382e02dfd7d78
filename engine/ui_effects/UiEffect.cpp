/*
 * Holds the grayscale, tint and blur for a UI graphic and fills them from a named preset asset or
 * from content fields. Presets and loaded fields both pass through the clamping setters, so the
 * stored amounts stay in range. At creation a stored preset name is loaded, and its values replace
 * those read from the fields.
 */
#include "engine/ui_effects/UiEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/ColorField.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui_effects/UiEffectPreset.h"

namespace Engine {

bool UiEffect::LoadPreset(std::string_view name) {
    const std::string path = std::string(UiEffectPreset::Folder) + "/" + std::string(name);
    // Names are plain file stems: a path would reach outside the preset folder.
    const bool plainName = !name.empty() && name.find('/') == std::string_view::npos &&
                           name.find('\\') == std::string_view::npos && name != "." && name != "..";
    const UiEffectPreset* preset = plainName ? Resources::Load<UiEffectPreset>(path) : nullptr;
    if (preset == nullptr) {
        Log::Error("UiEffect on " + GetSceneObject().GetName() + ": unknown preset \"" + std::string(name) +
                   "\" (" + Resources::FilePath(path) + ")");
        return false;
    }
    ApplyPreset(*preset);
    _preset = std::string(name);
    return true;
}

void UiEffect::ApplyPreset(const UiEffectPreset& preset) {
    SetGrayscale(preset.GetGrayscale());
    SetTint(preset.GetTint());
    SetBlur(preset.GetBlur());
    const std::string& path = preset.GetPath();
    const std::size_t slash = path.find_last_of('/');
    // "ui_effects/Sepia" gives "Sepia"; a path without a slash is kept whole.
    _preset = slash == std::string::npos ? path : path.substr(slash + 1);
}

void UiEffect::Clear() {
    _preset.clear();
    _grayscale = 0.0f;
    _tint = Color::White;
    _blur = 0.0f;
}

void UiEffect::SetGrayscale(float amount) {
    // NaN is tested first because std::clamp would pass it through.
    _grayscale = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void UiEffect::SetBlur(float radius) {
    _blur = std::isfinite(radius) ? std::max(radius, 0.0f) : 0.0f;
}

void UiEffect::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_preset", _preset);
    VisitField(visitor, "_grayscale", _grayscale);
    VisitField(visitor, "_tint", _tint);
    VisitField(visitor, "_blur", _blur);
    if (visitor.IsLoading()) {
        SetGrayscale(_grayscale);
        SetBlur(_blur);
    }
}

void UiEffect::OnCreated() {
    if (!_preset.empty()) {
        // Copied because LoadPreset takes a view and ApplyPreset overwrites _preset, which would
        // change the text under that view.
        const std::string name = _preset;
        if (!LoadPreset(name)) {
            // A failed load keeps the field values but drops the name, so GetPresetName does not
            // report a preset that was never applied.
            _preset.clear();
        }
    }
}

} // namespace Engine
