#pragma once
// The layout rectangle of a UI object, kept beside its Transform. The rectangle lies in the
// object's local XY plane around its pivot; its size comes from the parent's rectangle through the
// anchors plus the size delta, and its anchored position (the pivot's offset from the anchor
// reference point) sets the Transform's local position, so world transforms, rotation in the screen
// plane (the Transform's rotation) and the hierarchy work as for any object. A parent without a
// RectTransform counts as an empty rectangle at its origin.
//
// The Transform stays the one authority on placement: code may move a UI object through its
// Transform (its anchored position then follows), and a layout change (the parent resized or
// re-parented, anchors or pivot set) keeps the anchored position and moves the Transform. The
// rectangle is brought up to date whenever it is read through this type; Canvas::ForceUpdateCanvases
// (run by the UI system at the end of each frame) refreshes every rectangle for readers of raw
// Transform values. A Transform moved and re-laid out before the rectangle was read keeps the moved
// value. Content authors the anchored position ("_anchoredPosition"); it applies at the object's
// creation unless the copy was placed elsewhere (a world placement or a pose), which then wins.
//
// Sizes and positions are in the parent's units: canvas units (pixels / scale factor) on canvases.
#include <array>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace Engine {

class Canvas;

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

class RectTransform final : public Component {
    ENGINE_OBJECT_TYPE(RectTransform, "Engine.RectTransform", Component)
public:
    // The size delta a new rectangle starts with.
    static constexpr float DefaultSize = 100.0f;

    // The object's RectTransform, added when it has none.
    static RectTransform& Require(SceneObject& object);
    // The RectTransform on the transform's object, or null.
    static RectTransform* Of(const Transform& transform);

    // Normalized point of the parent rectangle the lower-left corner is anchored to (default 0.5).
    Vector2 GetAnchorMin() const;
    // Keeps the anchored position and the size delta.
    void SetAnchorMin(const Vector2& anchor);
    // Normalized point of the parent rectangle the upper-right corner is anchored to (default 0.5).
    Vector2 GetAnchorMax() const;
    void SetAnchorMax(const Vector2& anchor);
    // Normalized point of the rectangle its position and rotation refer to (default 0.5).
    Vector2 GetPivot() const;
    // Keeps the anchored position and the size delta (the rectangle moves around the pivot).
    void SetPivot(const Vector2& pivot);

    // The pivot's offset from the anchor reference point (the anchors' rectangle sampled at the pivot).
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& position);
    // The anchored position with the local z.
    Vector3 GetAnchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& position);
    // The size beyond the anchors' rectangle (the full size when the anchors meet; default 100 x 100).
    Vector2 GetSizeDelta() const;
    void SetSizeDelta(const Vector2& sizeDelta) { _sizeDelta = sizeDelta; }
    // The lower-left corner's offset from the lower-left anchor.
    Vector2 GetOffsetMin() const;
    // Moves the lower-left corner only (size delta and anchored position change together).
    void SetOffsetMin(const Vector2& offset);
    // The upper-right corner's offset from the upper-right anchor.
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(const Vector2& offset);

    // The rectangle in local space: (-pivot x size, size).
    Rect GetRect() const;
    // The corners in local space (z 0): 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    // The corners in world space, same numbering.
    std::array<Vector3, 4> GetWorldCorners() const;

    // Makes the size along the axis equal size, keeping the anchors (changes the size delta).
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors both corners to the parent edge on that axis, inset from it, with the given size.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The parent's RectTransform, or null when the parent has none (or there is no parent).
    RectTransform* GetParentRectTransform() const;
    // Brings this rectangle and every ancestor rectangle up to date, so the Transform's world values
    // match the layout.
    void ForceUpdate() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnCreated() override;

private:
    friend class Canvas;

    // The parent's rectangle in the parent's local space; empty at the origin without one.
    Rect ParentRect() const;
    Vector2 ComputeSize() const;
    // Where the anchored position is measured from, in the parent's local space.
    Vector2 AnchorReference() const;
    // Lets a driving canvas place the rectangle, then reconciles the anchored position with the
    // Transform (see the header comment).
    void Sync() const;
    // A root canvas's placement: rectangle of size sizeDelta centred on the pivot at position.
    void ApplyDriven(const Vector2& sizeDelta, const Vector3& position, const glm::quat& rotation,
                     float worldScale) const;
    bool IsDriven() const;
    // Lets a driving canvas write its values before they are read.
    void RefreshDriven() const;

    // Layout as the designer sets it (mutable: a driving canvas writes them while reading).
    mutable Vector2 _anchorMin{0.5f};
    mutable Vector2 _anchorMax{0.5f};
    mutable Vector2 _pivot{0.5f};
    mutable Vector2 _sizeDelta{DefaultSize};
    // The anchored position in force (authored until the first layout).
    mutable Vector2 _anchoredPosition{0.0f};

    // Reconciliation with the Transform.
    mutable bool _synced = false;
    mutable bool _authoredPending = false;
    mutable Vector3 _loadedLocalPosition{0.0f};
    mutable Vector3 _syncedLocalPosition{0.0f};
    mutable Vector2 _reference{0.0f};

    // The canvas on the same object, which drives a root canvas's rectangle.
    Handle<Canvas> _canvas;
};

} // namespace Engine

ENGINE_ENUM(Engine::RectAxis, "RectAxis", "Engine.RectAxis", {{"Horizontal", 0}, {"Vertical", 1}})
ENGINE_ENUM(Engine::RectEdge, "RectEdge", "Engine.RectEdge",
            {{"Left", 0}, {"Right", 1}, {"Top", 2}, {"Bottom", 3}})
