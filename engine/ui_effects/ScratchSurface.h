#pragma once
// A scratch-off card over the RectTransform of its object: a cover that pointer presses and drags
// erase. The erase mask is a byte grid over the rectangle (row 0 at the bottom, 0 covered, 255
// erased) the front end draws the cover through. Strokes are converted from screen points through
// the surface's camera (none: the press's event camera, which is none for overlays) and erase every
// cell whose centre lies within the brush radius of the stroke's path. The object needs a
// raycast-target graphic (an Image) so the event system sends it the pointer.
//
// Progress is the erased fraction of the cells; it is raised after each stroke step that erased
// something, and the completed event is raised once when it first reaches the threshold (again only
// after a Reset). Input is taken only while the component is enabled and both switches are on: the
// manager switch (strokes accepted) and the card switch (the cover is there to scratch).
// Content fields: "_camera" (reference), "_maskSize" (cells, default [128, 128]), "_brushSize"
// (radius in rectangle units, default 24), "_completeThreshold" (0..1, default 0.95),
// "_inputEnabled", "_cardEnabled" (default true).
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class Camera;

class ScratchSurface final : public Component,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IInitializePotentialDragHandler,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
    ENGINE_OBJECT_TYPE(ScratchSurface, "Engine.ScratchSurface", Component)
public:
    static constexpr std::uint8_t Covered = 0;
    static constexpr std::uint8_t Erased = 255;

    // Raised with the erased fraction (0..1) after a stroke step that erased cells.
    Event<float> EventProgress;
    // Raised once when the progress first reaches the threshold.
    Event<> EventCompleted;

    // The camera strokes are converted through; none uses the press's event camera.
    Camera* GetCamera() const { return _camera.Get(); }
    void SetCamera(Camera* camera) { _camera = camera; }

    // Brush radius in rectangle units; negative values are stored as 0.
    float GetBrushSize() const { return _brushSize; }
    void SetBrushSize(float radius);
    // The progress that completes the card, clamped to [0, 1] (0 completes at the first erased cell).
    float GetCompleteThreshold() const { return _completeThreshold; }
    void SetCompleteThreshold(float threshold);

    // The manager switch: strokes are accepted only while on.
    bool IsInputEnabled() const { return _inputEnabled; }
    void SetInputEnabled(bool enabled);
    // The card switch: the cover is shown and can be scratched only while on.
    bool IsCardEnabled() const { return _cardEnabled; }
    void SetCardEnabled(bool enabled);

    // Erased fraction of the mask, 0..1.
    float GetProgress() const;
    // True once the progress reached the threshold since the last Reset.
    bool IsCompleted() const { return _completed; }
    // Covers the whole card again: every cell covered, progress 0, the completed event re-armed.
    // Raises no progress event. Strokes in progress end.
    void Reset();
    // Sets the mask's size in cells (each at least 1), which resets the card.
    void SetMaskSize(const glm::ivec2& size);
    glm::ivec2 GetMaskSize() const { return _maskSize; }
    // The mask, row-major from the bottom row, MaskWidth x MaskHeight bytes.
    const std::vector<std::uint8_t>& GetMask() const { return _mask; }
    std::uint8_t GetCell(int x, int y) const;
    // Changes whenever the mask does, so the front end knows when to upload it again.
    std::uint64_t GetMaskRevision() const { return _revision; }

    // Erases along a path in the rectangle's local space (pivot-relative, as RectTransform::GetRect).
    // Ignores the switches; reports progress and completion as a stroke does.
    void EraseLocal(const Vector2& from, const Vector2& to);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnDeactivate() override;

private:
    bool AcceptsInput() const;
    bool ToLocal(const PointerEventData& eventData, Vector2& local) const;
    // Continues the pointer's stroke to its current position (starting one when it has none).
    void StrokeTo(const PointerEventData& eventData);
    std::size_t EraseSegment(const Vector2& from, const Vector2& to);
    void Report();

    Handle<Camera> _camera;
    glm::ivec2 _maskSize{128, 128};
    float _brushSize = 24.0f;
    float _completeThreshold = 0.95f;
    bool _inputEnabled = true;
    bool _cardEnabled = true;

    std::vector<std::uint8_t> _mask;
    std::size_t _erasedCount = 0;
    bool _completed = false;
    std::uint64_t _revision = 0;
    // The last local point of each pointer's stroke.
    std::map<int, Vector2> _strokes;
};

} // namespace Engine
