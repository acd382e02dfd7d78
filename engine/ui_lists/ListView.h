#pragma once
// A virtualised one-column list of TItem: one cell per item along the scroll axis, made from the
// cell template (its object copied under the scroller's content; the copy's ListCell is the cell),
// all cells sharing one TContext. Only the visible cells exist (see ListViewBase).
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui_lists/ListCell.h"
#include "engine/ui_lists/ListViewBase.h"

namespace Engine {

template <class TItem, class TContext>
class ListView : public ListViewBase {
    ENGINE_OBJECT_TYPE(ListView, "Engine.ListView", ListViewBase)
public:
    using Cell = ListCell<TItem, TContext>;

    // Replaces the items; visible cells are kept and given their new items at once, cells past the
    // new end are pooled, and the position is clamped into the new range.
    void UpdateContents(std::vector<TItem> items) {
        _items = std::move(items);
        Relayout();
    }
    // The items shown.
    const std::vector<TItem>& GetItems() const { return _items; }
    // The context every cell shares.
    TContext& GetContext() { return _context; }
    const TContext& GetContext() const { return _context; }

    // The object copied for each cell; it must carry a Cell.
    virtual SceneObject* CellTemplate() const = 0;
    // A cell's length along the scroll axis.
    virtual float CellSize() const = 0;

protected:
    int EntryCount() const override { return static_cast<int>(_items.size()); }
    float EntrySize() const override { return CellSize(); }

    Component* CreateEntry(RectTransform& content) override {
        SceneObject* cellTemplate = CellTemplate();
        if (cellTemplate == nullptr) {
            Log::Error("ListView '" + GetSceneObject().GetName() + "': no cell template");
            return nullptr;
        }
        SceneObject& copy = Instantiate(*cellTemplate, &content.GetTransform());
        Cell* cell = copy.GetComponent<Cell>();
        if (cell == nullptr) {
            Log::Error("ListView '" + GetSceneObject().GetName() + "': cell template '" +
                       cellTemplate->GetName() + "' has no cell of the list's kind");
            GetWorld().Destroy(copy);
            return nullptr;
        }
        cell->AttachTo(_context);
        cell->Initialize();
        return cell;
    }

    void UpdateEntry(Component& entry, int index) override {
        Cell& cell = static_cast<Cell&>(entry);
        cell.SetIndex(index);
        cell.UpdateContent(_items[static_cast<std::size_t>(index)]);
    }

private:
    std::vector<TItem> _items;
    TContext _context;
};

} // namespace Engine
