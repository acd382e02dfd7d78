/*
 * Keeps a grid of covered and erased cells over a rectangle and rubs cells out along pointer
 * strokes. A pointer event goes through StrokeTo, which checks the input switches, converts the
 * screen point to local space and joins it to that pointer's last point; EraseLocal then marks the
 * cells and Report raises the events. Reset and EraseSegment change the mask, the erased count and
 * the revision together, so GetProgress can divide without recounting. The mask stays empty until
 * the first Reset.
 */
#include "engine/ui_effects/ScratchSurface.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/common.hpp>

#include "engine/camera/Camera.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {

// Largest mask accepted from content: 4096 x 4096 cells (16 MiB).
constexpr int MaxMaskSide = 4096;

float DistanceToSegmentSquared(const Vector2& point, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    float t = 0.0f;
    // A tap gives a segment of zero length; t then stays 0 and the distance is to that point, with
    // no division by zero.
    if (lengthSquared > 0.0f) {
        t = std::clamp(((point.x - a.x) * ab.x + (point.y - a.y) * ab.y) / lengthSquared, 0.0f, 1.0f);
    }
    const Vector2 nearest = a + ab * t;
    const Vector2 d = point - nearest;
    return d.x * d.x + d.y * d.y;
}

} // namespace

void ScratchSurface::SetBrushSize(float radius) {
    // NaN must be caught first, since std::max(NaN, 0) would return it.
    _brushSize = std::isfinite(radius) ? std::max(radius, 0.0f) : 0.0f;
}

void ScratchSurface::SetCompleteThreshold(float threshold) {
    // std::clamp would let NaN through, and no progress compares as reaching it; 1 asks for every
    // cell instead.
    _completeThreshold = std::isnan(threshold) ? 1.0f : std::clamp(threshold, 0.0f, 1.0f);
}

void ScratchSurface::SetInputEnabled(bool enabled) {
    _inputEnabled = enabled;
    if (!enabled) {
        // Forgetting the last points keeps a later stroke from being joined to where this one
        // stopped.
        _strokes.clear();
    }
}

void ScratchSurface::SetCardEnabled(bool enabled) {
    _cardEnabled = enabled;
    if (!enabled) {
        _strokes.clear();
    }
}

float ScratchSurface::GetProgress() const {
    return _mask.empty() ? 0.0f : static_cast<float>(_erasedCount) / static_cast<float>(_mask.size());
}

void ScratchSurface::Reset() {
    _mask.assign(static_cast<std::size_t>(_maskSize.x) * static_cast<std::size_t>(_maskSize.y), Covered);
    _erasedCount = 0;
    _completed = false;
    _strokes.clear();
    ++_revision;
}

void ScratchSurface::SetMaskSize(const glm::ivec2& size) {
    _maskSize = glm::clamp(size, glm::ivec2(1), glm::ivec2(MaxMaskSide));
    // A new size discards all scratching, because the old cells would land at other indices.
    Reset();
}

std::uint8_t ScratchSurface::GetCell(int x, int y) const {
    if (x < 0 || y < 0 || x >= _maskSize.x || y >= _maskSize.y) {
        throw std::out_of_range("ScratchSurface::GetCell: cell outside the mask");
    }
    // Before the first Reset there are no cells, yet the size is already known; the answer is the
    // state they will start in.
    if (_mask.empty()) {
        return Covered;
    }
    return _mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(_maskSize.x) +
                 static_cast<std::size_t>(x)];
}

// The input switches are not consulted here, so code can erase while pointers are shut out. A pass
// over cells already erased raises nothing.
void ScratchSurface::EraseLocal(const Vector2& from, const Vector2& to) {
    if (EraseSegment(from, to) > 0) {
        Report();
    }
}

std::size_t ScratchSurface::EraseSegment(const Vector2& from, const Vector2& to) {
    const RectTransform* rectTransform = RectTransform::Of(GetTransform());
    if (rectTransform == nullptr || _mask.empty()) {
        return 0;
    }
    const Rect rect = rectTransform->GetRect();
    // Written as negated tests so that NaN is refused along with zero and negative sizes, which
    // could not give a usable cell size to divide by.
    if (!(rect.Width > 0.0f) || !(rect.Height > 0.0f)) {
        return 0;
    }
    const float cellWidth = rect.Width / static_cast<float>(_maskSize.x);
    const float cellHeight = rect.Height / static_cast<float>(_maskSize.y);
    const float radius = _brushSize;
    // Only the cells around the segment's box can be reached.
    const auto firstCell = [](float low, float origin, float cell, int count) {
        // With origin -50 and cell 10, a low of -27 gives 2.3 and so cell 2. Clamping puts a
        // stroke outside the rectangle on the edge cells, where the distance test below still
        // decides.
        return std::clamp(static_cast<int>(std::floor((low - origin) / cell)), 0, count - 1);
    };
    const int x0 = firstCell(std::min(from.x, to.x) - radius, rect.X, cellWidth, _maskSize.x);
    const int x1 = firstCell(std::max(from.x, to.x) + radius, rect.X, cellWidth, _maskSize.x);
    const int y0 = firstCell(std::min(from.y, to.y) - radius, rect.Y, cellHeight, _maskSize.y);
    const int y1 = firstCell(std::max(from.y, to.y) + radius, rect.Y, cellHeight, _maskSize.y);
    // A brush smaller than a cell still erases the cell it touches.
    const float reach = std::max(radius, 0.5f * std::min(cellWidth, cellHeight));
    const float reachSquared = reach * reach;
    std::size_t erased = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            std::uint8_t& cell = _mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(_maskSize.x) +
                                       static_cast<std::size_t>(x)];
            if (cell == Erased) {
                continue;
            }
            const Vector2 centre(rect.X + (static_cast<float>(x) + 0.5f) * cellWidth,
                                 rect.Y + (static_cast<float>(y) + 0.5f) * cellHeight);
            // A cell goes when its centre is in reach; partial cover does not count.
            if (DistanceToSegmentSquared(centre, from, to) <= reachSquared) {
                cell = Erased;
                ++erased;
            }
        }
    }
    if (erased > 0) {
        _erasedCount += erased;
        ++_revision;
    }
    return erased;
}

