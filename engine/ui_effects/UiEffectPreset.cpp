/*
 * Reads or writes a preset's grayscale, tint and blur and, on loading only, reports and repairs
 * amounts out of range.
 */
#include "engine/ui_effects/UiEffectPreset.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ColorField.h"
#include "engine/content/FieldVisitor.h"

namespace Engine {

void UiEffectPreset::VisitFields(FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    VisitField(visitor, "_grayscale", _grayscale);
    VisitField(visitor, "_tint", _tint);
    VisitField(visitor, "_blur", _blur);
    if (!visitor.IsLoading()) {
        return;
    }
    // Negated so that NaN, which fails both comparisons, also lands here; 1.5 becomes 1 and NaN
    // becomes 0.
    if (!(_grayscale >= 0.0f && _grayscale <= 1.0f)) {
        visitor.ReportError("_grayscale", "expected a value from 0 to 1");
        _grayscale = std::isnan(_grayscale) ? 0.0f : std::clamp(_grayscale, 0.0f, 1.0f);
    }
    // Positive infinity passes the first test, hence the second.
    if (!(_blur >= 0.0f) || !std::isfinite(_blur)) {
        visitor.ReportError("_blur", "expected a finite value of 0 or more");
        _blur = 0.0f;
    }
}

} // namespace Engine
