/*
 * Builds a menu page from a fixed table: Setup turns each row into one link cell and reloads once
 * after the last. A further built-in page needs only a further row.
 */
#include "game/debug/DebugPageInformation.h"

#include "engine/debug_menu/DebugCells.h"
#include "engine/debug_menu/DebugInfoPage.h"

namespace Game {

namespace {

struct LinkEntry {
    const char* Label;
    Engine::BuiltinDebugPage Page;
};

// The order of the rows is the order of the links on the page, and each label is the text shown.
constexpr LinkEntry s_links[] = {{"System Info", Engine::BuiltinDebugPage::SystemInfo},
                                 {"Time", Engine::BuiltinDebugPage::Time},
                                 {"Application", Engine::BuiltinDebugPage::Application},
                                 {"Screen", Engine::BuiltinDebugPage::Screen},
                                 {"Quality Settings", Engine::BuiltinDebugPage::QualitySettings},
                                 {"Physics", Engine::BuiltinDebugPage::Physics},
                                 {"Physics 2D", Engine::BuiltinDebugPage::Physics2D},
                                 {"Graphics", Engine::BuiltinDebugPage::Graphics}};

} // namespace

void DebugPageInformation::Setup() {
    for (const LinkEntry& link : s_links) {
        AddCell<Engine::DebugPageLinkCell>(link.Label, link.Page);
    }
    Reload();
}

} // namespace Game
