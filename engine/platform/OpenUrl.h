#pragma once
// Opening a web address in the desktop's browser.
#include <string_view>

namespace Engine {

// True for an absolute http or https address (scheme in any case, a host part present) without
// spaces or control characters.
bool IsOpenableUrl(std::string_view url);

// Hands an openable address to the desktop opener ("xdg-open") through the current ProcessLauncher,
// as one argument and without a shell, and does not wait. Any other address is refused and logged; a
// failure to start the opener is logged. True when the opener was started.
bool OpenUrl(std::string_view url);

} // namespace Engine
