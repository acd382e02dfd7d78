#pragma once
// A cell of a list or grid view: one recycled object showing the item at its index. The view makes
// cells from its template, attaches them to its shared context, calls Initialize once and then
// UpdateContent whenever a cell is given an item (on reuse after scrolling and on every refresh).
#include <stdexcept>

#include "engine/core/Component.h"

namespace Engine {

template <class TItem, class TContext>
class ListCell : public Component {
    ENGINE_OBJECT_TYPE(ListCell, "Engine.ListCell", Component)
public:
    // The index of the item shown (-1 before the first one).
    int GetIndex() const { return _index; }
    // The context shared by every cell of the view; throws std::logic_error before attachment.
    TContext& GetContext() const {
        if (_context == nullptr) {
            throw std::logic_error("ListCell::GetContext: the cell belongs to no view");
        }
        return *_context;
    }

    // Once, after the view attached the cell and before its first content.
    virtual void Initialize() {}
    // Shows item; the default shows nothing.
    virtual void UpdateContent(const TItem& item) { (void)item; }

    // Called by the owning view.
    void AttachTo(TContext& context) { _context = &context; }
    // Called by the owning view before UpdateContent.
    void SetIndex(int index) { _index = index; }

private:
    TContext* _context = nullptr;
    int _index = -1;
};

} // namespace Engine
