#pragma once
// Raises toasts: a copy of GuiSos's toast template from the shared pool, placed under the view
// container (the scene's GUI root) and played with the text.
#include <string>

namespace Game {

class GuiNotificationText;

class GuiNotificationTextHelper {
public:
    // Shows a toast with the text; null (logged) when the catalogue has no toast template or the
    // template holds no GuiNotificationText. Without a view container the toast stays at the root.
    static GuiNotificationText* Push(const std::string& text);
};

} // namespace Game
