/*
 * Combines the settings of the canvas groups at and above an element into one opacity and two
 * permissions. The queries share one upward walk, which skips disabled groups and ends early at a
 * group that ignores its parents. Changes that can affect interaction make the selectables below
 * refresh their state, while opacity and raycast permission are worked out when asked for.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Selectable.h"

namespace Engine {
namespace {

// Calls visit on each enabled group from the element upward until one ignores its parents or visit
// returns false.
template <class F>
void ForEachGroup(const Transform& element, F&& visit) {
    // Starts at the element itself, so a group on the same object counts.
    for (const Transform* t = &element; t != nullptr; t = t->GetParent()) {
        for (const CanvasGroup* group : t->GetSceneObject().GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) {
                continue;
            }
            // The visit comes first, so a group that ignores its parents still contributes before
            // the walk stops. It also cuts off groups listed after it on the same object.
            if (!visit(*group) || group->GetIgnoreParentGroups()) {
                return;
            }
        }
    }
}

} // namespace

float CanvasGroup::CombinedAlpha(const Transform& element) {
    float alpha = 1.0f;
    ForEachGroup(element, [&](const CanvasGroup& group) {
        // Opacities multiply: groups of 0.5 and 0.8 give 0.4, and no group at all gives 1.
        alpha *= group.GetAlpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Transform& element) {
    bool allowed = true;
    ForEachGroup(element, [&](const CanvasGroup& group) {
        // Plain assignment is enough because the walk goes on only while the answer is true; the
        // first refusal is final.
        allowed = group.GetInteractable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Transform& element) {
    bool allowed = true;
    ForEachGroup(element, [&](const CanvasGroup& group) {
        allowed = group.GetBlocksRaycasts();
        return allowed;
    });
    return allowed;
}

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Mathf::Clamp01(alpha);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (_interactable == interactable) {
        return;
    }
    _interactable = interactable;
    NotifySelectables();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignoreParentGroups) {
    if (_ignoreParentGroups == ignoreParentGroups) {
        return;
    }
    _ignoreParentGroups = ignoreParentGroups;
    NotifySelectables();
}

void CanvasGroup::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_alpha", _alpha);
    VisitField(visitor, "_interactable", _interactable);
    VisitField(visitor, "_blocksRaycasts", _blocksRaycasts);
    VisitField(visitor, "_ignoreParentGroups", _ignoreParentGroups);
    if (visitor.IsLoading()) {
        // Loading writes the field directly and bypasses SetAlpha, so the 0 to 1 range is restored
        // here.
        _alpha = Mathf::Clamp01(_alpha);
    }
}

void CanvasGroup::OnActivate() {
    NotifySelectables();
}

// A disabled group drops out of the walk, so selectables it was holding back may become usable
// again.
void CanvasGroup::OnDeactivate() {
    NotifySelectables();
}

void CanvasGroup::NotifySelectables() const {
    for (Selectable* selectable : GetSceneObject().GetComponentsInChildren<Selectable>()) {
        selectable->RefreshState();
    }
}

} // namespace Engine
