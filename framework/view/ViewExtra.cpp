/*
 * Takes a tween of length 1 from the derived class and joins it only when active.
 */
#include "framework/view/ViewExtra.h"

#include "framework/view/View.h"

namespace VxFramework {

void ViewExtra::Apply(View& view) {
    const Engine::Tween tween = GetTween(view, 1.0f);
    if (tween.IsActive() && view.GetSequence() != nullptr) {
        view.GetSequence()->Join(tween);
    }
}

} // namespace VxFramework
