#pragma once
// An element inside a view whose transitions join the view's sequence when the view builds it. Its
// durations and insert time are fractions of the whole transition.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ScriptBase.h"
#include "framework/view/ViewTransition.h"

namespace VxFramework {

class View;

class ViewTransitionEntity final : public ScriptBase {
    ENGINE_OBJECT_TYPE(ViewTransitionEntity, "VxFramework.View.ViewTransitionEntity", ScriptBase)
public:
    // Adds each transition's tween to the view's sequence: inserted at the insert time when it is
    // positive, else joined; a transition without its target adds nothing.
    void Apply(View& view);

    // The element's UI rectangle, looked up again whenever the cached one is dead; null without one.
    Engine::RectTransform* UiRect();

    // Length of each transition (0.1..1) and start position (0 or less: joined).
    void SetTiming(float duration, float insertTime);
    // Appends a transition.
    void AddTransition(std::shared_ptr<ViewTransition> transition);

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    float _duration = 1.0f;
    float _insertTime = 0.0f;
    std::vector<ViewTransitionSlot> _transitions;
    Engine::Handle<Engine::RectTransform> _uiRect;
};

} // namespace VxFramework
