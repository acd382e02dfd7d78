#pragma once
// The debug menu: a stack of pages, the top one shown. Opening a page runs its creation and set-up
// routines; Back disposes of the top page (its clean-up routine) and shows the one below; the menu
// disposes of every page, top first, when it is closed or destroyed. A link cell opens its page on
// top. The front end draws the current page and the performance overlay; headless, Dump gives the
// same as text. Development builds only.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/debug_menu/DebugInfoPage.h"
#include "engine/debug_menu/DebugPage.h"

namespace Engine {

class PerformanceOverlay;

class DebugMenu {
public:
    DebugMenu() = default;
    ~DebugMenu();
    DebugMenu(const DebugMenu&) = delete;
    DebugMenu& operator=(const DebugMenu&) = delete;

    // Puts the page on top and runs its OnCreated, then its Setup; returns it. A null page throws
    // std::invalid_argument. An exception from either routine is logged; the page stays open.
    DebugPage& OpenPage(std::unique_ptr<DebugPage> page);
    // Makes and opens a page of type T.
    template <class T, class... Args>
    T& OpenPage(Args&&... args) {
        return static_cast<T&>(OpenPage(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Opens a ready-made information page.
    DebugInfoPage& OpenBuiltinPage(BuiltinDebugPage page);
    // Disposes of the top page and shows the one below; false (nothing changes) with one page or
    // none, since the first page is the menu's root.
    bool Back();
    // Disposes of every page, top first.
    void Close();

    // The page shown, or null when none is open.
    DebugPage* GetCurrentPage() const;
    // Pages open, the root included.
    std::size_t GetDepth() const { return _pages.size(); }
    // The titles from the root to the current page.
    std::vector<std::string> GetPath() const;

    // Activates the current page's cell at index (a tap); false when there is no such cell.
    // A cell's handler failing is logged.
    bool Activate(std::size_t cellIndex);
    // Activates the current page's first cell with that label; false when there is none.
    bool Activate(std::string_view label);

    // The current page as text: "# <path joined by " > ">", then one line per cell
    // "[<index>] <Kind> <label>: <value>" (no ": <value>" when empty), then the running world's
    // performance overlay when one was made.
    std::string Dump() const;
    // The current page alone, in Dump's form.
    std::string DumpPage() const;

private:
    void Dispose(DebugPage& page);

    std::vector<std::unique_ptr<DebugPage>> _pages;
};

} // namespace Engine
