#pragma once
// An addition to a view's own object that contributes one tween to the view's sequence, joined at
// its start, when the view builds the sequence.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace VxFramework {

class View;

class ViewExtra : public Engine::Component {
    ENGINE_OBJECT_TYPE(ViewExtra, "VxFramework.View.ViewExtra", Engine::Component)
public:
    // The extra's tween over duration (in sequence units); an empty tween adds nothing.
    virtual Engine::Tween GetTween(View& view, float duration) = 0;
    // Joins GetTween(view, 1) into the view's sequence.
    void Apply(View& view);
};

} // namespace VxFramework
