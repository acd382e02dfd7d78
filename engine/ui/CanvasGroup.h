#pragma once
// Settings that apply to every UI element below an object: an alpha multiplied into their drawn
// colour, whether their selectables take input, and whether their graphics take pointer hits.
// Groups combine up the hierarchy (alphas multiply, a false flag anywhere wins) until a group that
// ignores its parents; disabled groups count as absent. A non-interactable group still takes hits,
// so it blocks what lies behind; a group that does not block raycasts lets pointers pass through.
#include "engine/core/Component.h"

namespace Engine {

class CanvasGroup final : public Component {
    ENGINE_OBJECT_TYPE(CanvasGroup, "Engine.CanvasGroup", Component)
public:
    // The combined alpha of the groups at and above the element (1 without any).
    static float CombinedAlpha(const Transform& element);
    // False when a group at or above the element is not interactable.
    static bool AllowsInteraction(const Transform& element);
    // False when a group at or above the element does not block raycasts.
    static bool AllowsRaycasts(const Transform& element);

    // In [0, 1] (default 1); values outside are clamped.
    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha);
    // Default true; the selectables below refresh their state at once.
    bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Default true.
    bool GetBlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { _blocksRaycasts = blocksRaycasts; }
    // Default false: true stops the combination at this group.
    bool GetIgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignoreParentGroups);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    // Tells the selectables below that their interactable state may have changed.
    void NotifySelectables() const;

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine
