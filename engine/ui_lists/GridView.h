#pragma once
// A virtualised grid of TItem: items fill groups of StartAxisCellCount cells laid side by side
// across the scroll axis (rows of a vertical grid, columns of a horizontal one); the groups are the
// recycled entries of ListViewBase. Cells are copies of the template handed to Setup, sized to
// CellSize (width, height), StartAxisSpacing apart within a group; the view's spacing separates
// the groups. Item i sits in group i / count at position i % count.
#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Vector.h"
#include "engine/ui_lists/DefaultCellGroup.h"
#include "engine/ui_lists/ListCell.h"
#include "engine/ui_lists/ListViewBase.h"

namespace Engine {

template <class TItem, class TContext>
class GridView : public ListViewBase {
    ENGINE_OBJECT_TYPE(GridView, "Engine.GridView", ListViewBase)
public:
    using Cell = ListCell<TItem, TContext>;
    using Group = DefaultCellGroup<TItem, TContext>;

    // Replaces the items; as ListView::UpdateContents.
    void UpdateContents(std::vector<TItem> items) {
        _items = std::move(items);
        Relayout();
    }
    // The items shown.
    const std::vector<TItem>& GetItems() const { return _items; }
    // The context every cell shares.
    TContext& GetContext() { return _context; }
    const TContext& GetContext() const { return _context; }

    // Gap between cells inside a group (default 0).
    float GetStartAxisSpacing() const { return _startAxisSpacing; }
    void SetStartAxisSpacing(float spacing) {
        Rebuild([&] { _startAxisSpacing = spacing; });
    }
    // Cells per group (default 1; values below 1 count as 1).
    int GetStartAxisCellCount() const { return _startAxisCellCount; }
    void SetStartAxisCellCount(int count) {
        Rebuild([&] { _startAxisCellCount = std::max(count, 1); });
    }
    // Every cell's size, width first (default 100 x 100).
    Vector2 GetCellSize() const { return _cellSize; }
    void SetCellSize(const Vector2& size) {
        Rebuild([&] { _cellSize = size; });
    }

    // Uses cellTemplate for the cells and TGroup (a Group) for the groups; existing groups are
    // rebuilt. Derived views call it from SetupCellTemplate.
    template <class TGroup>
    void Setup(SceneObject* cellTemplate) {
        static_assert(std::is_base_of_v<Group, TGroup>, "the cell group must derive from DefaultCellGroup");
        _cellTemplate = cellTemplate;
        _makeGroup = [](SceneObject& object) -> Group& { return object.AddComponent<TGroup>(); };
        // Called while the first group is being made there is nothing to rebuild.
        if (!_settingUp) {
            ClearEntries();
            Relayout();
        }
    }

    // The group of the item index.
    int EntryOf(int index) const override { return index < 0 ? 0 : index / CellsPerGroup(); }

    void VisitFields(FieldVisitor& visitor) override {
        ListViewBase::VisitFields(visitor);
        VisitField(visitor, "_startAxisSpacing", _startAxisSpacing);
        VisitField(visitor, "_startAxisCellCount", _startAxisCellCount);
        VisitField(visitor, "_cellSize", _cellSize);
    }

protected:
    // Calls Setup with the view's template and group type; run before the first group is made.
    virtual void SetupCellTemplate() = 0;

    int EntryCount() const override {
        const int count = static_cast<int>(_items.size());
        return (count + CellsPerGroup() - 1) / CellsPerGroup();
    }
    float EntrySize() const override { return IsHorizontal() ? _cellSize.x : _cellSize.y; }

    Component* CreateEntry(RectTransform& content) override {
        if (!_makeGroup) {
            _settingUp = true;
            SetupCellTemplate();
            _settingUp = false;
        }
        SceneObject* cellTemplate = _cellTemplate.Get();
        if (cellTemplate == nullptr || !_makeGroup) {
            Log::Error("GridView '" + GetSceneObject().GetName() + "': no cell template");
            return nullptr;
        }
        const int count = CellsPerGroup();
        const bool horizontal = IsHorizontal();
        const float across = static_cast<float>(count) * (horizontal ? _cellSize.y : _cellSize.x) +
                             static_cast<float>(count - 1) * _startAxisSpacing;
        SceneObject& groupObject = GetWorld().CreateObject("CellGroup", &content.GetTransform());
        RectTransform::Require(groupObject)
            .SetSizeDelta(horizontal ? Vector2(_cellSize.x, across) : Vector2(across, _cellSize.y));
        Group& group = _makeGroup(groupObject);
        for (int slot = 0; slot < count; ++slot) {
            SceneObject& copy = Instantiate(*cellTemplate, &groupObject.GetTransform());
            Cell* cell = copy.GetComponent<Cell>();
            if (cell == nullptr) {
                Log::Error("GridView '" + GetSceneObject().GetName() + "': cell template '" +
                           cellTemplate->GetName() + "' has no cell of the grid's kind");
                GetWorld().Destroy(groupObject);
                return nullptr;
            }
            RectTransform& rect = RectTransform::Require(copy);
            const float offset =
                static_cast<float>(slot) * ((horizontal ? _cellSize.y : _cellSize.x) + _startAxisSpacing);
            rect.SetAnchorMin(horizontal ? Vector2(0.5f, 1.0f) : Vector2(0.0f, 0.5f));
            rect.SetAnchorMax(horizontal ? Vector2(0.5f, 1.0f) : Vector2(0.0f, 0.5f));
            rect.SetPivot(horizontal ? Vector2(0.5f, 1.0f) : Vector2(0.0f, 0.5f));
            rect.SetSizeDelta(_cellSize);
            rect.SetAnchoredPosition(horizontal ? Vector2(0.0f, -offset) : Vector2(offset, 0.0f));
            cell->AttachTo(_context);
            cell->Initialize();
            group.AddCell(*cell);
        }
        return &group;
    }

    void UpdateEntry(Component& entry, int index) override {
        const std::vector<Cell*>& cells = static_cast<Group&>(entry).GetCells();
        const std::size_t itemCount = _items.size();
        for (std::size_t slot = 0; slot < cells.size(); ++slot) {
            Cell& cell = *cells[slot];
            const std::size_t item = static_cast<std::size_t>(index) * cells.size() + slot;
            if (item < itemCount) {
                cell.SetIndex(static_cast<int>(item));
                cell.UpdateContent(_items[item]);
                cell.GetSceneObject().SetActive(true);
            } else {
                cell.GetSceneObject().SetActive(false);
            }
        }
    }

private:
    // Designer data may hold 0 or less; a group always has a cell.
    int CellsPerGroup() const { return std::max(_startAxisCellCount, 1); }
    // Applies a layout change; groups made for the old layout are dropped.
    template <class F>
    void Rebuild(F&& change) {
        change();
        ClearEntries();
        Relayout();
    }

    std::vector<TItem> _items;
    TContext _context;
    float _startAxisSpacing = 0.0f;
    int _startAxisCellCount = 1;
    Vector2 _cellSize{100.0f};
    Handle<SceneObject> _cellTemplate;
    std::function<Group&(SceneObject&)> _makeGroup;
    bool _settingUp = false;
};

} // namespace Engine
