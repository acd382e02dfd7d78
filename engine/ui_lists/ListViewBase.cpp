/*
 * Works out which entries overlap the viewport and keeps objects for those, recycling the rest
 * through a pool. Changed settings go through Relayout, which sizes the content, clamps the
 * position and ends in UpdateVisible. SetScrollPosition leads to the same method, and OnLateFrame
 * calls it when the content or viewport has changed by other means. UpdateVisible releases entries
 * to _pool, fills the range through Acquire and closes with HidePooled, which deactivates what was
 * not taken back. _live stays in index order without holes, and the trimming and filling at its
 * two ends rely on that.
 */
#include "engine/ui_lists/ListViewBase.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenTo.h"

namespace Engine {

// The entries were created under the old scroller's content, so they are destroyed rather than
// moved. Resetting the report flag lets a new scroller without content log its own error.
void ListViewBase::SetScrollRect(ScrollRect* scrollRect) {
    _scrollRect = scrollRect;
    _missingContentReported = false;
    ClearEntries();
    Relayout();
}

void ListViewBase::SetDirection(ScrollDirection direction) {
    if (direction == _direction) {
        return;
    }
    _direction = direction;
    ClearEntries();
    Relayout();
}

void ListViewBase::SetSpacing(float spacing) {
    _spacing = spacing;
    Relayout();
}

float ListViewBase::GetScrollPosition() const {
    const RectTransform* content = Content();
    if (content == nullptr) {
        return 0.0f;
    }
    const Vector2 position = content->GetAnchoredPosition();
    // Content moves against the scroll: left for horizontal views, up for vertical ones. Content
    // at x = -250 therefore reads as position 250.
    return IsHorizontal() ? -position.x : position.y;
}

// The position is taken unclamped, so callers that need a resting position clamp it first, as
// Relayout and PositionFor do.
void ListViewBase::SetScrollPosition(float position) {
    RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    Vector2 anchored = content->GetAnchoredPosition();
    if (IsHorizontal()) {
        anchored.x = -position;
    } else {
        anchored.y = position;
    }
    content->SetAnchoredPosition(anchored);
    UpdateVisible(false);
}

float ListViewBase::GetMaxScrollPosition() const {
    // The floor of 0 covers content shorter than the viewport and keeps the bounds passed to
    // std::clamp in order.
    return std::max(0.0f, ContentLength() - GetViewSize());
}

float ListViewBase::GetViewSize() const {
    const ScrollRect* scrollRect = _scrollRect.Get();
    if (scrollRect == nullptr) {
        return 0.0f;
    }
    const RectTransform* view = scrollRect->GetViewport();
    if (view == nullptr) {
        view = scrollRect->GetSceneObject().GetComponent<RectTransform>();
    }
    if (view == nullptr) {
        return 0.0f;
    }
    const Vector2 size = view->GetRect().Size();
    return IsHorizontal() ? size.x : size.y;
}

void ListViewBase::Refresh() {
    UpdateVisible(true);
}

void ListViewBase::ScrollTo(int index, float duration, Ease ease, float alignment,
                            std::function<void()> onComplete) {
    const int count = EntryCount();
    if (count <= 0 || Content() == nullptr) {
        return;
    }
    // The item is mapped to an entry first because count is in entries; with 5 entries, entry 7
    // becomes 4.
    const int entry = std::clamp(EntryOf(index), 0, count - 1);
    // The target is fixed here, so a layout change during the scroll does not move it.
    const float target = PositionFor(entry, alignment);
    // An earlier tween or the scroller's own motion would otherwise keep moving the content
    // against this scroll.
    _scrollTween.Kill();
    _scrollRect->StopMovement();
    // Written as a negation so that a NaN duration jumps too.
    if (!(duration > 0.0f)) {
        SetScrollPosition(target);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    Tween tween = TweenTo(
                      *this, [this] { return GetScrollPosition(); },
                      [this](float position) { SetScrollPosition(position); }, target, duration)
                      .SetEase(ease)
                      .SetUnscaled();
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
    _scrollTween = tween;
}

void ListViewBase::JumpTo(int index, float alignment) {
    ScrollTo(index, 0.0f, Ease::Linear, alignment);
}

void ListViewBase::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_scrollRect", _scrollRect);
    VisitField(visitor, "_direction", _direction);
    VisitField(visitor, "_spacing", _spacing);
}

void ListViewBase::Relayout() {
    // After a failure Acquire does not call CreateEntry again until this flag is cleared.
    _creationFailed = false;
    RectTransform* content = Content();
    if (content == nullptr) {
        UpdateVisible(true);
        return;
    }
    LayoutContent(*content);
    // Read after LayoutContent, whose anchors and pivot make the anchored position an offset from
    // the start edge.
    const float position = GetScrollPosition();
    const float clamped = std::clamp(position, 0.0f, GetMaxScrollPosition());
    if (clamped != position) {
        SetScrollPosition(clamped);
    }
    // Needed even after SetScrollPosition, whose update does not give kept entries their items
    // again.
    UpdateVisible(true);
}

void ListViewBase::ClearEntries() {
    World& world = GetWorld();
    // Hidden at once: destruction waits for the frame's end.
    for (const Entry& entry : _live) {
        entry.View->GetSceneObject().SetActive(false);
        world.Destroy(entry.View->GetSceneObject());
    }
    for (const Entry& entry : _pool) {
        world.Destroy(entry.View->GetSceneObject());
    }
    _live.clear();
    _pool.clear();
    _first = 0;
    _last = -1;
}

void ListViewBase::OnLateFrame() {
    ScrollRect* scrollRect = _scrollRect.Get();
    if (scrollRect != nullptr && scrollRect->IsDragging()) {
        _scrollTween.Kill();
    }
    if (GetScrollPosition() != _shownPosition || GetViewSize() != _shownViewSize) {
        UpdateVisible(false);
    }
}

RectTransform* ListViewBase::Content() const {
    const ScrollRect* scrollRect = _scrollRect.Get();
    return scrollRect != nullptr ? scrollRect->GetContent() : nullptr;
}

float ListViewBase::ContentLength() const {
    const int count = EntryCount();
    if (count <= 0) {
        return 0.0f;
    }
    // There is one gap fewer than there are entries: 10 entries of 100 with spacing 10 give 1000 +
    // 90 = 1090.
    return static_cast<float>(count) * EntrySize() + static_cast<float>(count - 1) * _spacing;
}

// The anchors stretch the content across the scroll axis and pin it to the start edge along it.
// With the pivot on that edge too, a longer content grows away from the start.
void ListViewBase::LayoutContent(RectTransform& content) const {
    const float length = ContentLength();
    if (IsHorizontal()) {
        content.SetAnchorMin({0.0f, 0.0f});
        content.SetAnchorMax({0.0f, 1.0f});
        content.SetPivot({0.0f, 0.5f});
        content.SetSizeDelta({length, 0.0f});
    } else {
        content.SetAnchorMin({0.0f, 1.0f});
        content.SetAnchorMax({1.0f, 1.0f});
        content.SetPivot({0.5f, 1.0f});
        content.SetSizeDelta({0.0f, length});
    }
}

void ListViewBase::UpdateVisible(bool refresh) {
    RectTransform* content = Content();
    const int count = EntryCount();
    const float size = EntrySize();
    const float stride = Stride();
    int first = 0;
    int last = -1;
    // Stored before any exit, so OnLateFrame does not repeat the update each frame while there is
    // nothing to show.
    _shownPosition = GetScrollPosition();
    _shownViewSize = GetViewSize();
    if (content == nullptr) {
        if (_scrollRect.Get() != nullptr && !_missingContentReported) {
            // Logged once per assigned scroller; having no scroller at all is accepted silently.
            _missingContentReported = true;
            Log::Error("ListView '" + GetSceneObject().GetName() + "': its ScrollRect has no content");
        }
    } else if (count > 0 && size > 0.0f && stride > 0.0f) {
        // With size 100, stride 110, position 105 and a view of 300, floor(105 / 110) gives 0, but
        // entry 0 ends at 100, so first becomes 1; ceil(405 / 110) - 1 makes last 3. An entry that
        // only touches an edge is left out.
        const float start = _shownPosition;
        const float end = _shownPosition + _shownViewSize;
        first = static_cast<int>(std::floor(start / stride));
        if (static_cast<float>(first) * stride + size <= start) {
            ++first;
        }
        last = static_cast<int>(std::ceil(end / stride)) - 1;
        // Overscroll can push the raw range past the entries: position -50 with the same sizes
        // gives first = -1.
        first = std::max(first, 0);
        last = std::min(last, count - 1);
    }

    // Testing both bounds lets a jump past the live entries in either direction, or the empty
    // range 0 to -1, clear _live.
    while (!_live.empty() && (_live.front().Index < first || _live.front().Index > last)) {
        Release(_live.front());
        _live.erase(_live.begin());
    }
    while (!_live.empty() && (_live.back().Index > last || _live.back().Index < first)) {
        Release(_live.back());
        _live.pop_back();
    }
    // Comes before filling because Acquire gives incoming entries their item itself.
    if (refresh) {
        for (const Entry& entry : _live) {
            UpdateEntry(*entry.View, entry.Index);
        }
    }
    // This is the wanted range, recorded even if filling stops short when CreateEntry fails.
    _first = first;
    _last = last;
    if (first > last) {
        HidePooled();
        return;
    }
    if (_live.empty()) {
        for (int index = first; index <= last; ++index) {
            if (!Acquire(index, false)) {
                break;
            }
        }
    } else {
        // Filling outward from the live run and stopping at the first failure leaves no holes:
        // with entry 5 in front and first = 3, entry 4 and then 3 go in at the front.
        for (int index = _live.front().Index - 1; index >= first; --index) {
            if (!Acquire(index, true)) {
                break;
            }
        }
        for (int index = _live.back().Index + 1; index <= last; ++index) {
            if (!Acquire(index, false)) {
                break;
            }
        }
    }
    HidePooled();
}

bool ListViewBase::Acquire(int index, bool atFront) {
    Entry entry;
    if (!_pool.empty()) {
        // This update's releases sit at the back, so objects that are still active are reused
        // first.
        entry = _pool.back();
        _pool.pop_back();
    } else {
        if (_creationFailed) {
            return false;
        }
        // Content() is not null here, since without content the range is empty and nothing is
        // acquired.
        Component* view = CreateEntry(*Content());
        if (view == nullptr) {
            _creationFailed = true;
            return false;
        }
        entry.View = view;
    }
    entry.Index = index;
    entry.Hidden = false;
    RectTransform& rect = RectTransform::Require(entry.View->GetSceneObject());
    const float start = static_cast<float>(index) * Stride();
    if (IsHorizontal()) {
        rect.SetAnchorMin({0.0f, 0.5f});
        rect.SetAnchorMax({0.0f, 0.5f});
        rect.SetPivot({0.0f, 0.5f});
        rect.SetAnchoredPosition({start, 0.0f});
    } else {
        rect.SetAnchorMin({0.5f, 1.0f});
        rect.SetAnchorMax({0.5f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        // Y grows upwards, so index 3 with stride 110 sits at -330.
        rect.SetAnchoredPosition({0.0f, -start});
    }
    // Filled before activation, so an object leaving the pool does not appear with its former
    // item.
    UpdateEntry(*entry.View, index);
    entry.View->GetSceneObject().SetActive(true);
    if (atFront) {
        _live.insert(_live.begin(), entry);
    } else {
        _live.push_back(entry);
    }
    return true;
}

// The view pointer is copied, so the caller can pass a reference into _live and erase that element
// afterwards.
void ListViewBase::Release(const Entry& entry) {
    // Scrolling usually takes the object straight back for the entry coming in; deactivating it
    // only if it stays pooled saves an activation round trip per recycled entry.
    _pool.push_back(Entry{entry.View, -1, false});
}

void ListViewBase::HidePooled() {
    // Entries are pushed and popped at the back, so those already hidden lie below the new ones
    // and the first of them ends the walk.
    for (auto entry = _pool.rbegin(); entry != _pool.rend() && !entry->Hidden; ++entry) {
        entry->View->GetSceneObject().SetActive(false);
        entry->Hidden = true;
    }
}

float ListViewBase::PositionFor(int entry, float alignment) const {
    const float start = static_cast<float>(entry) * Stride();
    // Alignment divides the room left beside the entry. For entry 5 at stride 110, size 100, view
    // 300 and alignment 0.5, 550 - 0.5 * 200 = 450, which centres the span 550 to 650 in 450 to
    // 750.
    const float position = start - alignment * (GetViewSize() - EntrySize());
    return std::clamp(position, 0.0f, GetMaxScrollPosition());
}

} // namespace Engine
