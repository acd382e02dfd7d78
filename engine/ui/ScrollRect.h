#pragma once
// A scroll area: dragging (or the wheel) moves its content rectangle inside its viewport (its own
// rectangle when none is set) along the enabled axes. Movement types: Unrestricted; Clamped (the
// content never leaves the viewport's edges); Elastic (it may be pulled past an edge, resisting more
// the further it goes, and springs back over about Elasticity seconds once released). With inertia
// the content keeps the speed it was released at, decaying to DecelerationRate of itself per
// second, and stops below 1 unit per second. Motion runs in the late frame on unscaled time.
// Content smaller than the viewport rests at the edges its pivot names. The content is meant to be
// a child of the viewport. A disabled scroll area takes no drags (a button in it keeps its clicks).
// OnValueChanged reports the normalized position at the end of each frame it changed.
#include "engine/content/UiEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

enum class ScrollMovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
    ENGINE_OBJECT_TYPE(ScrollRect, "Engine.ScrollRect", Component)
public:
    // The moving rectangle; nothing scrolls without it.
    RectTransform* GetContent() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The visible window; null uses the scroll area's own rectangle.
    RectTransform* GetViewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    // Axes that scroll (default both).
    bool GetHorizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool GetVertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    // Default Elastic.
    ScrollMovementType GetMovementType() const { return _movementType; }
    void SetMovementType(ScrollMovementType type) { _movementType = type; }
    // Seconds an elastic return takes, roughly (default 0.1).
    float GetElasticity() const { return _elasticity; }
    void SetElasticity(float elasticity) { _elasticity = elasticity; }
    // Default true.
    bool GetInertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    // Share of the speed kept after one second (default 0.135).
    float GetDecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    // Content units per wheel step (default 1).
    float GetScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }

    // Content units per second.
    Vector2 GetVelocity() const { return _velocity; }
    void SetVelocity(const Vector2& velocity) { _velocity = velocity; }
    // Ends inertia and elastic motion at once.
    void StopMovement() { _velocity = Vector2(0.0f); }
    // True while a pointer drags the content.
    bool IsDragging() const { return _dragging; }

    // Per axis, 0 shows the content's left (bottom) end and 1 its right (top) end; content no larger
    // than the viewport reads 0 or 1 by which side it overhangs.
    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // Raised with the normalized position.
    UiEvent<Vector2>& GetOnValueChanged() { return _onValueChanged; }

    // A press stops the motion.
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    // The content starts following the pointer from where it is.
    void OnBeginDrag(PointerEventData& eventData) override;
    // Moves the content with the pointer, resisting past the edges when elastic.
    void OnDrag(PointerEventData& eventData) override;
    // Releases the content to its inertia or elastic return.
    void OnEndDrag(PointerEventData& eventData) override;
    // Moves the content by the wheel delta x the sensitivity (wheel up shows what lies above).
    void OnScroll(PointerEventData& eventData) override;

    // Takes OnLateFrame for the motion.
    unsigned FrameCallbacks() const override { return LateFrameCallback; }
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnDeactivate() override;
    void OnLateFrame() override;

private:
    const RectTransform& ViewRect() const;
    // The viewport's and the content's boxes in the viewport's space.
    void UpdateBounds() const;
    // How far the content must move to respect the edges after moving by delta.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float GetNormalized(int axis) const;
    void SetNormalized(int axis, float value);
    bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    ScrollMovementType _movementType = ScrollMovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.0f;
    UiEvent<Vector2> _onValueChanged;

    Vector2 _velocity{0.0f};
    bool _dragging = false;
    Vector2 _pointerStartLocalCursor{0.0f};
    Vector2 _contentStartPosition{0.0f};
    mutable Bounds _viewBounds;
    mutable Bounds _contentBounds;
    bool _hasPrevious = false;
    Vector2 _previousPosition{0.0f};
    Bounds _previousViewBounds;
    Bounds _previousContentBounds;
};

} // namespace Engine

ENGINE_ENUM(Engine::ScrollMovementType, "ScrollMovementType", "Engine.ScrollMovementType",
            {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}})
