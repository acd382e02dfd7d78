#pragma once
// A page of the debug menu: a title and a list of cells. Subclasses override the title and the
// three routines the menu runs: OnCreated once when the menu takes the page, Setup when it prepares
// the page for showing (add cells there, then Reload), Cleanup when it disposes of it (unsubscribe
// there). Development builds only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/debug_menu/DebugCells.h"

namespace Engine {

class DebugMenu;

class DebugPage {
public:
    DebugPage() = default;
    virtual ~DebugPage() = default;
    DebugPage(const DebugPage&) = delete;
    DebugPage& operator=(const DebugPage&) = delete;

    // The heading shown above the cells ("Debug" unless overridden).
    virtual std::string GetTitle() const { return "Debug"; }

    // Appends a cell and returns it; a null cell throws std::invalid_argument.
    DebugCell& AddCell(std::unique_ptr<DebugCell> cell);
    // Makes and appends a cell of type T.
    template <class T, class... Args>
    T& AddCell(Args&&... args) {
        return static_cast<T&>(AddCell(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Appends a picker (made with DebugEnumPickerCell::For) and returns it.
    DebugEnumPickerCell& AddCell(std::unique_ptr<DebugEnumPickerCell> cell);
    // The cells in order.
    const std::vector<std::unique_ptr<DebugCell>>& GetCells() const { return _cells; }
    // The cell at index, or null past the end.
    DebugCell* GetCell(std::size_t index) const;
    // The first cell with that label, or null.
    DebugCell* FindCell(std::string_view label) const;
    // Removes every cell.
    void ClearCells();

    // Tells the front end the cells changed: it rebuilds the page's view.
    void Reload() { ++_revision; }
    // Counts Reload calls, so a front end knows when to rebuild.
    std::uint64_t GetContentRevision() const { return _revision; }
    // The menu showing the page, or null before it was opened.
    DebugMenu* GetMenu() const { return _menu; }

protected:
    // Once, when the menu takes the page.
    virtual void OnCreated() {}
    // When the menu prepares the page, right after OnCreated.
    virtual void Setup() {}
    // When the menu disposes of the page (closed by Back or with the menu).
    virtual void Cleanup() {}

private:
    friend class DebugMenu;

    std::vector<std::unique_ptr<DebugCell>> _cells;
    std::uint64_t _revision = 0;
    DebugMenu* _menu = nullptr;
};

} // namespace Engine
