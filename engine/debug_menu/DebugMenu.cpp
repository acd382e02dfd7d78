/*
 * Runs the page stack: opening pushes a page and runs its routines, going back or closing cleans
 * pages up from the top and destroys them, and taps and dumps work on the top page. Standard
 * exceptions from page routines and cell handlers are logged here, so a failing page or cell
 * leaves the stack consistent.
 */
#include "engine/debug_menu/DebugMenu.h"

#include <exception>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/debug_menu/PerformanceOverlay.h"
#include "engine/log/Log.h"

namespace Engine {

DebugMenu::~DebugMenu() {
    Close();
}

DebugPage& DebugMenu::OpenPage(std::unique_ptr<DebugPage> page) {
    if (!page) {
        throw std::invalid_argument("DebugMenu::OpenPage: null page");
    }
    DebugPage& opened = *page;
    // The link and the push come before the routines, so OnCreated and Setup can already use
    // GetMenu or open another page on top.
    opened._menu = this;
    _pages.push_back(std::move(page));
    try {
        opened.OnCreated();
        opened.Setup();
    } catch (const std::exception& error) {
        Log::Exception(error, "DebugMenu: opening \"" + opened.GetTitle() + "\"");
    }
    // This reference survives growth of the vector, which moves only the owning pointers. It may
    // not be the current page if a routine opened another.
    return opened;
}

DebugInfoPage& DebugMenu::OpenBuiltinPage(BuiltinDebugPage page) {
    return OpenPage<DebugInfoPage>(page);
}

bool DebugMenu::Back() {
    if (_pages.size() <= 1) {
        return false;
    }
    // Disposed while still owned, so the clean-up routine may still read its cells.
    Dispose(*_pages.back());
    _pages.pop_back();
    return true;
}

void DebugMenu::Close() {
    while (!_pages.empty()) {
        Dispose(*_pages.back());
        _pages.pop_back();
    }
}

void DebugMenu::Dispose(DebugPage& page) {
    try {
        page.Cleanup();
    } catch (const std::exception& error) {
        Log::Exception(error, "DebugMenu: closing \"" + page.GetTitle() + "\"");
    }
    // Cleared only after Cleanup, which can therefore still reach the menu, and also when Cleanup
    // threw a standard exception.
    page._menu = nullptr;
}

DebugPage* DebugMenu::GetCurrentPage() const {
    return _pages.empty() ? nullptr : _pages.back().get();
}

std::vector<std::string> DebugMenu::GetPath() const {
    std::vector<std::string> titles;
    for (const auto& page : _pages) {
        titles.push_back(page->GetTitle());
    }
    return titles;
}

bool DebugMenu::Activate(std::size_t cellIndex) {
    DebugPage* page = GetCurrentPage();
    DebugCell* cell = page != nullptr ? page->GetCell(cellIndex) : nullptr;
    if (cell == nullptr) {
        return false;
    }
    try {
        cell->Activate(*this);
    } catch (const std::exception& error) {
        Log::Exception(error, "DebugMenu: cell \"" + cell->GetLabel() + "\"");
    }
    // True means the cell was found, even if its handler failed.
    return true;
}

bool DebugMenu::Activate(std::string_view label) {
    const DebugPage* page = GetCurrentPage();
    if (page == nullptr) {
        return false;
    }
    const auto& cells = page->GetCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i]->GetLabel() == label) {
            // Goes through the index overload to share its exception handling.
            return Activate(i);
        }
    }
    return false;
}

std::string DebugMenu::DumpPage() const {
    const DebugPage* page = GetCurrentPage();
    if (page == nullptr) {
        return "# (closed)\n";
    }
    std::string text = "#";
    const auto path = GetPath();
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Titles "Debug" and "Time" give "# Debug > Time"; a cell below may read "[0] Label Time
        // Scale: 1.00".
        text += (i == 0 ? " " : " > ") + path[i];
    }
    text += "\n";
    const auto& cells = page->GetCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string value = cells[i]->GetValueText();
        text += "[" + std::to_string(i) + "] " + cells[i]->GetKind() + " " + cells[i]->GetLabel() +
                (value.empty() ? "" : ": " + value) + "\n";
    }
    return text;
}

std::string DebugMenu::Dump() const {
    std::string text = DumpPage();
    const World* world = World::CurrentOrNull();
    // The overlay belongs to the world, not the menu, so it is dumped even when the menu is
    // closed.
    if (const PerformanceOverlay* overlay = world != nullptr ? PerformanceOverlay::Find(*world) : nullptr) {
        text += "-- Overlay --\n" + overlay->Dump();
    }
    return text;
}

} // namespace Engine
