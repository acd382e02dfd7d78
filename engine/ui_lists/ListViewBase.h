#pragma once
// The virtualising core of list and grid views: the view lays out a run of equally sized entries
// (cells, or rows of cells for a grid) along one axis of a ScrollRect's content and keeps objects
// only for the entries that overlap the viewport. Entries that scroll out are deactivated and kept
// in a pool; entries that scroll in take a pooled object (or a new one when the pool is empty) and
// are given their item again. Once the pool has grown to the visible count, scrolling makes and
// frees nothing.
//
// Positions are measured along the scroll axis from the content's start edge (the top for vertical
// lists, the left for horizontal ones): 0 shows the first entry at the viewport's start. The
// ScrollRect does the dragging, inertia and edge handling; the view follows its content in the late
// frame and whenever code moves it. Animated scrolls run on unscaled time, as the ScrollRect's own
// motion does, and a drag cancels them.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui_lists/ScrollDirection.h"

namespace Engine {

class ListViewBase : public Component {
    ENGINE_OBJECT_TYPE(ListViewBase, "Engine.ListViewBase", Component)
public:
    // The scroller whose content holds the entries; the view shows nothing without one.
    ScrollRect* GetScrollRect() const { return _scrollRect.Get(); }
    void SetScrollRect(ScrollRect* scrollRect);
    // The scroll axis (default Vertical); changing it rebuilds the entries.
    ScrollDirection GetDirection() const { return _direction; }
    void SetDirection(ScrollDirection direction);
    // True when the view scrolls horizontally.
    bool IsHorizontal() const { return _direction == ScrollDirection::Horizontal; }
    // Gap between neighbouring entries along the scroll axis (default 0).
    float GetSpacing() const { return _spacing; }
    void SetSpacing(float spacing);

    // The scroll position (see the header comment); 0 without a scroller.
    float GetScrollPosition() const;
    // Moves the content there and brings the visible entries up to date at once.
    void SetScrollPosition(float position);
    // The largest resting position: the content's length less the viewport's, at least 0.
    float GetMaxScrollPosition() const;
    // The viewport's length along the scroll axis.
    float GetViewSize() const;

    // Gives every visible entry its item again (after the items or the shared context changed).
    void Refresh();
    // Scrolls over duration seconds (unscaled) with ease until the item's entry sits at alignment of
    // the viewport (0 start, 0.5 middle, 1 end), clamped to the scrollable range; onComplete runs
    // when it lands. A duration of 0 or less jumps and calls onComplete at once. Replaces a running
    // scroll (which then never completes). An index outside the items is clamped; no items: nothing.
    void ScrollTo(int index, float duration, Ease ease, float alignment = 0.5f,
                  std::function<void()> onComplete = {});
    // ScrollTo without animation or callback.
    void JumpTo(int index, float alignment = 0.5f);
    // True while an animated scroll runs.
    bool IsScrolling() const { return _scrollTween.IsActive(); }

    // Entries with a live, active object, in index order (for inspection).
    int LiveEntryCount() const { return static_cast<int>(_live.size()); }
    // Deactivated entry objects kept for reuse.
    int PooledEntryCount() const { return static_cast<int>(_pool.size()); }
    // The first and last visible entry indexes (last < first when none).
    int FirstVisibleEntry() const { return _first; }
    int LastVisibleEntry() const { return _last; }

    // Follows the scroller after its late-frame motion.
    int ExecutionOrder() const override { return 1; }
    unsigned FrameCallbacks() const override { return LateFrameCallback; }
    void VisitFields(FieldVisitor& visitor) override;

protected:
    // The number of entries (items for lists, rows for grids).
    virtual int EntryCount() const = 0;
    // Every entry's length along the scroll axis.
    virtual float EntrySize() const = 0;
    // Makes a new entry object under content and returns its view-facing component; null (after
    // logging) when it cannot, which stops filling until the next Relayout.
    virtual Component* CreateEntry(RectTransform& content) = 0;
    // Shows entry number index on entry.
    virtual void UpdateEntry(Component& entry, int index) = 0;
    // The entry that shows item index.
    virtual int EntryOf(int index) const { return index; }

    // Sizes the content for the current entries, clamps the position into range and shows the
    // visible entries, giving the ones kept their items again.
    void Relayout();
    // Destroys every entry object, live or pooled (their layout no longer fits).
    void ClearEntries();

    void OnLateFrame() override;

private:
    struct Entry {
        Component* View = nullptr;
        int Index = -1;
        // Pooled and deactivated; a pooled entry stays active until the update that pooled it ends.
        bool Hidden = false;
    };

    RectTransform* Content() const;
    float Stride() const { return EntrySize() + _spacing; }
    float ContentLength() const;
    void LayoutContent(RectTransform& content) const;
    // Releases entries outside the visible range and fills it; refresh gives kept ones their items.
    void UpdateVisible(bool refresh);
    // Places and shows entry index; false when no object could be had.
    bool Acquire(int index, bool atFront);
    void Release(const Entry& entry);
    // Deactivates the entries pooled by this update and not taken again.
    void HidePooled();
    float PositionFor(int entry, float alignment) const;

    Handle<ScrollRect> _scrollRect;
    ScrollDirection _direction = ScrollDirection::Vertical;
    float _spacing = 0.0f;

    std::vector<Entry> _live;
    std::vector<Entry> _pool;
    int _first = 0;
    int _last = -1;
    float _shownPosition = 0.0f;
    float _shownViewSize = 0.0f;
    bool _creationFailed = false;
    bool _missingContentReported = false;
    TweenHandle _scrollTween;
};

} // namespace Engine