void ScratchSurface::Report() {
    const float progress = GetProgress();
    // Decided and stored before the events are raised, so a progress handler that erases more
    // cannot complete the surface a second time.
    const bool completesNow = !_completed && progress >= _completeThreshold;
    if (completesNow) {
        _completed = true;
    }
    EventProgress.Raise(progress);
    if (completesNow) {
        EventCompleted.Raise();
    }
}

bool ScratchSurface::AcceptsInput() const {
    return _inputEnabled && _cardEnabled && IsActiveAndEnabled();
}

bool ScratchSurface::ToLocal(const PointerEventData& eventData, Vector2& local) const {
    const RectTransform* rectTransform = RectTransform::Of(GetTransform());
    if (rectTransform == nullptr) {
        return false;
    }
    const Camera* camera = _camera ? _camera.Get() : eventData.PressEventCamera.Get();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform, eventData.Position,
                                                                    camera, local);
}

void ScratchSurface::StrokeTo(const PointerEventData& eventData) {
    if (!AcceptsInput()) {
        return;
    }
    Vector2 local(0.0f);
    if (!ToLocal(eventData, local)) {
        // The point left the plane (seen edge-on): the stroke restarts where it comes back.
        _strokes.erase(eventData.PointerId);
        return;
    }
    const auto found = _strokes.find(eventData.PointerId);
    const Vector2 from = found != _strokes.end() ? found->second : local;
    // Stored before erasing, as the events raised below may run handlers that clear the strokes,
    // and that clearing must stand.
    _strokes[eventData.PointerId] = local;
    EraseLocal(from, local);
}

void ScratchSurface::OnPointerDown(PointerEventData& eventData) {
    // A new press starts from its own point instead of drawing a line from a leftover one.
    _strokes.erase(eventData.PointerId);
    StrokeTo(eventData);
}

void ScratchSurface::OnPointerUp(PointerEventData& eventData) {
    _strokes.erase(eventData.PointerId);
}

void ScratchSurface::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Scratching starts with the first movement, not after the drag threshold.
    eventData.UseDragThreshold = false;
}

// Continues from the point stored at the press, so the gap up to the first drag event is filled.
void ScratchSurface::OnBeginDrag(PointerEventData& eventData) {
    StrokeTo(eventData);
}

void ScratchSurface::OnDrag(PointerEventData& eventData) {
    StrokeTo(eventData);
}

void ScratchSurface::OnEndDrag(PointerEventData& eventData) {
    _strokes.erase(eventData.PointerId);
}

void ScratchSurface::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_camera", _camera);
    VisitField(visitor, "_maskSize", _maskSize);
    VisitField(visitor, "_brushSize", _brushSize);
    VisitField(visitor, "_completeThreshold", _completeThreshold);
    VisitField(visitor, "_inputEnabled", _inputEnabled);
    VisitField(visitor, "_cardEnabled", _cardEnabled);
    if (visitor.IsLoading()) {
        if (_maskSize.x < 1 || _maskSize.y < 1 || _maskSize.x > MaxMaskSide || _maskSize.y > MaxMaskSide) {
            visitor.ReportError("_maskSize", "expected 1 to 4096 cells on each side");
        }
        // Loading writes the fields directly, past the setters, so their limits are applied here.
        // The clamp changes only the size; the cells are allocated in Reset.
        _maskSize = glm::clamp(_maskSize, glm::ivec2(1), glm::ivec2(MaxMaskSide));
        SetBrushSize(_brushSize);
        SetCompleteThreshold(_completeThreshold);
    }
}

void ScratchSurface::OnCreated() {
    RectTransform::Require(GetSceneObject());
    Reset();
}

void ScratchSurface::OnDeactivate() {
    _strokes.clear();
}

} // namespace Engine
